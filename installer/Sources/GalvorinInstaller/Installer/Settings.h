#pragma once

#include "Shell/Command.h"

#include <QString>
#include <chrono>

// The program's settings; the defaults are the ones compiled in. Tests and the rehearsal give their own.
struct Settings {
    QString portURL;
    QString gameDigest;  // SHA-256 of the supported executable, 64 lower-case hex digits
    QString homebrewSite;
    // git gives up on a transfer slower than this many bytes a second for this many seconds, so that
    // a server that stops answering fails instead of hanging. Not read from the environment.
    int gitLowSpeedLimit = 1000;
    int gitLowSpeedTime = 60;
    // The log file is set aside as the old one when a run starts with it larger than this; one run
    // writes at most about this much of its output, and counts the lines beyond.
    qint64 logFileSetAsideBytes = 10'000'000;
    qint64 logBytesPerRun = 100'000'000;
    std::chrono::milliseconds probeTimeLimit = Command::defaultTimeLimit;  // each probe of the system check

    static Settings compiled();
};
