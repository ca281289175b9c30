#pragma once

#include <QLabel>

// The heading every page begins with.
class PageTitle : public QLabel {
    Q_OBJECT

public:
    explicit PageTitle(const QString& text, QWidget* parent = nullptr);
};
