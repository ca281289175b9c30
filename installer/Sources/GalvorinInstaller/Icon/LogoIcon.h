#pragma once

#include "Icon/Icon.h"

#include <QImage>
#include <QWidget>

// The program's logo, `size` by `size`: the "Logo" image resource when the program carries one
// (:/Logo.png), otherwise the teal cloud.
class LogoIcon : public QWidget {
    Q_OBJECT

public:
    explicit LogoIcon(int size, QWidget* parent = nullptr);

    // Looked up once, on first use, and kept for the life of the process; null when absent.
    static const QImage& logo();
    static bool hasLogo() { return !logo().isNull(); }
    // What is drawn in its place when the program carries no logo.
    static Icon fallback() { return Icon(QStringLiteral("cloud.fill"), Tint::teal); }

    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_size;
    QImage m_scaled;  // the logo at the size last drawn, in device pixels
};
