#include "Icon/Icon.h"

#include "Icon/Symbols.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPixmap>
#include <QWidget>
#include <cmath>

Icon::Icon(QString name, Tint tint) : m_name(std::move(name)), m_tint(tint) {}

bool Icon::isNull() const
{
    return !Symbols::exists(m_name);
}

QString Icon::accessibleName() const
{
    const QString noun = Symbols::noun(m_name);
    const QString colour = Tints::name(m_tint);
    if (colour.isEmpty())
        return noun;
    return QCoreApplication::translate("Icon", "%1 %2", "colour, then what the symbol shows").arg(colour, noun);
}

QRectF Icon::viewBox() const
{
    return Symbols::viewBox(m_name);
}

void Icon::paint(QPainter& painter, const QRectF& box, const QColor& color) const
{
    const QRectF units = viewBox();
    if (units.isEmpty() || box.isEmpty())
        return;
    const qreal unit = std::min(box.width() / units.width(), box.height() / units.height());
    const QSizeF size = units.size() * unit;
    const QPointF origin(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2);

    // The outline is made at the size it lands on the device, then drawn without further scaling.
    qreal device = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    if (!(device > 0))
        device = 1;
    const QPainterPath path = Symbols::outline(m_name, unit * device);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(origin);
    painter.scale(1 / device, 1 / device);
    painter.fillPath(path, color);
    painter.restore();
}

void Icon::paint(QPainter& painter, const QRectF& box, const QPalette& palette) const
{
    paint(painter, box, Tints::color(m_tint, palette));
}

namespace {

class SymbolEngine : public QIconEngine {
public:
    explicit SymbolEngine(Icon icon) : m_icon(std::move(icon)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QPalette palette = QGuiApplication::palette();
        if (const auto* widget = dynamic_cast<const QWidget*>(painter->device()))
            palette = widget->palette();
        QColor color = Tints::color(m_icon.tint(), palette);
        if (mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * 0.4);
        m_icon.paint(*painter, rect, color);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QRectF box = m_icon.viewBox();
        if (box.isEmpty())
            return {};
        return (box.size().scaled(QSizeF(size), Qt::KeepAspectRatio)).toSize();
    }

    // Asked for in device pixels at a higher pixel ratio (QIcon then marks the ratio), so drawing
    // at the size asked for is always sharp.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new SymbolEngine(m_icon); }
    QString key() const override { return QStringLiteral("GalvorinSymbol"); }

private:
    Icon m_icon;
};

}  // namespace

QIcon Icon::toQIcon() const
{
    return QIcon(new SymbolEngine(*this));
}
