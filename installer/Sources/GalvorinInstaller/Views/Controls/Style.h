#pragma once

#include "Icon/Tint.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QString>

// The look shared by every view: text styles at the sizes a Mac uses (points are logical pixels),
// and colours taken from the palette, so that light and dark appearance both read well.
namespace Style {

enum class TextStyle { title, title2, headline, body, callout, caption };

int pointSize(TextStyle style);
QFont font(TextStyle style);
QFont font(TextStyle style, QFont::Weight weight);
QFont monospaced(int pointSize);

// The two palettes the window is drawn with. Every text in them reads at 4.5:1 at least against
// what it stands on, a disabled button's label at 3:1.
enum class Appearance { light, dark };
QPalette palette(Appearance appearance);
Appearance appearanceOf(const QPalette& palette);

QColor color(Tint tint, const QPalette& palette);
inline QColor green(const QPalette& palette) { return color(Tint::green, palette); }
inline QColor orange(const QPalette& palette) { return color(Tint::orange, palette); }
inline QColor red(const QPalette& palette) { return color(Tint::red, palette); }
inline QColor teal(const QPalette& palette) { return color(Tint::teal, palette); }

// The panel shade of the sidebar and of boxes on a page: a step away from the window's colour.
QColor secondaryBackground(const QPalette& palette);
QColor separator(const QPalette& palette);
QColor textBackground(const QPalette& palette);
// Behind the message of a failed or stopped install.
QColor failureFill(const QPalette& palette);
// The parts of a control a user must see (an unchecked box's outline, the progress bar's track): at
// 3:1 at least against the window in both appearances.
QColor controlOutline(const QPalette& palette);
// The accent a control is filled with (a checked box, the progress bar's fill, the current page's
// dot): at 3:1 against the window and the panels in both appearances, as is the mark drawn on it.
QColor controlAccent(const QPalette& palette);
// The keyboard focus ring: at 3:1 at least against the window in both appearances.
QColor focusRing(const QPalette& palette);
// `top`, which may be translucent, as it shows over the opaque `bottom`.
QColor over(const QColor& top, const QColor& bottom);

// A thin scroll bar with a rounded grey knob, readable on light and dark backgrounds alike.
void slimScrollBar(QScrollBar* bar);

// Keeps the widget's text in `tint`, also when the palette changes later.
void setTint(QWidget* widget, Tint tint);
Tint tintOf(const QWidget* widget);

// A plain-text label in a style and tint; it wraps onto as many lines as it needs unless told not to.
enum class Wrap { lines, none };
QLabel* label(const QString& text, TextStyle style, Tint tint = Tint::primary, Wrap wrap = Wrap::lines);
QLabel* label(const QString& text, const QFont& font, Tint tint = Tint::primary, Wrap wrap = Wrap::lines);

}  // namespace Style
