#pragma once

// What the benchmark programs share.

#include <sys/resource.h>

#include <QFile>
#include <QString>

// The most memory this process has held so far, in KiB.
inline qint64 peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
#if defined(__APPLE__)
    return usage.ru_maxrss / 1024;  // bytes there
#else
    return usage.ru_maxrss;
#endif
}

// The line feeds in a file, read in pieces; -1 when it cannot be read.
inline qint64 lineFeeds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    qint64 count = 0;
    while (!file.atEnd())
        count += file.read(1 << 20).count('\n');
    return count;
}
