#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

// A request to stop, shared by whoever may ask and whoever works. Apple's libc++ keeps
// std::stop_token behind an experimental switch, so the checks use this small one instead.
namespace Cancellation {

class State;

// What the work holds: it can only look. A token made by default is never stopped.
class Token {
public:
    Token() = default;
    bool stopRequested() const;

private:
    friend class Source;
    friend class Callback;
    explicit Token(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    std::shared_ptr<State> m_state;
};

// What the asker holds. Copies share one request; requesting twice does nothing more.
class Source {
public:
    Source();
    void requestStop();
    bool stopRequested() const;
    Token token() const { return Token(m_state); }

private:
    std::shared_ptr<State> m_state;
};

// Runs `onStop` once when the token's stop is requested, at once when it already was. Once the
// callback is destroyed it never runs, and its destruction waits for a call under way on another
// thread, so `onStop` may use what outlives the callback object alone.
class Callback {
public:
    Callback(const Token& token, std::function<void()> onStop);
    ~Callback();
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;

private:
    friend class Source;
    std::shared_ptr<State> m_state;
    std::function<void()> m_onStop;
};

}  // namespace Cancellation
