#include "Views/Controls/ProgressBar.h"

#include "Views/Controls/Accessible.h"
#include "Views/Controls/Style.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent)
{
    Accessible::install();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tr("Progress"));
}

int ProgressBar::percent(double fraction)
{
    return qRound(std::clamp(fraction, 0.0, 1.0) * 100);
}

QString ProgressBar::percentText(double fraction)
{
    return tr("%1%").arg(percent(fraction));
}

void ProgressBar::setValue(double fraction)
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (fraction == m_value)
        return;
    const bool spoken = percent(fraction) != percent(m_value);
    m_value = fraction;
    update();
    if (spoken) {
        QAccessibleValueChangeEvent event(this, percent(fraction));
        QAccessible::updateAccessibility(&event);
    }
}

void ProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0, (height() - 6) / 2.0, width(), 6);
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, 3, 3);
    // An outline around the window's colour: the fill shows against what it has not yet covered,
    // and the track's end against the window.
    painter.strokePath(trackPath, QPen(Style::controlOutline(palette()), 1));
    if (m_value <= 0)
        return;
    QRectF filled = track;
    filled.setWidth(std::max(6.0, track.width() * m_value));
    QPainterPath fillPath;
    fillPath.addRoundedRect(filled, 3, 3);
    painter.fillPath(fillPath, Style::controlAccent(palette()));
}
