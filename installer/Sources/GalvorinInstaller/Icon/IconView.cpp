#include "Icon/IconView.h"

#include <QPainter>
#include <cmath>

namespace {

// A symbol's em is a little taller than the font size, as the system draws them.
constexpr qreal emPerPoint = 1.2;

}  // namespace

IconView::IconView(const Icon& icon, qreal fontSize, QWidget* parent)
    : QWidget(parent), m_fontSize(fontSize)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_icon = icon;
    setAccessibleName(m_icon.accessibleName());
}

void IconView::setIcon(const Icon& icon)
{
    if (icon == m_icon)
        return;
    const bool resized = icon.viewBox() != m_icon.viewBox();
    m_icon = icon;
    if (m_meaning.isEmpty())
        setAccessibleName(m_icon.accessibleName());
    if (resized)
        updateGeometry();
    update();
}

void IconView::setMeaning(const QString& meaning)
{
    m_meaning = meaning;
    setAccessibleName(meaning.isEmpty() ? m_icon.accessibleName() : meaning);
}

void IconView::setFontSize(qreal size)
{
    if (size == m_fontSize)
        return;
    m_fontSize = size;
    updateGeometry();
    update();
}

void IconView::setFrameWidth(int width)
{
    m_frameWidth = width;
    updateGeometry();
}

QColor IconView::color() const
{
    return Tints::color(m_icon.tint(), palette());
}

QSizeF IconView::glyphSize() const
{
    const QRectF box = m_icon.viewBox();
    if (box.isEmpty())
        return {};
    const qreal height = m_fontSize * emPerPoint;
    return {box.width() * height / box.height(), height};
}

QSize IconView::sizeHint() const
{
    const QSizeF glyph = glyphSize();
    return {m_frameWidth > 0 ? m_frameWidth : int(std::ceil(glyph.width())), int(std::ceil(glyph.height()))};
}

void IconView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QSizeF glyph = glyphSize();
    // A symbol wider than its frame is made smaller, not let out of it.
    if (m_frameWidth > 0 && glyph.width() > m_frameWidth)
        glyph *= m_frameWidth / glyph.width();
    const QPointF center = QRectF(rect()).center();
    const QRectF box(QPointF(center.x() - glyph.width() / 2, center.y() - glyph.height() / 2), glyph);
    QColor tint = color();
    if (!isEnabled())
        tint.setAlphaF(tint.alphaF() * 0.4);
    m_icon.paint(painter, box, tint);
}
