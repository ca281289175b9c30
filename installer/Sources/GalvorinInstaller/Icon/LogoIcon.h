#pragma once

#include "Icon/Icon.h"

#include <QImage>
#include <QWidget>

// The program's logo, `size` by `size`: the "Logo" image resources when the program carries them
// (:/Logo.png and :/Logo@2x.png, made for the sidebar's size), otherwise the teal cloud.
class LogoIcon : public QWidget {
    Q_OBJECT

public:
    explicit LogoIcon(int size, QWidget* parent = nullptr);

    // The sidebar's logo, in points; the pictures the program carries are this and twice this.
    static constexpr int sidebarSize = 84;

    // The picture made for a device pixel ratio (2 above 1, else 1), decoded on first use and kept
    // for the life of the process; null when absent.
    static const QImage& logo(qreal ratio);
    static bool hasLogo();
    // What is drawn in its place when the program carries no logo.
    static Icon fallback() { return Icon(QStringLiteral("cloud.fill"), Tint::teal); }

    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_size;
    QImage m_scaled;  // the logo at the size last drawn, in device pixels
};
