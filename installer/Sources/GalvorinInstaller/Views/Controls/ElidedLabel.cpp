#include "Views/Controls/ElidedLabel.h"

#include "Views/Controls/Accessible.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

ElidedLabel::ElidedLabel(const QString& text, const QFont& font, Tint tint, Qt::TextElideMode mode,
                         QWidget* parent)
    : QWidget(parent), m_tint(tint), m_mode(mode)
{
    Accessible::install();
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
    if (m_widthFollowsText || m_wrapped)
        updateGeometry();
    update();
}

void ElidedLabel::setWidthFollowsText(bool follows)
{
    m_widthFollowsText = follows;
    updateGeometry();
}

void ElidedLabel::setWrapped(bool wrapped)
{
    if (wrapped == m_wrapped)
        return;
    m_wrapped = wrapped;
    QSizePolicy policy(QSizePolicy::Preferred, wrapped ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(wrapped);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

QString ElidedLabel::displayedText() const
{
    return m_wrapped ? m_text : fontMetrics().elidedText(m_text, m_mode, width());
}

int ElidedLabel::layOut(int width, QPainter* painter) const
{
    QTextLayout layout(m_text, font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    if (painter)
        layout.draw(painter, QPointF());
    return std::max(int(std::ceil(y)) + 2, lineHeight());
}

int ElidedLabel::lineHeight() const
{
    // Room below the descent: some fonts draw an underscore there, and one cut off reads as a space.
    return fontMetrics().height() + 2;
}

int ElidedLabel::heightForWidth(int width) const
{
    return m_wrapped ? layOut(width, nullptr) : QWidget::heightForWidth(width);
}

QSize ElidedLabel::sizeHint() const
{
    if (m_wrapped) {
        const int width = fontMetrics().horizontalAdvance(m_text) + 1;
        return {width, layOut(width, nullptr)};
    }
    if (!m_widthFollowsText)
        return minimumSizeHint();
    return {fontMetrics().horizontalAdvance(m_text) + 1, lineHeight()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) * 4, lineHeight()};
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Tints::color(m_tint, palette()));
    if (m_wrapped) {
        layOut(width(), &painter);
        return;
    }
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, displayedText());
}
