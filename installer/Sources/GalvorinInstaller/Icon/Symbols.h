#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

// The symbols the pages draw, by their system names, as vector outlines of our own. Each is laid out
// on a box 24 units high (its em), as wide as the symbol needs.
namespace Symbols {

QStringList names();
bool exists(const QString& name);
QRectF viewBox(const QString& name);  // in units; empty for an unknown name

// The outline with every unit `scale` long. The shapes are combined at that scale, so that their
// curves stay smooth however large the symbol is drawn: pass the size in device pixels.
QPainterPath outline(const QString& name, qreal scale);

// What the symbol shows, for an accessible name ("check mark").
QString noun(const QString& name);

}  // namespace Symbols
