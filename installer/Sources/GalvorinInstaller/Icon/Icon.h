#pragma once

#include "Icon/Tint.h"

#include <QIcon>
#include <QPainter>
#include <QRectF>
#include <QString>

// One symbol in one tint. Drawn from its outline at the size and pixel ratio of the moment.
class Icon {
public:
    Icon() = default;
    explicit Icon(QString name, Tint tint = Tint::primary);

    const QString& name() const { return m_name; }
    Tint tint() const { return m_tint; }
    bool isNull() const;
    bool operator==(const Icon&) const = default;

    // What a screen reader says: the colour, when it means something, and what the symbol shows.
    QString accessibleName() const;

    // The symbol's box, 24 units high.
    QRectF viewBox() const;

    // Draws the symbol as large as fits into `box`, centred, its aspect ratio kept.
    void paint(QPainter& painter, const QRectF& box, const QColor& color) const;
    void paint(QPainter& painter, const QRectF& box, const QPalette& palette) const;

    // For buttons. Tinted from the palette of the widget it is drawn on; sharp at every size.
    QIcon toQIcon() const;

private:
    QString m_name;
    Tint m_tint = Tint::primary;
};
