#include "Shell/Job.h"

#include "Shell/Processes.h"
#include "Shell/Shell.h"
#include "Shell/Spawn.h"

#include <QMetaObject>
#include <QPointer>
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

// Batches posted but not yet applied. The reader waits above this many, so that a script that
// writes faster than the GUI thread can take its lines costs bounded memory, and one turn of the
// event loop never has more than a few chunks of lines to apply.
constexpr int maxBatchesInFlight = 4;
constexpr size_t readChunk = 65536;

// What a Stop has not ended by then is killed; what a kill has not let go of the pipe by the end of
// the last sweep is given up on, so that the job always ends.
constexpr std::chrono::seconds killDelay{5};
constexpr std::chrono::milliseconds sweepInterval{250};
constexpr int killSweeps = 8;

// The variable that marks every process of a job, inherited even by those that leave its tree
// and its process group.
constexpr char markName[] = "GALVORIN_JOB";

}  // namespace

struct Job::State {
    std::atomic<pid_t> pid{-1};
    std::atomic<bool> launched{false};
    std::atomic<bool> stopped{false};
    std::atomic<bool> forcing{false};  // the kill after a Stop is on its way
    QByteArray mark;                   // "GALVORIN_JOB=<unique>", fixed before launch

    // Held while signalling by pid or group and while reaping bash: an unreaped bash keeps its pid
    // and its group's id from being reused, so no signal can reach a stranger.
    std::mutex endMutex;
    std::condition_variable endChanged;
    std::atomic<bool> ended{false};  // the pipe is closed and bash is reaped

    int wake[2] = {-1, -1};  // a byte here makes the reader give up on the pipe

    ~State()
    {
        for (const int fd : wake) {
            if (fd >= 0)
                close(fd);
        }
    }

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

LineSplitter::LineSplitter(qsizetype decodeThreshold)
    : m_decodeThreshold(std::max<qsizetype>(1, decodeThreshold))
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
    if (m_scanned >= m_decodeThreshold)
        decodeUnfinished();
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
    const Delivery delivery(state, context);
    SpawnedProcess process;
    if (!makeCloseOnExecPipe(state->wake))
        process.error = QString::fromLocal8Bit(std::strerror(errno));
    else
        process = spawnWithPipe("/bin/bash", QStringList{"-c", script} + arguments, environment, folder, true, true);
    if (process.pid < 0) {
        m_state->ended = true;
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
                delivery.post([onLines, lines] { onLines(lines); });
        }
        close(fd);
        QList<OutputLine> rest;
        splitter.finish(rest);
        if (!rest.isEmpty())
            delivery.post([onLines, rest] { onLines(rest); });
        // Waits for bash to end without reaping it, then reaps it where no signal can be on its way.
        siginfo_t info{};
        while (waitid(P_PID, pid, &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
        }
        int status = 0;
        {
            std::lock_guard lock(state->endMutex);
            status = waitForExit(pid);
            state->ended = true;
        }
        state->endChanged.notify_all();
        delivery.postLast([onEnd, status] { onEnd(status); });
    }).detach();
}

bool Job::isRunning() const
{
    return m_state->launched && !m_state->ended;
}

namespace {

// The identifiers that a pgrep command lists.
QList<qint64> listed(const QStringList& pgrep)
{
    QList<qint64> result;
    for (const QString& piece : Shell::capture(pgrep).output.split('\n', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = piece.toInt(&ok);
        if (ok)
            result.append(id);
    }
    return result;
}

// The script's process tree, every process after its parent.
QList<qint64> treeOf(qint64 root)
{
    QList<qint64> toVisit{root};
    QList<qint64> visited;
    while (!toVisit.isEmpty()) {
        const qint64 id = toVisit.takeLast();
        visited.append(id);
        toVisit += listed({"pgrep", "-P", QString::number(id)});
    }
    return visited;
}

// The tree deepest first, bash last, then the rest of bash's group and what carries the mark
// elsewhere. All are found before the first signal: SIGTERM goes to each process found rather than
// to the group at once, which would also end the commands of a script's own clean-up on SIGTERM.
// Called with endMutex held and bash not reaped.
void signalEverything(const Job::State& state, int signal)
{
    const pid_t bash = state.pid;
    if (bash <= 0)  // kill(-1) would reach every process of the user
        return;
    const QList<qint64> tree = treeOf(bash);
    QList<qint64> others = listed({"pgrep", "-g", QString::number(bash)}) + Processes::marked(state.mark);
    others.removeIf([&tree](qint64 pid) { return tree.contains(pid); });
    for (qsizetype i = tree.size() - 1; i >= 0; --i)
        ::kill(static_cast<pid_t>(tree[i]), signal);
    if (signal == SIGKILL)
        ::kill(-bash, SIGKILL);
    for (const qint64 pid : others)
        ::kill(static_cast<pid_t>(pid), signal);
}

// Ends, by their mark, the processes that outlive a job that has ended.
void killMarked(const QByteArray& mark)
{
    for (int sweep = 0; sweep < killSweeps; ++sweep) {
        const QList<qint64> left = Processes::marked(mark);
        if (left.isEmpty())
            return;
        for (const qint64 pid : left)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        std::this_thread::sleep_for(sweepInterval);
    }
}

// The kills under way. A program that quits right after a Stop (the quit guard does) waits for them
// on its way out, so that what ignored the Stop does not outlive it.
std::mutex forcesMutex;
std::condition_variable forcesChanged;
int forcesUnderWay = 0;
constexpr std::chrono::seconds longestForce{20};

void waitForForces()
{
    std::unique_lock lock(forcesMutex);
    forcesChanged.wait_for(lock, longestForce, [] { return forcesUnderWay == 0; });
}

// Runs once per job from its first Stop.
void force(const std::shared_ptr<Job::State>& state)
{
    const auto deadline = std::chrono::steady_clock::now() + killDelay;
    std::unique_lock lock(state->endMutex);
    if (state->endChanged.wait_until(lock, deadline, [&] { return state->ended.load(); })) {
        lock.unlock();
        // A process that closed its output and ignores SIGTERM outlives the job: it has until the
        // deadline, as the others had.
        while (std::chrono::steady_clock::now() < deadline && !Processes::marked(state->mark).isEmpty())
            std::this_thread::sleep_for(sweepInterval);
        killMarked(state->mark);
        return;
    }
    for (int sweep = 0; sweep < killSweeps && !state->ended; ++sweep) {
        signalEverything(*state, SIGKILL);
        state->endChanged.wait_for(lock, sweepInterval, [&] { return state->ended.load(); });
    }
    if (!state->ended) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = write(state->wake[1], &byte, 1);
        // Bounded: a reader whose lines nobody takes any more (the program is quitting) never ends.
        state->endChanged.wait_for(lock, killDelay, [&] { return state->ended.load(); });
    }
    lock.unlock();
    killMarked(state->mark);
}

}  // namespace

void Job::stop()
{
    m_state->stopped = true;
    if (!isRunning())
        return;
    {
        std::lock_guard lock(m_state->endMutex);
        if (m_state->ended)
            return;
        signalEverything(*m_state, SIGTERM);
    }
    if (m_state->forcing.exchange(true))
        return;
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(waitForForces); });
    {
        std::lock_guard lock(forcesMutex);
        ++forcesUnderWay;
    }
    std::thread([state = m_state] {
        force(state);
        {
            std::lock_guard lock(forcesMutex);
            --forcesUnderWay;
        }
        forcesChanged.notify_all();
    }).detach();
}

bool Job::stopped() const
{
    return m_state->stopped;
}

qint64 Job::processId() const
{
    return m_state->pid;
}
