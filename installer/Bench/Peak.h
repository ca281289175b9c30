#pragma once

#include <sys/resource.h>

#include <QtGlobal>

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
