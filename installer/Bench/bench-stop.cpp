// How long Stop holds the calling thread and how long the script's processes take to end, for a script
// shaped like `make -jN` with a compiler under a shell in every lane: N lanes of bash -> bash -> sleep.
//
//   bench-stop [N] [--trap]     N lanes (200 by default); --trap makes every process ignore SIGTERM
//
// Prints gui-blocked-ms: (the time stop() held this thread), ended-ms: (from Stop to the job's end)
// and left: (processes of the job still running after its end).

#include "Shell/Job.h"
#include "Shell/ProcessTable.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <optional>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    int lanes = 200;
    bool ignoreTerm = false;
    for (const QString& argument : application.arguments().mid(1)) {
        if (argument == "--trap")
            ignoreTerm = true;
        else
            lanes = qMax(1, argument.toInt());
    }
    const QString script = QStringLiteral("%1for i in $(seq %2); do bash -c 'bash -c \"echo up; sleep 1000; :\"; :' & done; wait\n")
                               .arg(ignoreTerm ? "trap '' TERM\n" : "")
                               .arg(lanes);
    QTemporaryDir folder;
    Job job;
    int up = 0;
    std::optional<int> status;
    QElapsedTimer sinceStop;
    qint64 endedMs = -1;
    job.run(
        script, folder.path(), &application,
        [&up](const QList<OutputLine>& lines) {
            for (const OutputLine& line : lines)
                up += line.text == "up";
        },
        [&](int code) {
            status = code;
            endedMs = sinceStop.isValid() ? sinceStop.elapsed() : -1;
        });
    QDeadlineTimer ready(60000);
    while (up < lanes && !status && !ready.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (up < lanes) {
        std::fprintf(stderr, "only %d of %d lanes started\n", up, lanes);
        job.stop();
        return 1;
    }
    // Every sleep has been started; let the lanes settle under their shells.
    QThread::msleep(200);

    QElapsedTimer held;
    sinceStop.start();
    held.start();
    job.stop();
    const qint64 blockedMs = held.elapsed();

    QDeadlineTimer limit(60000);
    while (!status && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const qsizetype left = ProcessTable::read(job.mark()).ofJob(job.processId()).size();

    std::printf("lanes: %d%s\n", lanes, ignoreTerm ? " (ignoring SIGTERM)" : "");
    std::printf("gui-blocked-ms: %lld\n", static_cast<long long>(blockedMs));
    std::printf("ended-ms: %lld\n", static_cast<long long>(status ? endedMs : -1));
    std::printf("left: %lld\n", static_cast<long long>(left));
    return status ? 0 : 1;
}
