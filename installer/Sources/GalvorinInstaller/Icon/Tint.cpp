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
    // Secondary text stays at 4.5:1 on the window and the panels; tertiary, the disabled labels,
    // at 3:1 on a disabled button.
    case Tint::secondary: return withOpacity(text, dark ? 0.65 : 0.68);
    case Tint::tertiary: return withOpacity(text, 0.55);
    case Tint::accent: return palette.color(QPalette::Highlight);
    case Tint::onAccent: return palette.color(QPalette::HighlightedText);
    // Green and red also carry text, so they are dark enough in light mode and light enough in dark.
    case Tint::green: return dark ? QColor(48, 209, 88) : QColor(22, 122, 52);
    // In light, deep enough for a symbol at 3:1 on the window and on the failure's orange box.
    case Tint::orange: return dark ? QColor(255, 159, 10) : QColor(173, 95, 0);
    case Tint::red: return dark ? QColor(255, 105, 97) : QColor(192, 37, 26);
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
