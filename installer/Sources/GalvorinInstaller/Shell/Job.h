#pragma once

#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringDecoder>
#include <functional>
#include <memory>
#include <utility>

struct OutputLine {
    QString text;
    bool progress = false;   // the script ended it with a lone carriage return
    bool continues = false;  // a piece of a long line, whose next piece comes next; not its end
};

// One bash script run as a child process. Output (stdout and stderr merged) is read on a thread of
// the job's own, cut into lines and handed to `context`'s thread in output order; the end is handed
// over after the last line, and nothing reaches a context that has been destroyed meanwhile. A line
// longer than the splitter's threshold comes in pieces, so that no line is ever held whole. The pipe
// is read to its end, so a process that outlives bash is still heard. Bash leads a process group of
// its own, and every process of the job carries a mark in its environment (GALVORIN_JOB), so that a
// Stop reaches also those that have left the tree.
class Job {
public:
    using LinesHandler = std::function<void(const QList<OutputLine>& lines)>;
    using EndHandler = std::function<void(int status)>;

    Job();
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // Runs at most once per job; called on `context`'s thread. Status: the exit code, the signal number for a bash ended by a
    // signal, -1 (after the line "could not start bash: …") when bash cannot start.
    void run(const QString& script, const QString& folder, QObject* context, LinesHandler onLines,
             EndHandler onEnd);
    // As above; `arguments` are $0 and the positional parameters, and `environment` is added to
    // what every child sees, so that no value need be spliced into the script.
    void run(const QString& script, const QStringList& arguments,
             const QList<std::pair<QString, QString>>& environment, const QString& folder, QObject* context,
             LinesHandler onLines, EndHandler onEnd);

    // Sends SIGTERM and SIGCONT to bash's process group, and then the same to the processes of the
    // tree that left the group and to every other process that carries the job's mark, all off the
    // calling thread. What has not ended 5 seconds after the first Stop is killed; a pipe still held
    // after that is given up on, so the job always ends. A stopped job ends only once nothing of it
    // is known to live. Returns without waiting; may be called again, at any time.
    void stop();
    bool stopped() const;
    // From the launch until the end is on its way: the pipe is closed, bash is reaped and, after a
    // Stop, nothing of the job is known to live.
    bool isRunning() const;
    // Bash's, which is also the id of the job's process group.
    qint64 processId() const;
    // "NAME=value" in the environment of every process of this job, set when it runs.
    QByteArray mark() const;
    // Whether `text` has the exact form of a job's mark: the job's variable and a UUID. Anything else
    // read from outside could name the user's unrelated processes (HOME=…).
    static bool isMark(QByteArrayView text);

    struct State;

private:
    std::shared_ptr<State> m_state;
};

// Splits bytes into lines; keeps an unfinished line for the next chunk, and a carriage return at the
// end of a chunk until the byte after it tells a CR LF from a lone CR. Once an unfinished line's
// bytes pass the threshold they are turned into text, up to the end of their last whole character,
// so that a long line is never held as bytes and as text at once; its text is the same as if it were
// decoded whole. `inPieces` hands that text out at once as a piece that `continues`, whole
// characters each, rather than holding it until the line's end: the line's last piece ends it (and
// may be empty).
class LineSplitter {
public:
    explicit LineSplitter(qsizetype decodeThreshold = qsizetype(1) << 20, bool inPieces = false);

    void feed(const QByteArray& bytes, QList<OutputLine>& out);
    void finish(QList<OutputLine>& out);

    // Bytes looked at so far in search of line ends, for tests of the splitter's cost.
    qint64 scannedBytes() const { return m_scannedBytes; }

private:
    void decodeUnfinished();
    QString takeUnfinished(QByteArrayView rest);

    QByteArray m_buffer;
    qsizetype m_scanned = 0;  // bytes at the start of m_buffer known to hold no line end
    qint64 m_scannedBytes = 0;
    qsizetype m_decodeThreshold;
    bool m_inPieces;
    QString m_text;  // the start of the unfinished line, when some of it is decoded
    bool m_decoded = false;
    // For the pieces after a line's first: a byte order mark is dropped only at the start of a line.
    QStringDecoder m_rest{QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
};
