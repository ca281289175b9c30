#pragma once

#include "Installer/Installer.h"

#include <QWidget>

// What the program does and what the user needs; for a returning user, that the game is installed,
// with Check for Updates and Remove….
class WelcomePage : public QWidget {
    Q_OBJECT

public:
    explicit WelcomePage(Installer& installer, QWidget* parent = nullptr);
};
