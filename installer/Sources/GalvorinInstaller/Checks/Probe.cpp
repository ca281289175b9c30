#include "Checks/Probe.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <algorithm>
#include <csignal>
#include <unistd.h>

CaptureResult probe(const QStringList& arguments, const ProbeOptions& options)
{
    QProcess process;
    process.setProcessEnvironment(Shell::environment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    // Its own group, so that what it starts is ended with it.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(QStringLiteral("/usr/bin/env"), arguments);
    if (!process.waitForStarted(-1))
        return {-1, process.errorString()};
    const pid_t group = pid_t(process.processId());

    // In short waits, so that a stop request is seen soon.
    constexpr qint64 slice = 100;
    const QDeadlineTimer deadline(options.limit);
    while (!process.waitForFinished(int(std::min(slice, std::max<qint64>(deadline.remainingTime(), 0))))) {
        if (process.state() == QProcess::NotRunning)
            break;
        if (options.stop.stopRequested() || deadline.hasExpired()) {
            // Not yet reaped, so the group cannot belong to anyone else.
            ::kill(-group, SIGKILL);
            process.waitForFinished(-1);
            return {-1, QString::fromUtf8(process.readAll())};
        }
    }
    const QString output = QString::fromUtf8(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit)
        return {-1, output};
    return {process.exitCode(), output};
}
