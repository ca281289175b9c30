#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace Shell {

// The environment of every child process: ours, with the usual tool folders filling gaps
// at the end of PATH and three settings that keep tools quiet and non-interactive.
QProcessEnvironment environment();

// The quoted form of a text inside a bash script: 'it'\''s'.
QString quoted(const QString& text);

}  // namespace Shell
