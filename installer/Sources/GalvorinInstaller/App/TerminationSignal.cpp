/*
 * Brings a POSIX signal into Qt's event loop through a pipe: the handler writes a byte, a notifier
 * sees the pipe become readable, and `received` is emitted from ordinary code. The handler is
 * given only the signal's number, so the pipes are kept in arrays indexed by it.
 */
#include "App/TerminationSignal.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Each signal's pipe, by its number; written before its handler is set, read only by it.
constexpr int signalCount = NSIG;
int writeEnds[signalCount];
int readEnds[signalCount];
struct sigaction previous[signalCount];

void onSignal(int signal)
{
    // write() may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = 1;
    // Non-blocking: a pipe full of earlier signals already wakes the loop.
    [[maybe_unused]] const ssize_t written = ::write(writeEnds[signal], &byte, 1);
    errno = saved;
}

}  // namespace

TerminationSignal::TerminationSignal(int signal, QObject* parent) : QObject(parent), m_signal(signal)
{
    int ends[2];
    if (signal <= 0 || signal >= signalCount || ::pipe(ends) != 0)
        return;
    for (const int end : ends) {
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    readEnds[signal] = ends[0];
    writeEnds[signal] = ends[1];
    m_notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[64];
        // Emptied before emitting, so signals that piled up are told as one.
        while (::read(readEnds[m_signal], bytes, sizeof bytes) > 0) {
        }
        emit received();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls that can be restarted resume after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, &previous[signal]);
}

TerminationSignal::~TerminationSignal()
{
    // Without a notifier the constructor set no handler.
    if (!m_notifier)
        return;
    ::sigaction(m_signal, &previous[m_signal], nullptr);
    delete m_notifier;
    ::close(readEnds[m_signal]);
    ::close(writeEnds[m_signal]);
}
