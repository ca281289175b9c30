#pragma once

#include <QWidget>

// What the program does and what the user needs.
class WelcomePage : public QWidget {
    Q_OBJECT

public:
    explicit WelcomePage(QWidget* parent = nullptr);
};
