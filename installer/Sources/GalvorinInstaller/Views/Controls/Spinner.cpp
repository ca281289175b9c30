#include "Views/Controls/Spinner.h"

#include "Views/Controls/Accessible.h"
#include "Views/Controls/Style.h"

#include <QPainter>
#include <QtMath>

namespace {

constexpr int spokes = 12;

}  // namespace

Spinner::Spinner(int diameter, QWidget* parent) : QWidget(parent), m_diameter(diameter)
{
    Accessible::install();
    setFixedSize(diameter, diameter);
    // An image that means the work beside it is under way.
    setAccessibleName(tr("Running"));
    m_timer.setInterval(1000 / spokes);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_phase = (m_phase + 1) % spokes;
        update();
    });
}

void Spinner::showEvent(QShowEvent* event)
{
    m_timer.start();
    QWidget::showEvent(event);
}

void Spinner::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF center = QRectF(rect()).center();
    const qreal outer = m_diameter / 2.0;
    const qreal inner = outer * 0.46;
    QPen pen(Qt::SolidLine);
    pen.setCapStyle(Qt::RoundCap);
    pen.setWidthF(std::max(1.4, m_diameter / 9.0));
    const qreal reach = outer - pen.widthF() / 2;
    QColor color = Style::color(Tint::primary, palette());
    for (int i = 0; i < spokes; ++i) {
        // The spoke at the phase is the brightest; the ones behind it fade.
        const int age = (m_phase - i + spokes) % spokes;
        QColor spoke = color;
        spoke.setAlphaF(color.alphaF() * (0.85 - 0.6 * age / (spokes - 1.0)));
        pen.setColor(spoke);
        painter.setPen(pen);
        const qreal angle = qDegreesToRadians(i * 360.0 / spokes - 90);
        const QPointF direction(qCos(angle), qSin(angle));
        painter.drawLine(center + direction * inner, center + direction * reach);
    }
}
