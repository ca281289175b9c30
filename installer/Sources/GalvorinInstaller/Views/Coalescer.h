#pragma once

#include <QObject>
#include <functional>

// Runs `refresh` once, on the next turn of the event loop, however often it was asked for before
// then; so that a burst of model changes costs one redraw.
class Coalescer : public QObject {
public:
    Coalescer(std::function<void()> refresh, QObject* parent);

    void request();
    bool pending() const { return m_pending; }

private:
    std::function<void()> m_refresh;
    bool m_pending = false;
};
