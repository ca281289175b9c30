#include "Views/Controls/Coalescer.h"

#include <QMetaObject>
#include <QTimer>

Coalescer::Coalescer(std::function<void()> refresh, QObject* parent, int minimumIntervalMs)
    : QObject(parent), m_refresh(std::move(refresh)), m_interval(minimumIntervalMs)
{
}

void Coalescer::request()
{
    if (m_pending)
        return;
    m_pending = true;
    const qint64 wait = m_sinceLast.isValid() ? m_interval - m_sinceLast.elapsed() : 0;
    if (wait > 0)
        QTimer::singleShot(int(wait), Qt::PreciseTimer, this, &Coalescer::run);
    else
        QMetaObject::invokeMethod(this, &Coalescer::run, Qt::QueuedConnection);
}

void Coalescer::run()
{
    m_pending = false;
    if (m_interval > 0)
        m_sinceLast.start();
    m_refresh();
}
