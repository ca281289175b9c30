#include "Shell/Job.h"

#include "Shell/LineHandoff.h"
#include "Shell/ProcessEnding.h"
#include "Shell/ProcessTable.h"
#include "Shell/Shell.h"
#include "Shell/Spawn.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QUuid>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <unistd.h>

namespace {

constexpr size_t readChunk = 65536;

// After the kill: how many sweeps may still find something, and after how many sweeps that find
// nothing a pipe still held (by a process nothing tells from a stranger) is given up on. Then the
// job ends whatever is left, so that it always ends.
constexpr int killSweeps = 40;
constexpr int sweepsBeforeGivingUpThePipe = 5;
constexpr std::chrono::milliseconds sweep{ProcessEnding::sweepMilliseconds};

// The variable that marks every process of a job, inherited even by those that leave its tree
// and its process group.
constexpr char markName[] = "GALVORIN_JOB";

}  // namespace

struct Job::State {
    std::atomic<pid_t> pid{-1};
    std::atomic<bool> launched{false};
    std::atomic<bool> stopped{false};
    std::atomic<bool> forcing{false};  // the ending after a Stop is on its way
    std::atomic<bool> ended{false};    // the end is on its way to the caller
    QByteArray mark;                   // "GALVORIN_JOB=<unique>", fixed before launch

    // Guards the fields below. Held while bash's group is signalled and while bash is reaped: an
    // unreaped bash keeps its pid and its group's id from being given out again, so no signal to
    // them can reach a stranger. Never held across a wait or a read of the process table.
    std::mutex endMutex;
    std::condition_variable endChanged;
    bool reaped = false;   // bash has ended and is reaped
    bool settled = false;  // after a Stop: nothing of the job is known to live, or the kill gave up

    int wake[2] = {-1, -1};  // a byte here makes the reader give up on the pipe

    ~State()
    {
        for (const int fd : wake) {
            if (fd >= 0)
                close(fd);
        }
    }
};

namespace {

// Hands the batches over on `context`'s thread. The notifier is the job's own rather than a child of
// the context, which may be destroyed while the script runs: its batches are then taken and dropped,
// so that the reader never waits for nobody. The notifier goes with the batch that holds the end, or
// with the application when the program ends first.
void deliverTo(QObject* context, const std::shared_ptr<LineHandoff>& handoff, Job::LinesHandler onLines,
               Job::EndHandler onEnd)
{
    auto* notifier = new QSocketNotifier(handoff->wakeDescriptor(), QSocketNotifier::Read);
    notifier->moveToThread(context->thread());
    if (QCoreApplication* application = QCoreApplication::instance();
        application && application->thread() == context->thread())
        notifier->setParent(application);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [notifier, handoff, onLines = std::move(onLines), onEnd = std::move(onEnd),
                      receiver = QPointer<QObject>(context)] {
                         const LineHandoff::Batch batch = handoff->take();
                         if (receiver && !batch.lines.isEmpty())
                             onLines(batch.lines);
                         if (!batch.end)
                             return;
                         notifier->setEnabled(false);
                         if (receiver)
                             onEnd(*batch.end);
                         notifier->deleteLater();
                     });
}

int reap(Job::State& state, pid_t pid);

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// Where bytes can be cut without changing their text: the end of their last whole character, looked
// for among the last four places, or 0. A character cut in two reads as broken bytes, and how a
// broken sequence reads may hang on the bytes after it, so no cut falls inside either.
qsizetype lastCharacterEnd(QByteArrayView bytes)
{
    for (qsizetype end = bytes.size(); end > 0 && end + 3 >= bytes.size(); --end) {
        qsizetype start = end - 1;
        while (start > 0 && end - start < 4 && isContinuation(bytes[start]))
            --start;
        const QByteArrayView character = bytes.sliced(start, end - start);
        // A byte order mark does not come back from the decoder; it is taken for a cut sequence.
        if (!isContinuation(character.front()) && QString::fromUtf8(character).toUtf8() == character)
            return end;
    }
    return 0;
}

}  // namespace

LineSplitter::LineSplitter(qsizetype decodeThreshold, bool inPieces)
    : m_decodeThreshold(std::max<qsizetype>(1, decodeThreshold)), m_inPieces(inPieces)
{
}

void LineSplitter::decodeUnfinished()
{
    const qsizetype end = lastCharacterEnd(QByteArrayView(m_buffer.constData(), m_scanned));
    if (end == 0)
        return;
    const QByteArrayView piece(m_buffer.constData(), end);
    if (m_decoded)
        m_text += m_rest.decode(piece);
    else
        m_text = QString::fromUtf8(piece);
    m_decoded = true;
    m_buffer.remove(0, end);
    m_scanned -= end;
}

QString LineSplitter::takeUnfinished(QByteArrayView rest)
{
    m_text += m_rest.decode(rest);
    m_decoded = false;
    return std::exchange(m_text, QString());
}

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
        if (start == 0 && m_decoded)
            out.append({takeUnfinished(QByteArrayView(data, i)), progress});
        else if (i > start)
            out.append({QString::fromUtf8(data + start, i - start), progress});
        if (crlf)
            ++i;
        start = i + 1;
    }
    m_scannedBytes += std::min(i + 1, size) - m_scanned;
    m_buffer.remove(0, start);
    m_scanned = i - start;
    if (m_scanned >= m_decodeThreshold) {
        decodeUnfinished();
        if (m_inPieces && !m_text.isEmpty())
            out.append({std::exchange(m_text, QString()), false, true});
    }
}

void LineSplitter::finish(QList<OutputLine>& out)
{
    // Only a carriage return that waits for its next byte can be left; at the end it is a lone one.
    const bool progress = m_buffer.endsWith('\r');
    const qsizetype length = m_buffer.size() - (progress ? 1 : 0);
    if (m_decoded)
        out.append({takeUnfinished(QByteArrayView(m_buffer.constData(), length)), progress});
    else if (length > 0)
        out.append({QString::fromUtf8(m_buffer.constData(), length), progress});
    m_buffer.clear();
    m_scanned = 0;
}

Job::Job() : m_state(std::make_shared<State>()) {}

Job::~Job() = default;

QByteArray Job::mark() const
{
    return m_state->mark;
}

bool Job::isMark(QByteArrayView text)
{
    const QByteArrayView name(markName);
    if (text.size() != name.size() + 1 + 36 || !text.startsWith(name) || text[name.size()] != '=')
        return false;
    const QByteArrayView value = text.sliced(name.size() + 1);
    const QUuid uuid = QUuid::fromString(QLatin1String(value.data(), value.size()));
    return !uuid.isNull() && uuid.toByteArray(QUuid::WithoutBraces) == value;
}

void Job::run(const QString& script, const QString& folder, QObject* context, LinesHandler onLines,
              EndHandler onEnd)
{
    run(script, {}, {}, folder, context, std::move(onLines), std::move(onEnd));
}

void Job::run(const QString& script, const QStringList& arguments,
              const QList<std::pair<QString, QString>>& extra, const QString& folder, QObject* context,
              LinesHandler onLines, EndHandler onEnd)
{
    if (m_state->launched.exchange(true))
        return;
    m_state->mark = QByteArray(markName) + '=' + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    QProcessEnvironment environment = Shell::environment();
    for (const auto& [name, value] : extra)
        environment.insert(name, value);
    environment.insert(markName, QString::fromLatin1(m_state->mark.mid(sizeof markName)));
    auto state = m_state;
    auto handoff = std::make_shared<LineHandoff>();
    if (!handoff->open()) {
        // Nothing can wake the context's thread from another: the failure goes through its queue.
        m_state->ended = true;
        const QList<OutputLine> line{{"could not start bash: " + QString::fromLocal8Bit(std::strerror(errno)), false}};
        QMetaObject::invokeMethod(
            context, [onLines, onEnd, line] { onLines(line); onEnd(-1); }, Qt::QueuedConnection);
        return;
    }
    deliverTo(context, handoff, onLines, onEnd);
    SpawnedProcess process;
    if (!makeCloseOnExecPipe(state->wake))
        process.error = QString::fromLocal8Bit(std::strerror(errno));
    else
        process = spawnWithPipe("/bin/bash", QStringList{"-c", script} + arguments, environment, folder, true, true);
    if (process.pid < 0) {
        m_state->ended = true;
        handoff->append({{"could not start bash: " + process.error, false}});
        handoff->finish(-1);
        return;
    }
    m_state->pid = process.pid;

    std::thread([state, handoff, fd = process.readFd, pid = process.pid] {
        LineSplitter splitter(qsizetype(1) << 20, true);
        QByteArray chunk;
        for (;;) {
            pollfd ends[2] = {{fd, POLLIN, 0}, {state->wake[0], POLLIN, 0}};
            if (poll(ends, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            if (ends[1].revents != 0)
                break;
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
                handoff->append(std::move(lines));
        }
        close(fd);
        QList<OutputLine> rest;
        splitter.finish(rest);
        if (!rest.isEmpty())
            handoff->append(std::move(rest));
        const int status = reap(*state, pid);
        // A stopped run ends only when nothing of it lives, so that nothing runs beside the next.
        if (state->stopped) {
            std::unique_lock lock(state->endMutex);
            state->endChanged.wait(lock, [&state] { return state->settled; });
        }
        state->ended = true;
        handoff->finish(status);
    }).detach();
}

bool Job::isRunning() const
{
    return m_state->launched && !m_state->ended;
}

namespace {

// Bash's status once it has ended. It is reaped only with the lock held and never waited for with it
// held: a stopped bash (a Mac's waitid reports those too) must not hold up a Stop.
int reap(Job::State& state, pid_t pid)
{
    for (;;) {
        siginfo_t info{};
        if (waitid(P_PID, pid, &info, WEXITED | WNOWAIT) != 0) {
            if (errno == EINTR)
                continue;
            std::lock_guard lock(state.endMutex);
            state.reaped = true;
            return waitForExit(pid);
        }
        if (info.si_code == CLD_EXITED || info.si_code == CLD_KILLED || info.si_code == CLD_DUMPED) {
            int status = -1;
            {
                std::lock_guard lock(state.endMutex);
                status = waitForExit(pid);
                state.reaped = true;
            }
            state.endChanged.notify_all();
            return status;
        }
        std::this_thread::sleep_for(sweep);
    }
}

// SIGCONT to bash's group, then SIGTERM. Continued first, since bash can end the moment it has the
// SIGTERM, and a group left with a stopped member is then sent SIGHUP by the system, which ends that
// member without its clean-up.
void terminateGroup(Job::State& state)
{
    std::lock_guard lock(state.endMutex);
    if (!state.reaped) {
        ::kill(-state.pid, SIGCONT);
        ::kill(-state.pid, SIGTERM);
    }
}

// Runs once per job from its first Stop, off the GUI thread: a signal to a large group costs the
// sender a while. Bash's group first; then the first read of the table finds what left the group
// (other groups, the marked) for the same. What has not ended by the kill delay is killed, each
// sweep from one read of the table.
void force(const std::shared_ptr<Job::State>& state)
{
    const pid_t bash = state->pid;
    terminateGroup(*state);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ProcessEnding::killDelayMilliseconds);
    bool first = true;
    for (;;) {
        const QList<ProcessEntry> left = ProcessTable::read(state->mark).ofJob(bash);
        std::unique_lock lock(state->endMutex);
        if (first) {
            // Not to the group's members again: a clean-up the script runs on SIGTERM is left alone.
            for (const ProcessEntry& process : left) {
                if (process.group != bash)
                    ProcessEnding::terminate(process.pid);
            }
            first = false;
        }
        if (left.isEmpty() && state->reaped) {
            state->settled = true;
            lock.unlock();
            state->endChanged.notify_all();
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        state->endChanged.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now() + sweep));
    }
    int emptySweeps = 0;
    for (int round = 0; round < killSweeps; ++round) {
        const QList<ProcessEntry> left = ProcessTable::read(state->mark).ofJob(bash);
        std::unique_lock lock(state->endMutex);
        if (!state->reaped)
            ::kill(-bash, SIGKILL);
        for (const ProcessEntry& process : left)
            ::kill(static_cast<pid_t>(process.pid), SIGKILL);
        if (left.isEmpty() && state->reaped)
            break;
        // Everything found is gone, yet bash is not reaped: the pipe is held by what nothing finds.
        if (left.isEmpty() && ++emptySweeps == sweepsBeforeGivingUpThePipe) {
            const char byte = 0;
            [[maybe_unused]] const ssize_t written = write(state->wake[1], &byte, 1);
        }
        state->endChanged.wait_for(lock, sweep);
    }
    {
        std::lock_guard lock(state->endMutex);
        state->settled = true;
    }
    state->endChanged.notify_all();
    // The reader may still wait for the pipe (the program is quitting and nobody takes its lines).
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(state->wake[1], &byte, 1);
}

}  // namespace

void Job::stop()
{
    m_state->stopped = true;
    if (!isRunning())
        return;
    // Every Stop signals the group again; only the first escalates. None of it on this thread.
    if (m_state->forcing.exchange(true))
        ProcessEnding::inBackground([state = m_state] { terminateGroup(*state); });
    else
        ProcessEnding::inBackground([state = m_state] { force(state); });
}

bool Job::stopped() const
{
    return m_state->stopped;
}

qint64 Job::processId() const
{
    return m_state->pid;
}
