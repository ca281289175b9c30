#include "Shell/Job.h"

#include "Shell/Shell.h"
#include "Shell/Spawn.h"

#include <QMetaObject>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Batches posted but not yet applied. The reader waits above this many, so that a script that
// writes faster than the GUI thread can take its lines costs bounded memory, and one turn of the
// event loop never has more than a few chunks of lines to apply.
constexpr int maxBatchesInFlight = 4;
constexpr size_t readChunk = 65536;

}  // namespace

struct Job::State {
    std::atomic<pid_t> pid{-1};
    std::atomic<bool> launched{false};
    std::atomic<bool> reaped{false};
    std::atomic<bool> stopped{false};

    std::mutex flowMutex;
    std::condition_variable flowChanged;
    int inFlight = 0;

    void batchPosted()
    {
        std::unique_lock lock(flowMutex);
        flowChanged.wait(lock, [this] { return inFlight < maxBatchesInFlight; });
        ++inFlight;
    }
    void batchDone()
    {
        {
            std::lock_guard lock(flowMutex);
            --inFlight;
        }
        flowChanged.notify_one();
    }
};

namespace {

// Released when the posted block has run, or when Qt drops it with its receiver. Never copied: a
// copy, or a temporary moved from, would release the batch a second time.
class InFlightToken {
public:
    explicit InFlightToken(std::shared_ptr<Job::State> state) : m_state(std::move(state)) {}
    InFlightToken(const InFlightToken&) = delete;
    InFlightToken& operator=(const InFlightToken&) = delete;
    ~InFlightToken() { m_state->batchDone(); }

private:
    std::shared_ptr<Job::State> m_state;
};

// Hands blocks over to the context's thread. They are posted to a relay of the job's own rather than
// to the context, which may be destroyed while the script runs; the relay drops them then.
class Delivery {
public:
    Delivery(std::shared_ptr<Job::State> state, QObject* context)
        : m_state(std::move(state)),
          m_relay(new QObject),
          m_context(std::make_shared<const QPointer<QObject>>(context))
    {
        m_relay->moveToThread(context->thread());
    }

    void post(std::function<void()> block) const { send(std::move(block), false); }

    // The relay goes with the last block. Not by a deleteLater from here: a deferred delete can be
    // sent ahead of the blocks still queued (QTest::qWait does so), and they would be lost with it.
    void postLast(std::function<void()> block) const { send(std::move(block), true); }

private:
    void send(std::function<void()> block, bool last) const
    {
        m_state->batchPosted();
        auto token = std::make_shared<InFlightToken>(m_state);
        QMetaObject::invokeMethod(
            m_relay,
            [block = std::move(block), token, context = m_context, relay = m_relay, last] {
                if (*context)
                    block();
                if (last)
                    relay->deleteLater();
            },
            Qt::QueuedConnection);
    }

    std::shared_ptr<Job::State> m_state;
    QObject* m_relay;
    std::shared_ptr<const QPointer<QObject>> m_context;  // read on the context's thread only
};

}  // namespace

void LineSplitter::feed(const QByteArray& bytes, QList<OutputLine>& out)
{
    m_buffer.append(bytes);
    const char* data = m_buffer.constData();
    const qsizetype size = m_buffer.size();
    qsizetype start = 0;
    qsizetype i = m_scanned;
    for (; i < size; ++i) {
        const char c = data[i];
        if (c != '\n' && c != '\r')
            continue;
        // Whether a carriage return ends a progress line depends on the byte after it.
        if (c == '\r' && i + 1 == size)
            break;
        const bool crlf = c == '\r' && data[i + 1] == '\n';
        const bool progress = c == '\r' && !crlf;
        if (i > start)
            out.append({QString::fromUtf8(data + start, i - start), progress});
        if (crlf)
            ++i;
        start = i + 1;
    }
    m_scannedBytes += std::min(i + 1, size) - m_scanned;
    m_buffer.remove(0, start);
    m_scanned = i - start;
}

void LineSplitter::finish(QList<OutputLine>& out)
{
    // Only a carriage return that waits for its next byte can be left; at the end it is a lone one.
    const bool progress = m_buffer.endsWith('\r');
    const qsizetype length = m_buffer.size() - (progress ? 1 : 0);
    if (length > 0)
        out.append({QString::fromUtf8(m_buffer.constData(), length), progress});
    m_buffer.clear();
    m_scanned = 0;
}

Job::Job() : m_state(std::make_shared<State>()) {}

Job::~Job() = default;

void Job::run(const QString& script, const QString& folder, QObject* context, LinesHandler onLines,
              EndHandler onEnd)
{
    if (m_state->launched.exchange(true))
        return;
    SpawnedProcess process =
        spawnWithPipe("/bin/bash", {"-c", script}, Shell::environment(), folder, true);
    auto state = m_state;
    const Delivery delivery(state, context);
    if (process.pid < 0) {
        m_state->reaped = true;
        const QList<OutputLine> line{{"could not start bash: " + process.error, false}};
        delivery.post([onLines, line] { onLines(line); });
        delivery.postLast([onEnd] { onEnd(-1); });
        return;
    }
    m_state->pid = process.pid;

    std::thread([state, delivery, onLines, onEnd, fd = process.readFd, pid = process.pid] {
        LineSplitter splitter;
        QByteArray chunk;
        for (;;) {
            chunk.resize(readChunk);
            const ssize_t count = read(fd, chunk.data(), readChunk);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            chunk.resize(count);
            QList<OutputLine> lines;
            splitter.feed(chunk, lines);
            if (!lines.isEmpty())
                delivery.post([onLines, lines] { onLines(lines); });
        }
        close(fd);
        QList<OutputLine> rest;
        splitter.finish(rest);
        if (!rest.isEmpty())
            delivery.post([onLines, rest] { onLines(rest); });
        const int status = waitForExit(pid);
        state->reaped = true;
        delivery.postLast([onEnd, status] { onEnd(status); });
    }).detach();
}

bool Job::isRunning() const
{
    if (!m_state->launched || m_state->reaped || m_state->pid < 0)
        return false;
    // Looks without reaping: the reader reaps once the pipe is closed.
    siginfo_t info{};
    if (waitid(P_PID, m_state->pid, &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return false;
    return info.si_pid == 0;
}

void Job::stop()
{
    m_state->stopped = true;
    if (!isRunning())
        return;
    QList<qint64> toVisit{m_state->pid.load()};
    QList<qint64> visited;
    while (!toVisit.isEmpty()) {
        const qint64 id = toVisit.takeLast();
        visited.append(id);
        const CaptureResult children = Shell::capture({"pgrep", "-P", QString::number(id)});
        for (const QString& piece : children.output.split('\n', Qt::SkipEmptyParts)) {
            bool ok = false;
            const int child = piece.toInt(&ok);
            if (ok)
                toVisit.append(child);
        }
    }
    for (qsizetype i = visited.size() - 1; i >= 0; --i)
        ::kill(static_cast<pid_t>(visited[i]), SIGTERM);
}

bool Job::stopped() const
{
    return m_state->stopped;
}

qint64 Job::processId() const
{
    return m_state->pid;
}
