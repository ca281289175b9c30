#include "Views/Controls/TimeLabel.h"

#include "Views/Controls/Accessible.h"

#include <QPainter>
#include <cmath>

TimeLabel::TimeLabel(const QFont& font, Tint tint, QWidget* parent) : QWidget(parent), m_tint(tint)
{
    Accessible::install();
    setFont(font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TimeLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    const bool resized = text.size() != m_text.size();
    m_text = text;
    setAccessibleName(text);
    if (resized)
        updateGeometry();
    update();
}

qreal TimeLabel::digitWidth() const
{
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
    return widest;
}

qreal TimeLabel::advance(QChar c) const
{
    return c.isDigit() ? digitWidth() : QFontMetricsF(font()).horizontalAdvance(c);
}

QSize TimeLabel::sizeHint() const
{
    qreal width = 0;
    for (QChar c : m_text)
        width += advance(c);
    return {int(std::ceil(width)), fontMetrics().height()};
}

void TimeLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Tints::color(m_tint, palette()));
    const QFontMetricsF metrics(font());
    const qreal baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    qreal x = width() - sizeHint().width();
    for (QChar c : m_text) {
        const qreal cell = advance(c);
        const qreal glyph = metrics.horizontalAdvance(c);
        painter.drawText(QPointF(x + (cell - glyph) / 2, baseline), QString(c));
        x += cell;
    }
}
