#pragma once

#include "Shell/Shell.h"

#include <QStringList>
#include <chrono>
#include "Shell/Cancellation.h"

// How long one probe of the system may take before it is ended.
inline constexpr std::chrono::milliseconds probeTimeLimit = std::chrono::seconds(15);

struct ProbeOptions {
    std::chrono::milliseconds limit = probeTimeLimit;
    Cancellation::Token stop;  // a request ends the probe at once
};

// Runs a short command through /usr/bin/env in the children's environment, stdout and stderr merged,
// standard input empty, in a process group of its own. When it has not ended within the limit, or a
// stop is requested, the group is killed: a developer tools query that waits on the system must not
// hold a thread for ever. A command that is killed or cannot start answers -1, a failed probe.
CaptureResult probe(const QStringList& arguments, const ProbeOptions& options = {});
