#include "Icon/Logo.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>
#include <cmath>

namespace {

// The grid of a Mac app icon: a 1024-unit canvas, the tile 824 units wide in its middle, the rest
// left for the shadow.
constexpr qreal canvas = 1024;
constexpr qreal centre = 512;
constexpr qreal tileHalf = 412;

// How much the logo shows at a size: the small sizes of an icon have fewer, bolder details.
enum class Detail { silhouette, bold, full };

Detail detailFor(qreal pixels)
{
    if (pixels < 24)
        return Detail::silhouette;
    return pixels < 100 ? Detail::bold : Detail::full;
}

// Shapes laid out in grid units and made at the final scale, so that the boolean operations, which
// flatten curves relative to the path's size, stay smooth at 1024 pixels.
class Grid {
public:
    explicit Grid(qreal scale) : m_scale(scale) {}

    QPointF at(qreal x, qreal y) const { return QPointF(x, y) * m_scale; }

    QPainterPath circle(qreal cx, qreal cy, qreal r) const
    {
        QPainterPath path;
        path.addEllipse(at(cx, cy), r * m_scale, r * m_scale);
        return path;
    }

    QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal radius) const
    {
        QPainterPath path;
        path.addRoundedRect(QRectF(at(x, y), QSizeF(w, h) * m_scale), radius * m_scale, radius * m_scale);
        return path;
    }

    // The squircle of a Mac icon's tile: a superellipse, whose corners flow into its sides. Its
    // sides fall on whole pixels, which keeps them sharp at the smallest sizes.
    QPainterPath tile() const
    {
        const qreal pixels = canvas * m_scale;
        const qreal margin = std::max(qreal(1), std::floor((centre - tileHalf) * m_scale));
        const qreal half = (pixels / 2 - margin) / m_scale;
        constexpr int points = 256;
        constexpr qreal exponent = 5;
        QPolygonF polygon;
        for (int i = 0; i < points; ++i) {
            const qreal t = 2 * M_PI * i / points;
            const qreal c = std::cos(t), s = std::sin(t);
            polygon << at(centre + half * std::copysign(std::pow(std::abs(c), 2 / exponent), c),
                          centre + half * std::copysign(std::pow(std::abs(s), 2 / exponent), s));
        }
        QPainterPath path;
        path.addPolygon(polygon);
        path.closeSubpath();
        return path;
    }

    // The point at `degrees` (counter-clockwise from three o'clock, as Qt counts) on the circle.
    QPointF onCircle(qreal radius, qreal degrees) const
    {
        const qreal a = qDegreesToRadians(degrees);
        return at(centre + radius * std::cos(a), centre - radius * std::sin(a));
    }

    // An arrow along the circle, turning clockwise from `fromDegrees` over `spanDegrees`, its head
    // curved with the circle.
    QPainterPath turningArrow(qreal radius, qreal width, qreal fromDegrees, qreal spanDegrees) const
    {
        const qreal head = width * 1.1;  // half the head's width across the circle
        const qreal headDegrees = qRadiansToDegrees(2.2 * width / radius);
        const qreal toDegrees = fromDegrees - spanDegrees;
        const QRectF box(at(centre - radius, centre - radius), QSizeF(2 * radius, 2 * radius) * m_scale);
        // The shaft ends flat inside the head, so that nothing of it shows past the head's sides.
        QPainterPath shaft;
        shaft.arcMoveTo(box, fromDegrees);
        shaft.arcTo(box, fromDegrees, -(spanDegrees - headDegrees * 0.7));
        QPainterPathStroker stroker;
        stroker.setWidth(width * m_scale);
        stroker.setCapStyle(Qt::FlatCap);
        QPainterPath arrow = stroker.createStroke(shaft).united(circle(centre + radius * std::cos(qDegreesToRadians(fromDegrees)),
                                                                     centre - radius * std::sin(qDegreesToRadians(fromDegrees)),
                                                                     width / 2));
        QPainterPath tip;
        tip.moveTo(onCircle(radius + head, toDegrees + headDegrees));
        tip.lineTo(onCircle(radius, toDegrees));
        tip.lineTo(onCircle(radius - head, toDegrees + headDegrees));
        tip.closeSubpath();
        // Rounds the head's corners a little, as the symbols' corners are.
        QPainterPathStroker rounder;
        rounder.setWidth(width * 0.2 * m_scale);
        rounder.setJoinStyle(Qt::RoundJoin);
        tip = tip.united(rounder.createStroke(tip));
        return arrow.united(tip).simplified();
    }

private:
    qreal m_scale;
};

// A game controller, its direction pad and four buttons cut out of it.
QPainterPath controller(const Grid& g, Detail detail)
{
    const QPainterPath body = g.rect(300, 392, 424, 168, 84)
                                  .united(g.circle(368, 566, 86))
                                  .united(g.circle(656, 566, 86));
    const bool bold = detail != Detail::full;
    const qreal arm = bold ? 48 : 34, length = bold ? 124 : 106;
    const QPointF pad(392, 478);
    QPainterPath marks = g.rect(pad.x() - arm / 2, pad.y() - length / 2, arm, length, arm * 0.2)
                             .united(g.rect(pad.x() - length / 2, pad.y() - arm / 2, length, arm, arm * 0.2));
    const QPointF buttons(632, 478);
    if (detail == Detail::silhouette) {
        marks = marks.united(g.circle(buttons.x(), buttons.y(), 34));
    } else if (bold) {
        marks = marks.united(g.circle(buttons.x() - 28, buttons.y() + 26, 27))
                    .united(g.circle(buttons.x() + 28, buttons.y() - 26, 27));
    } else {
        const qreal r = 20, d = 40;
        for (const QPointF& offset : {QPointF(0, -d), QPointF(0, d), QPointF(-d, 0), QPointF(d, 0)})
            marks = marks.united(g.circle(buttons.x() + offset.x(), buttons.y() + offset.y(), r));
    }
    QPainterPath shape = body.subtracted(marks);
    if (detail == Detail::silhouette) {
        // Alone on the tile at the smallest sizes, where the arrows are left out: larger.
        const QPointF middle = g.at(centre, centre);
        shape = QTransform::fromTranslate(middle.x(), middle.y())
                    .scale(1.32, 1.32)
                    .translate(-middle.x(), -middle.y())
                    .map(shape);
    }
    if (detail != Detail::full) {
        // Its top on a whole pixel, so that its brightest edge stays sharp.
        const qreal top = shape.boundingRect().top();
        shape.translate(0, std::round(top) - top);
    }
    return shape;
}

// Two arrows that chase each other around the controller: the game made again.
QPainterPath arrows(const Grid& g, Detail detail)
{
    if (detail == Detail::silhouette)
        return {};
    const qreal radius = 318, width = detail == Detail::bold ? 64 : 46;
    return g.turningArrow(radius, width, 168, 140).united(g.turningArrow(radius, width, 348, 140));
}

}  // namespace

namespace Logo {

void paint(QPainter& painter, const QRectF& box)
{
    const qreal side = std::min(box.width(), box.height());
    if (side <= 0)
        return;
    // Made at the size it lands on the device, then drawn without further scaling.
    qreal device = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    if (!(device > 0))
        device = 1;
    const qreal pixels = side * device;
    const Detail detail = detailFor(pixels);
    const Grid g(pixels / canvas);
    auto inPixels = [&](qreal units) { return g.at(0, units).y(); };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(1 / device, 1 / device);
    painter.setPen(Qt::NoPen);

    const QPainterPath tile = g.tile();
    if (detail != Detail::silhouette) {
        // A soft shadow below the tile, as below every app icon.
        for (int i = 1; i <= 6; ++i) {
            const qreal grow = 1 + i * 0.006;
            QTransform spread;
            spread.translate(g.at(centre, centre + 12).x(), g.at(centre, centre + 12).y());
            spread.scale(grow, grow);
            spread.translate(-g.at(centre, centre).x(), -g.at(centre, centre).y());
            painter.fillPath(spread.map(tile), QColor(0, 0, 0, 14));
        }
    }

    QLinearGradient ground(0, inPixels(centre - tileHalf), 0, inPixels(centre + tileHalf));
    ground.setColorAt(0, QColor(0x7B, 0x5C, 0xF6));
    ground.setColorAt(1, QColor(0x2B, 0x5F, 0xE8));
    painter.fillPath(tile, ground);
    // Light from above, and an edge that keeps the tile apart from a dark window.
    QLinearGradient sheen(0, inPixels(centre - tileHalf), 0, inPixels(centre));
    sheen.setColorAt(0, QColor(255, 255, 255, 46));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(tile, sheen);
    if (detail == Detail::full) {
        QPainterPathStroker edge;
        edge.setWidth(g.at(8, 0).x());
        painter.fillPath(edge.createStroke(tile).intersected(tile), QColor(255, 255, 255, 40));
    }

    const QPainterPath turning = arrows(g, detail);
    painter.fillPath(turning, QColor(0xFF, 0xC9, 0x3C));

    const QPainterPath pad = controller(g, detail);
    if (detail == Detail::full)
        painter.fillPath(pad.translated(0, g.at(0, 12).y()), QColor(0x14, 0x10, 0x50, 56));
    QLinearGradient body(0, inPixels(380), 0, inPixels(660));
    body.setColorAt(0, Qt::white);
    body.setColorAt(1, QColor(0xE4, 0xE6, 0xFA));
    painter.fillPath(pad, body);
    painter.restore();
}

QImage image(int pixels)
{
    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(painter, QRectF(0, 0, pixels, pixels));
    return picture;
}

QList<IconsetImage> iconset()
{
    QList<IconsetImage> pictures;
    for (int points : {16, 32, 128, 256, 512}) {
        const QString name = QStringLiteral("icon_%1x%1").arg(points);
        pictures.append({name + QStringLiteral(".png"), points});
        pictures.append({name + QStringLiteral("@2x.png"), 2 * points});
    }
    return pictures;
}

}  // namespace Logo
