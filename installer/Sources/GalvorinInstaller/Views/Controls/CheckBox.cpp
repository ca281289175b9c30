#include "Views/Controls/CheckBox.h"

#include "Views/Controls/Accessible.h"
#include "Views/Controls/Style.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int boxSize = 14;
constexpr int textGap = 7;

}  // namespace

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    setFont(Style::font(Style::TextStyle::body));
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CheckBox::sizeHint() const
{
    const int textWidth = text().isEmpty() ? 0 : textGap + fontMetrics().horizontalAdvance(text());
    return {boxSize + 2 + textWidth, std::max(boxSize + 2, fontMetrics().height())};
}

QRectF CheckBox::boxRect() const
{
    const qreal top = text().isEmpty() ? 1 : (fontMetrics().height() - boxSize) / 2.0;
    return {1, std::max<qreal>(1, top), boxSize, boxSize};
}

QPainterPath CheckBox::focusShape() const
{
    QPainterPath path;
    path.addRoundedRect(boxRect(), 3.5, 3.5);
    return path;
}

void CheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const bool dark = Tints::isDark(colours);
    const bool on = isChecked();
    const QRectF box = boxRect();
    QPainterPath path;
    path.addRoundedRect(box, 3.5, 3.5);

    if (on) {
        QColor fill = Style::controlAccent(colours);
        if (isDown())
            fill = fill.darker(115);
        if (!isEnabled())
            fill.setAlphaF(0.4);
        painter.fillPath(path, fill);
        QPen pen(Style::color(Tint::onAccent, colours), 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        const QPointF o = box.topLeft();
        QPainterPath mark;
        mark.moveTo(o + QPointF(3.4, 7.3));
        mark.lineTo(o + QPointF(6.0, 10.0));
        mark.lineTo(o + QPointF(10.8, 4.1));
        painter.drawPath(mark);
    } else {
        painter.fillPath(path.translated(0, 0.5), dark ? QColor(0, 0, 0, 50) : QColor(0, 0, 0, 30));
        painter.fillPath(path, dark ? QColor(255, 255, 255, isDown() ? 60 : 38)
                                    : QColor(isDown() ? 0xE6 : 0xFF, isDown() ? 0xE6 : 0xFF, isDown() ? 0xE6 : 0xFF));
        // A whole pixel wide, so that the outline keeps its contrast where it is drawn.
        painter.setPen(QPen(Style::controlOutline(colours), 1.0));
        painter.drawPath(path);
    }
    if (!text().isEmpty()) {
        painter.setPen(Style::color(isEnabled() ? Tint::primary : Tint::tertiary, colours));
        painter.drawText(QRectF(box.right() + textGap, 0, width() - box.right() - textGap, height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text());
    }
}

CheckOption::CheckOption(const QString& title, const QString& explanation, QWidget* parent)
    : QWidget(parent), m_box(new CheckBox)
{
    m_box->setAccessibleName(title);
    m_box->setAccessibleDescription(explanation);

    auto* labels = new QVBoxLayout;
    labels->setContentsMargins(0, 0, 0, 0);
    labels->setSpacing(2);
    // The box says both texts to a reader; the labels are not read a second time.
    QLabel* titleLabel = Style::label(title, Style::TextStyle::body);
    Accessible::hide(titleLabel);
    labels->addWidget(titleLabel);
    if (!explanation.isEmpty()) {
        QLabel* explanationLabel = Style::label(explanation, Style::TextStyle::callout, Tint::secondary);
        Accessible::hide(explanationLabel);
        labels->addWidget(explanationLabel);
    }

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(7);
    row->addWidget(m_box, 0, Qt::AlignTop);
    row->addLayout(labels, 1);
}

void CheckOption::mousePressEvent(QMouseEvent* event)
{
    // Taken, so that the release comes here too.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void CheckOption::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_box->isEnabled())
        m_box->click();
}
