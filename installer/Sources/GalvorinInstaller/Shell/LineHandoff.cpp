#include "Shell/LineHandoff.h"

#include "Shell/Spawn.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

LineHandoff::~LineHandoff()
{
    for (const int fd : m_wake) {
        if (fd >= 0)
            close(fd);
    }
}

bool LineHandoff::open()
{
    if (!makeCloseOnExecPipe(m_wake))
        return false;
    // Neither end may block: the taker drains what is there, the reader's byte is alone in the pipe.
    for (const int fd : m_wake)
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    return true;
}

void LineHandoff::wakeTaker()
{
    if (m_woken)
        return;
    m_woken = true;
    const char byte = 0;
    while (write(m_wake[1], &byte, 1) < 0 && errno == EINTR) {
    }
}

void LineHandoff::append(QList<OutputLine> lines)
{
    std::unique_lock lock(m_mutex);
    m_room.wait(lock, [this] { return m_chunks < maxChunksWaiting; });
    if (m_lines.isEmpty())
        m_lines = std::move(lines);
    else
        m_lines.append(std::move(lines));
    ++m_chunks;
    wakeTaker();
}

void LineHandoff::finish(int status)
{
    std::lock_guard lock(m_mutex);
    m_end = status;
    wakeTaker();
}

LineHandoff::Batch LineHandoff::take()
{
    Batch batch;
    {
        std::lock_guard lock(m_mutex);
        char bytes[16];
        for (;;) {
            const ssize_t count = read(m_wake[0], bytes, sizeof bytes);
            if (count > 0 || (count < 0 && errno == EINTR))
                continue;
            break;
        }
        m_woken = false;
        m_chunks = 0;
        batch.lines = std::exchange(m_lines, {});
        batch.end = std::exchange(m_end, std::nullopt);
    }
    m_room.notify_all();
    return batch;
}
