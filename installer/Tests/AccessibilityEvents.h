#pragma once

// Every accessibility event Qt sends while one of these lives, as a screen reader of the platform would
// be sent them. Qt sends none while no reader of the platform is active, and offscreen none ever asks:
// the platform's accessibility is turned on for that time, through Qt's private API.

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

class AccessibilityEvents {
public:
    // What a reader learns from one event, at the moment it is sent.
    struct Heard {
        QAccessible::Event type;
        QPointer<QObject> object;
        QString name;
        QAccessible::Role role;
        QAccessible::State state;
        // For a change of state: which states changed.
        QAccessible::State changed;
    };

    AccessibilityEvents()
    {
        m_platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (m_platform)
            m_platform->setActive(true);
        s_heard = &m_heard;
        m_previous = QAccessible::installUpdateHandler(&AccessibilityEvents::handle);
    }
    ~AccessibilityEvents()
    {
        QAccessible::installUpdateHandler(m_previous);
        s_heard = nullptr;
        if (m_platform)
            m_platform->setActive(false);
    }
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    // Whether Qt sends its events at all; a test that listens checks this first.
    static bool listening() { return QAccessible::isActive(); }

    QList<Heard> heard(QAccessible::Event type) const
    {
        QList<Heard> found;
        for (const Heard& h : m_heard) {
            if (h.type == type)
                found.append(h);
        }
        return found;
    }
    QList<Heard> heard(QAccessible::Event type, const QObject* object) const
    {
        QList<Heard> found;
        for (const Heard& h : heard(type)) {
            if (h.object == object)
                found.append(h);
        }
        return found;
    }
    void clear() { m_heard.clear(); }

private:
    static void handle(QAccessibleEvent* event)
    {
        if (!s_heard)
            return;
        QAccessibleInterface* face = event->accessibleInterface();
        Heard h{event->type(), event->object(), {}, QAccessible::NoRole, {}, {}};
        if (face) {
            h.name = face->text(QAccessible::Name);
            h.role = face->role();
            h.state = face->state();
        }
        if (event->type() == QAccessible::StateChanged)
            h.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        s_heard->append(h);
    }

    static inline QList<Heard>* s_heard = nullptr;
    QList<Heard> m_heard;
    QPlatformAccessibility* m_platform = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
};
