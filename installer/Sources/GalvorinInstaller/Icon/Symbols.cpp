#include "Icon/Symbols.h"

#include <QCache>
#include <QCoreApplication>
#include <QMutex>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>
#include <functional>

namespace {

// Builds shapes in units and hands them out already scaled, so that the boolean operations, which
// flatten curves relative to the path's size, work at the final size.
class Shapes {
public:
    explicit Shapes(qreal scale) : m_scale(scale) {}

    QPainterPath circle(qreal cx, qreal cy, qreal r) const
    {
        QPainterPath path;
        path.addEllipse(QPointF(cx, cy) * m_scale, r * m_scale, r * m_scale);
        return path;
    }

    QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal radius = 0) const
    {
        QPainterPath path;
        const QRectF box(x * m_scale, y * m_scale, w * m_scale, h * m_scale);
        if (radius > 0)
            path.addRoundedRect(box, radius * m_scale, radius * m_scale);
        else
            path.addRect(box);
        return path;
    }

    // A line through the points, `width` wide, with round ends and joins.
    QPainterPath line(const QList<QPointF>& points, qreal width, Qt::PenCapStyle cap = Qt::RoundCap) const
    {
        QPainterPath path;
        path.moveTo(points.first() * m_scale);
        for (qsizetype i = 1; i < points.size(); ++i)
            path.lineTo(points[i] * m_scale);
        return stroke(path, width, cap);
    }

    QPainterPath arc(qreal cx, qreal cy, qreal r, qreal startDegrees, qreal spanDegrees, qreal width) const
    {
        QPainterPath path;
        const QRectF box((cx - r) * m_scale, (cy - r) * m_scale, 2 * r * m_scale, 2 * r * m_scale);
        path.arcMoveTo(box, startDegrees);
        path.arcTo(box, startDegrees, spanDegrees);
        return stroke(path, width, Qt::RoundCap);
    }

    // The ring along the circle, `width` wide.
    QPainterPath ring(qreal cx, qreal cy, qreal r, qreal width) const
    {
        return circle(cx, cy, r + width / 2).subtracted(circle(cx, cy, r - width / 2));
    }

    // A filled polygon whose corners are rounded by `radius`.
    QPainterPath roundedPolygon(const QList<QPointF>& points, qreal radius) const
    {
        QPolygonF polygon;
        for (const QPointF& point : points)
            polygon << point * m_scale;
        polygon << polygon.first();
        QPainterPath path;
        path.addPolygon(polygon);
        path.closeSubpath();
        return path.united(stroke(path, 2 * radius, Qt::RoundCap));
    }

    // A shape drawn in units.
    QPainterPath scaled(const QPainterPath& units) const
    {
        return QTransform::fromScale(m_scale, m_scale).map(units);
    }

    // An outline drawn along a closed shape, `width` wide.
    QPainterPath outlineOf(const QPainterPath& shape, qreal width) const
    {
        return stroke(shape, width, Qt::RoundCap);
    }

private:
    QPainterPath stroke(const QPainterPath& path, qreal width, Qt::PenCapStyle cap) const
    {
        QPainterPathStroker stroker;
        stroker.setWidth(width * m_scale);
        stroker.setCapStyle(cap);
        stroker.setJoinStyle(Qt::RoundJoin);
        return stroker.createStroke(path).simplified();
    }

    qreal m_scale;
};

struct Symbol {
    QString name;
    qreal width;  // of the box; its height is 24
    const char* noun;
    std::function<QPainterPath(const Shapes&)> build;
};

QPainterPath checkMark(const Shapes& s, qreal cx, qreal cy, qreal size, qreal width)
{
    const qreal k = size / 10;
    return s.line({{cx - 4.6 * k, cy + 0.2 * k}, {cx - 1.3 * k, cy + 3.6 * k}, {cx + 4.8 * k, cy - 3.8 * k}},
                  width);
}

const QList<Symbol>& symbols()
{
    static const QList<Symbol> list = {
        {"checkmark.circle.fill", 24, QT_TRANSLATE_NOOP("Icon", "check mark"),
         [](const Shapes& s) { return s.circle(12, 12, 10).subtracted(checkMark(s, 12, 12, 10, 2.2)); }},
        {"xmark.circle.fill", 24, QT_TRANSLATE_NOOP("Icon", "cross"),
         [](const Shapes& s) {
             return s.circle(12, 12, 10)
                 .subtracted(s.line({{8.2, 8.2}, {15.8, 15.8}}, 2.2))
                 .subtracted(s.line({{15.8, 8.2}, {8.2, 15.8}}, 2.2));
         }},
        //: A square in a circle, the mark of a step the user stopped.
        {"stop.circle.fill", 24, QT_TRANSLATE_NOOP("Icon", "stop mark"),
         [](const Shapes& s) { return s.circle(12, 12, 10).subtracted(s.rect(8, 8, 8, 8, 1.2)); }},
        {"exclamationmark.triangle.fill", 26, QT_TRANSLATE_NOOP("Icon", "warning sign"),
         [](const Shapes& s) {
             return s.roundedPolygon({{13, 3.2}, {23.6, 20.6}, {2.4, 20.6}}, 1.6)
                 .subtracted(s.line({{13, 8.6}, {13, 14.2}}, 2.4))
                 .subtracted(s.circle(13, 17.6, 1.45));
         }},
        {"circle", 24, QT_TRANSLATE_NOOP("Icon", "empty circle"),
         [](const Shapes& s) { return s.ring(12, 12, 9.3, 1.5); }},
        {"cloud.fill", 28, QT_TRANSLATE_NOOP("Icon", "cloud"),
         [](const Shapes& s) {
             return s.rect(3, 10.5, 22, 8.5, 4.25)
                 .united(s.circle(10, 11.6, 5))
                 .united(s.circle(16.2, 9.6, 6.6));
         }},
        {"gamecontroller", 30, QT_TRANSLATE_NOOP("Icon", "game controller"),
         [](const Shapes& s) {
             const QPainterPath body = s.rect(5.5, 6, 19, 9.5, 4.75)
                                           .united(s.circle(8.2, 15, 4.6))
                                           .united(s.circle(21.8, 15, 4.6))
                                           .united(s.rect(4.2, 9, 21.6, 6.5, 3));
             QPainterPath shape = s.outlineOf(body, 1.6);
             shape = shape.united(s.rect(7.45, 8.7, 1.5, 5.2, 0.4)).united(s.rect(5.6, 10.55, 5.2, 1.5, 0.4));
             for (const QPointF& c : {QPointF(22, 9.4), QPointF(22, 13.2), QPointF(20.1, 11.3), QPointF(23.9, 11.3)})
                 shape = shape.united(s.circle(c.x(), c.y(), 0.95));
             return shape;
         }},
        {"wifi", 28, QT_TRANSLATE_NOOP("Icon", "Wi-Fi signal"),
         [](const Shapes& s) {
             return s.arc(14, 19.5, 14.2, 45, 90, 2.3)
                 .united(s.arc(14, 19.5, 9.4, 45, 90, 2.3))
                 .united(s.arc(14, 19.5, 4.6, 45, 90, 2.3))
                 .united(s.circle(14, 19.2, 1.6));
         }},
        {"internaldrive", 26, QT_TRANSLATE_NOOP("Icon", "internal drive"),
         [](const Shapes& s) {
             return s.outlineOf(s.rect(2.5, 6.5, 21, 11, 2.6), 1.6)
                 .united(s.line({{3, 13.2}, {23, 13.2}}, 1.3, Qt::FlatCap))
                 .united(s.circle(19.6, 15.3, 0.9));
         }},
        {"powerplug", 24, QT_TRANSLATE_NOOP("Icon", "power plug"),
         [](const Shapes& s) {
             QPainterPath head;
             head.moveTo(QPointF(6.2, 8));
             head.lineTo(QPointF(17.8, 8));
             head.lineTo(QPointF(17.8, 12));
             head.cubicTo(QPointF(17.8, 15.2), QPointF(15.6, 17), QPointF(12, 17));
             head.cubicTo(QPointF(8.4, 17), QPointF(6.2, 15.2), QPointF(6.2, 12));
             head.closeSubpath();
             return s.outlineOf(s.scaled(head), 1.6)
                 .united(s.rect(8.6, 2.6, 1.8, 5.6, 0.9))
                 .united(s.rect(13.6, 2.6, 1.8, 5.6, 0.9))
                 .united(s.line({{12, 17}, {12, 21.6}}, 1.8));
         }},
        {"hand.thumbsup.fill", 24, QT_TRANSLATE_NOOP("Icon", "thumbs up"),
         [](const Shapes& s) {
             const QPainterPath hand = s.rect(9, 9.4, 12.6, 11.8, 2.8)
                                           .united(s.line({{10.6, 11.6}, {13.3, 4.6}}, 3.6))
                                           .subtracted(s.line({{16.8, 13.2}, {22, 13.2}}, 0.9, Qt::FlatCap))
                                           .subtracted(s.line({{16.8, 16.6}, {22, 16.6}}, 0.9, Qt::FlatCap));
             return hand.united(s.rect(2.6, 10.6, 4.8, 10.6, 1.3));
         }},
        {"folder.fill", 26, QT_TRANSLATE_NOOP("Icon", "folder"),
         [](const Shapes& s) {
             return s.roundedPolygon({{3.4, 5.6}, {9.6, 5.6}, {11.8, 7.8}, {22.6, 7.8}, {22.6, 19.4}, {3.4, 19.4}},
                                     1.4);
         }},
        {"chevron.right", 24, QT_TRANSLATE_NOOP("Icon", "chevron pointing right"),
         [](const Shapes& s) { return s.line({{9.5, 5.5}, {16, 12}, {9.5, 18.5}}, 2.3); }},
        {"chevron.down", 24, QT_TRANSLATE_NOOP("Icon", "chevron pointing down"),
         [](const Shapes& s) { return s.line({{5.5, 9.2}, {12, 15.7}, {18.5, 9.2}}, 2.3); }},
        {"play.fill", 24, QT_TRANSLATE_NOOP("Icon", "play"),
         [](const Shapes& s) { return s.roundedPolygon({{7.4, 5}, {19.2, 12}, {7.4, 19}}, 1.4); }},
        {"checkmark.seal.fill", 24, QT_TRANSLATE_NOOP("Icon", "seal with a check mark"),
         [](const Shapes& s) {
             QList<QPointF> points;
             for (int i = 0; i < 24; ++i) {
                 const qreal angle = qDegreesToRadians(i * 15.0 - 90);
                 const qreal r = i % 2 ? 8.7 : 10.4;
                 points << QPointF(12 + r * qCos(angle), 12 + r * qSin(angle));
             }
             return s.roundedPolygon(points, 0.8).subtracted(checkMark(s, 12, 12.2, 8.6, 2.1));
         }},
    };
    return list;
}

const Symbol* find(const QString& name)
{
    for (const Symbol& symbol : symbols()) {
        if (symbol.name == name)
            return &symbol;
    }
    return nullptr;
}

}  // namespace

namespace Symbols {

QStringList names()
{
    QStringList list;
    for (const Symbol& symbol : symbols())
        list << symbol.name;
    return list;
}

bool exists(const QString& name)
{
    return find(name) != nullptr;
}

QRectF viewBox(const QString& name)
{
    const Symbol* symbol = find(name);
    return symbol ? QRectF(0, 0, symbol->width, 24) : QRectF();
}

QPainterPath outline(const QString& name, qreal scale)
{
    const Symbol* symbol = find(name);
    if (!symbol || scale <= 0)
        return {};
    // Built once per name and size; painting asks again at every repaint.
    static QMutex mutex;
    static QCache<QString, QPainterPath> cache(400);
    const QString key = name + QLatin1Char('@') + QString::number(scale, 'g', 12);
    QMutexLocker lock(&mutex);
    if (const QPainterPath* cached = cache.object(key))
        return *cached;
    lock.unlock();
    const QPainterPath path = symbol->build(Shapes(scale));
    lock.relock();
    cache.insert(key, new QPainterPath(path));
    return path;
}

QString noun(const QString& name)
{
    const Symbol* symbol = find(name);
    return symbol ? QCoreApplication::translate("Icon", symbol->noun) : QString();
}

}  // namespace Symbols
