#pragma once

#include "Shell/Cancellation.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

struct CommandResult {
    int status = 0;  // the exit code, the signal's number, or -1: not started, ended, or flooded
    QString output;  // stdout and stderr merged, at most the bound's bytes of it
};

namespace Command {

// How long one short command may take before it is ended.
inline constexpr std::chrono::milliseconds defaultTimeLimit = std::chrono::seconds(15);
// What a short command needs of its output; what comes after is read and dropped.
inline constexpr qsizetype defaultBound = 16 * 1024;

struct Options {
    std::chrono::milliseconds limit = defaultTimeLimit;
    Cancellation::Token stop;  // a request ends the command at once
    qsizetype bound = defaultBound;
    std::optional<QString> folder = std::nullopt;  // none: this program's working folder
};

// Runs a short command through /usr/bin/env in the children's environment, standard input empty, in
// a process group of its own. A command that outlives its limit or is asked to stop has its group
// killed and answers -1, as one that cannot start does (its output then the reason). One that prints
// more than the bound answers -1 too, within its limit and with no more than the bound kept: a
// query that floods is broken, whatever it exits with. Blocks the calling thread.
CommandResult run(const QStringList& arguments, const Options& options = {});

}  // namespace Command
