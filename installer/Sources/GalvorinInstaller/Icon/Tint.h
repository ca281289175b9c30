#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

// The colours a symbol or a text can take. The text colours derive from the palette; the system
// colours have a light and a dark variant, picked by the lightness of the palette's window.
enum class Tint { primary, secondary, tertiary, accent, onAccent, green, orange, red, teal };

namespace Tints {

bool isDark(const QPalette& palette);
QColor color(Tint tint, const QPalette& palette);
// The colour's word in an accessible name ("green"); empty for the text colours.
QString name(Tint tint);

}  // namespace Tints
