#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

struct CaptureResult {
    int status = 0;
    QString output;
};

namespace Shell {

// The environment of every child process: ours, with the usual tool folders filling gaps
// at the end of PATH and three settings that keep tools quiet and non-interactive.
QProcessEnvironment environment();

// Runs a short command through /usr/bin/env to its end; stdout and stderr merged.
// Synchronous; -1 and the launch error when it cannot start.
CaptureResult capture(const QStringList& arguments, const std::optional<QString>& folder = std::nullopt);

// The quoted form of a text inside a bash script: 'it'\''s'.
QString quoted(const QString& text);

}  // namespace Shell
