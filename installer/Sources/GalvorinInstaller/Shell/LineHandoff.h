#pragma once

#include "Shell/Job.h"

#include <QList>
#include <condition_variable>
#include <mutex>
#include <optional>

// Lines and the end of a job on their way from its reader thread to the thread that takes them.
// The reader appends under a mutex and, when nothing wakes the taker yet, writes one byte to a pipe;
// the taker, woken by that byte (a QSocketNotifier on its own thread), takes the whole batch under
// the same mutex. Nothing the reader made passes through Qt's event queue, so the hand-off is one a
// race detector can follow, and lines that come while the taker is busy go in one batch.
class LineHandoff {
public:
    struct Batch {
        QList<OutputLine> lines;
        std::optional<int> end;  // the job's status, after the batch's last line
    };

    LineHandoff() = default;
    ~LineHandoff();
    LineHandoff(const LineHandoff&) = delete;
    LineHandoff& operator=(const LineHandoff&) = delete;

    // Makes the pipe; false (errno set) when it cannot.
    bool open();
    // What the taker watches for reading.
    int wakeDescriptor() const { return m_wake[0]; }

    // From the reader. Waits while this many chunks are waiting to be taken, so that a script that
    // writes faster than the taker takes costs bounded memory.
    void append(QList<OutputLine> lines);
    // From the reader, after its last line; never waits.
    void finish(int status);

    // From the taker: everything appended so far, and the end once it has come.
    Batch take();

private:
    void wakeTaker();  // with m_mutex held

    static constexpr int maxChunksWaiting = 4;

    std::mutex m_mutex;
    std::condition_variable m_room;
    QList<OutputLine> m_lines;
    int m_chunks = 0;
    std::optional<int> m_end;
    bool m_woken = false;  // a byte is in the pipe and not yet taken
    int m_wake[2] = {-1, -1};
};
