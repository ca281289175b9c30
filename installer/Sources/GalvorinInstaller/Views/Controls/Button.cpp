#include "Views/Controls/Button.h"

#include "Icon/Icon.h"
#include "Views/Controls/Style.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

Tint symbolTint(Button::Look look)
{
    switch (look) {
    case Button::Look::plain: return Tint::primary;
    case Button::Look::filled: return Tint::onAccent;
    case Button::Look::borderless: return Tint::secondary;
    }
    return Tint::primary;
}

constexpr int symbolGap = 5;

}  // namespace

Button::Button(const QString& text, Look look, Size size, QWidget* parent)
    : QPushButton(text, parent), m_look(look), m_size(size)
{
    setFont(Style::font(Style::TextStyle::body));
    // Buttons take the focus only from the keyboard, as on a Mac; Return belongs to the default button.
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Button::setLook(Look look)
{
    m_look = look;
    if (!m_symbol.isEmpty())
        setSymbol(m_symbol);
    update();
}

void Button::setControlSize(Size size)
{
    m_size = size;
    updateGeometry();
    update();
}

void Button::setSymbol(const QString& name)
{
    m_symbol = name;
    setIcon(name.isEmpty() ? QIcon() : Icon(name, symbolTint(m_look)).toQIcon());
    updateGeometry();
    update();
}

void Button::setExtraPadding(int points)
{
    m_extraPadding = points;
    updateGeometry();
}

QSizeF Button::symbolSize() const
{
    if (m_symbol.isEmpty())
        return {};
    const QRectF box = Icon(m_symbol).viewBox();
    const qreal height = font().pixelSize() > 0 ? font().pixelSize() * 1.2 : fontMetrics().height();
    return {box.width() * height / box.height(), height};
}

int Button::padding() const
{
    if (m_look == Look::borderless)
        return 2 + m_extraPadding;
    return (m_size == Size::large ? 16 : 10) + m_extraPadding;
}

QSize Button::sizeHint() const
{
    const QSizeF symbol = symbolSize();
    qreal content = fontMetrics().horizontalAdvance(text());
    if (!symbol.isEmpty())
        content += symbol.width() + (text().isEmpty() ? 0 : symbolGap);
    int width = int(std::ceil(content)) + 2 * padding();
    int height = 0;
    if (m_look == Look::borderless) {
        height = std::max(fontMetrics().height(), int(std::ceil(symbol.height()))) + 2;
    } else {
        height = m_size == Size::large ? 28 : 22;
        if (m_size == Size::large)
            width = std::max(width, 64);
    }
    return {width, height};
}

QColor Button::fillColor(Look look, bool enabled, bool pressed, const QPalette& colours)
{
    const bool dark = Tints::isDark(colours);
    if (look == Look::borderless)
        return Qt::transparent;
    if (look == Look::filled && enabled) {
        const QColor fill = Style::color(Tint::accent, colours);
        return pressed ? fill.darker(118) : fill;
    }
    if (!enabled)
        return dark ? QColor(255, 255, 255, 22) : QColor(255, 255, 255, 150);
    return dark ? QColor(255, 255, 255, pressed ? 64 : 46) : QColor(pressed ? 0xE4 : 0xFF, pressed ? 0xE4 : 0xFF, pressed ? 0xE4 : 0xFF);
}

QColor Button::labelColor(Look look, bool enabled, bool pressed, const QPalette& colours)
{
    if (!enabled)
        return Style::color(Tint::tertiary, colours);
    if (look == Look::filled)
        return Style::color(Tint::onAccent, colours);
    if (look == Look::borderless)
        return Style::color(pressed ? Tint::primary : Tint::secondary, colours);
    return Style::color(Tint::primary, colours);
}

QPainterPath Button::focusShape() const
{
    QPainterPath path;
    const qreal radius = m_size == Size::large ? 6.5 : 5.5;
    if (m_look == Look::borderless)
        path.addRoundedRect(QRectF(rect()), 3, 3);
    else
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -1.0), radius, radius);
    return path;
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const bool dark = Tints::isDark(colours);
    const bool enabled = isEnabled();
    const bool pressed = isDown();
    const QRectF bezel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -1.0);
    const qreal radius = m_size == Size::large ? 6.5 : 5.5;

    const QColor fill = fillColor(m_look, enabled, pressed, colours);
    const QColor textColor = labelColor(m_look, enabled, pressed, colours);
    if (m_look == Look::filled && enabled) {
        QPainterPath path;
        path.addRoundedRect(bezel, radius, radius);
        painter.fillPath(path, fill);
    } else if (m_look != Look::borderless) {
        QPainterPath shadow;
        shadow.addRoundedRect(bezel.translated(0, 0.5), radius, radius);
        painter.fillPath(shadow, dark ? QColor(0, 0, 0, 60) : QColor(0, 0, 0, enabled ? 40 : 20));
        QPainterPath path;
        path.addRoundedRect(bezel, radius, radius);
        painter.fillPath(path, fill);
        painter.setPen(QPen(dark ? QColor(255, 255, 255, 20) : QColor(0, 0, 0, 22), 0.8));
        painter.drawPath(path);
    }

    // Symbol and text, centred together.
    const QSizeF symbol = symbolSize();
    const qreal textWidth = fontMetrics().horizontalAdvance(text());
    const qreal gap = symbol.isEmpty() || text().isEmpty() ? 0 : symbolGap;
    const qreal contentWidth = symbol.width() + gap + textWidth;
    qreal x = (width() - contentWidth) / 2;
    const qreal middle = bezel.center().y();
    if (!symbol.isEmpty()) {
        Icon(m_symbol).paint(painter, QRectF(QPointF(x, middle - symbol.height() / 2), symbol), textColor);
        x += symbol.width() + gap;
    }
    painter.setPen(textColor);
    painter.drawText(QRectF(x, bezel.top(), textWidth + 1, bezel.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
}

Button* primary(Button* button)
{
    button->setLook(Button::Look::filled);
    button->setControlSize(Button::Size::large);
    button->setDefault(true);
    return button;
}
