#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <functional>

// Runs `refresh` once, on the next turn of the event loop, however often it was asked for before
// then; so that a burst of model changes costs one redraw. With a minimum interval, a view that
// the log floods redraws at most that often: the first request after a quiet spell still runs on
// the next turn, later ones wait until the interval since the last refresh has passed.
class Coalescer : public QObject {
    Q_OBJECT

public:
    Coalescer(std::function<void()> refresh, QObject* parent, int minimumIntervalMs = 0);

    void request();
    bool pending() const { return m_pending; }

private:
    void run();

    std::function<void()> m_refresh;
    int m_interval;
    bool m_pending = false;
    QElapsedTimer m_sinceLast;
};
