#include "Views/Controls/ElidedLabel.h"

#include <QPainter>

ElidedLabel::ElidedLabel(const QString& text, const QFont& font, Tint tint, Qt::TextElideMode mode,
                         QWidget* parent)
    : QWidget(parent), m_tint(tint), m_mode(mode)
{
    setFont(font);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setText(text);
}

void ElidedLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    setToolTip(text);
    setAccessibleName(text);
    if (m_widthFollowsText)
        updateGeometry();
    update();
}

void ElidedLabel::setWidthFollowsText(bool follows)
{
    m_widthFollowsText = follows;
    updateGeometry();
}

QString ElidedLabel::displayedText() const
{
    return fontMetrics().elidedText(m_text, m_mode, width());
}

QSize ElidedLabel::sizeHint() const
{
    if (!m_widthFollowsText)
        return minimumSizeHint();
    return {fontMetrics().horizontalAdvance(m_text) + 1, fontMetrics().height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) * 4, fontMetrics().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Tints::color(m_tint, palette()));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, displayedText());
}
