#include "Views/Controls/FocusRing.h"

#include "Views/Controls/Style.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>

namespace {

QPainterPath outlineOf(const QWidget* widget)
{
    if (const auto* shaped = dynamic_cast<const FocusShape*>(widget))
        return shaped->focusShape();
    QPainterPath path;
    path.addRoundedRect(QRectF(widget->rect()), 4, 4);
    return path;
}

// The band between `inner` and `outer` units outside the outline.
QPainterPath band(const QPainterPath& outline, qreal inner, qreal outer)
{
    QPainterPathStroker stroker;
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setWidth(2 * outer);
    const QPainterPath outside = stroker.createStroke(outline).united(outline);
    stroker.setWidth(2 * inner);
    const QPainterPath inside = stroker.createStroke(outline).united(outline);
    return outside.subtracted(inside).simplified();
}

}  // namespace

FocusRing::FocusRing(QWidget* host) : QWidget(host), m_host(host)
{
    setObjectName("focusRing");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* now)
{
    watch(false);
    m_target = nullptr;
    // Only around controls: a page that holds the focus for a reader is no control.
    if (now && now != m_host && m_host->isAncestorOf(now) && (now->focusPolicy() & Qt::TabFocus))
        m_target = now;
    watch(true);
    place();
}

void FocusRing::watch(bool on)
{
    if (!on) {
        for (const QPointer<QWidget>& widget : std::as_const(m_watched)) {
            if (widget)
                widget->removeEventFilter(this);
        }
        m_watched.clear();
        return;
    }
    // The target moves when any of its parents moves, a scrolled page among them.
    for (QWidget* widget = m_target; widget && widget != m_host; widget = widget->parentWidget()) {
        widget->installEventFilter(this);
        m_watched.append(widget);
    }
}

bool FocusRing::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
        place();
        break;
    default: break;
    }
    return false;
}

void FocusRing::place()
{
    if (!m_target || !m_target->isVisible() || !m_target->hasFocus()) {
        m_ring = {};
        hide();
        return;
    }
    const QPoint origin = m_target->mapTo(m_host, QPoint());
    const QPainterPath outline = outlineOf(m_target).translated(origin);
    QPainterPath ring = band(outline, gap, gap + thickness);
    // A control scrolled partly out of sight shows only the part of its ring that is in sight.
    for (QWidget* widget = m_target->parentWidget(); widget && widget != m_host; widget = widget->parentWidget()) {
        if (qobject_cast<QAbstractScrollArea*>(widget->parentWidget()) &&
            widget == static_cast<QAbstractScrollArea*>(widget->parentWidget())->viewport()) {
            QPainterPath visible;
            visible.addRect(QRectF(QRect(widget->mapTo(m_host, QPoint()), widget->size())));
            ring = ring.intersected(visible);
        }
    }
    const QRect bounds = ring.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    m_ring = ring.translated(-bounds.topLeft());
    if (ring.isEmpty()) {
        hide();
        return;
    }
    setGeometry(bounds);
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(m_ring, Style::focusRing(palette()));
}
