#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

struct OutputLine {
    QString text;
    bool progress = false;  // the script ended it with a lone carriage return
};

// One bash script run as a child process. Output (stdout and stderr merged) is read on a thread of
// the job's own, cut into lines and handed to `context`'s thread in output order; the end is handed
// over after the last line, and nothing reaches a context that has been destroyed meanwhile. The pipe
// is read to its end, so a process that outlives bash is still heard.
class Job {
public:
    using LinesHandler = std::function<void(const QList<OutputLine>& lines)>;
    using EndHandler = std::function<void(int status)>;

    Job();
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // Runs at most once per job. Status: the exit code, the signal number for a bash ended by a
    // signal, -1 (after the line "could not start bash: …") when bash cannot start.
    void run(const QString& script, const QString& folder, QObject* context, LinesHandler onLines,
             EndHandler onEnd);

    // Sends SIGTERM to the script's whole process tree, deepest processes first, bash last.
    void stop();
    bool stopped() const;
    bool isRunning() const;
    qint64 processId() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

// Splits bytes into lines; keeps an unfinished line for the next chunk, and a carriage return at the
// end of a chunk until the byte after it tells a CR LF from a lone CR.
class LineSplitter {
public:
    void feed(const QByteArray& bytes, QList<OutputLine>& out);
    void finish(QList<OutputLine>& out);

    // Bytes looked at so far in search of line ends, for tests of the splitter's cost.
    qint64 scannedBytes() const { return m_scannedBytes; }

private:
    QByteArray m_buffer;
    qsizetype m_scanned = 0;  // bytes at the start of m_buffer known to hold no line end
    qint64 m_scannedBytes = 0;
};
