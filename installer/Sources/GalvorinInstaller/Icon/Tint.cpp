#include "Icon/Tint.h"

#include <QCoreApplication>

namespace Tints {

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

namespace {

QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

}  // namespace

QColor color(Tint tint, const QPalette& palette)
{
    const bool dark = isDark(palette);
    const QColor text = palette.color(QPalette::WindowText);
    switch (tint) {
    case Tint::primary: return text;
    case Tint::secondary: return withOpacity(text, dark ? 0.55 : 0.5);
    case Tint::tertiary: return withOpacity(text, dark ? 0.3 : 0.26);
    case Tint::accent: return palette.color(QPalette::Highlight);
    case Tint::onAccent: return palette.color(QPalette::HighlightedText);
    case Tint::green: return dark ? QColor(48, 209, 88) : QColor(30, 150, 60);
    case Tint::orange: return dark ? QColor(255, 159, 10) : QColor(245, 140, 0);
    case Tint::red: return dark ? QColor(255, 69, 58) : QColor(235, 50, 40);
    case Tint::teal: return dark ? QColor(64, 200, 224) : QColor(40, 165, 190);
    }
    return text;
}

QString name(Tint tint)
{
    switch (tint) {
    case Tint::green: return QCoreApplication::translate("Icon", "green");
    case Tint::orange: return QCoreApplication::translate("Icon", "orange");
    case Tint::red: return QCoreApplication::translate("Icon", "red");
    case Tint::teal: return QCoreApplication::translate("Icon", "teal");
    default: return {};
    }
}

}  // namespace Tints
