#include "Shell/Cancellation.h"

#include <algorithm>
#include <atomic>

namespace Cancellation {

class State {
public:
    std::atomic<bool> stopped{false};
    std::mutex mutex;
    std::condition_variable callDone;
    std::list<Callback*> waiting;
    Callback* running = nullptr;
    std::thread::id runningOn;
};

bool Token::stopRequested() const
{
    return m_state && m_state->stopped.load(std::memory_order_acquire);
}

Source::Source() : m_state(std::make_shared<State>()) {}

bool Source::stopRequested() const
{
    return m_state->stopped.load(std::memory_order_acquire);
}

void Source::requestStop()
{
    State& state = *m_state;
    std::unique_lock lock(state.mutex);
    if (state.stopped.exchange(true, std::memory_order_acq_rel))
        return;
    while (!state.waiting.empty()) {
        Callback* callback = state.waiting.front();
        state.waiting.pop_front();
        state.running = callback;
        state.runningOn = std::this_thread::get_id();
        // Copied out: the callback object may be destroyed from its own onStop.
        std::function<void()> onStop = callback->m_onStop;
        lock.unlock();
        onStop();
        lock.lock();
        state.running = nullptr;
        state.callDone.notify_all();
    }
}

Callback::Callback(const Token& token, std::function<void()> onStop)
    : m_state(token.m_state), m_onStop(std::move(onStop))
{
    if (!m_state)
        return;
    std::unique_lock lock(m_state->mutex);
    if (!m_state->stopped.load(std::memory_order_acquire)) {
        m_state->waiting.push_back(this);
        return;
    }
    lock.unlock();
    m_onStop();
}

Callback::~Callback()
{
    if (!m_state)
        return;
    std::unique_lock lock(m_state->mutex);
    auto found = std::find(m_state->waiting.begin(), m_state->waiting.end(), this);
    if (found != m_state->waiting.end()) {
        m_state->waiting.erase(found);
        return;
    }
    if (m_state->running == this && m_state->runningOn != std::this_thread::get_id())
        m_state->callDone.wait(lock, [this] { return m_state->running != this; });
}

}  // namespace Cancellation
