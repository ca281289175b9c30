#pragma once

#include "Shell/Command.h"
#include "Shell/ProcessTable.h"
#include "Shell/Shell.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <optional>

namespace TestFolders {

QString fixtures();  // installer/Tests/Fixtures

void writeFile(const QString& path, const QByteArray& bytes);
void makeExecutable(const QString& path, const QByteArray& script);
QByteArray readFile(const QString& path);

// Spins the event loop until `condition` holds or `milliseconds` pass; answers whether it held.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 30000);

// Runs a command of a test's own to its end (a long limit, a large bound), stdout and stderr merged.
CommandResult run(const QStringList& arguments, const std::optional<QString>& folder = std::nullopt);

// Makes the sample port's git repositories in `folder`; the port is `folder`/port.
CommandResult makeSamplePort(const QString& folder);

// Makes `home` the home of the tools the install runs: git and pip read nothing of the real user's
// (git only this home's config, with `moreGitConfig` after the standard lines; pip only the port's
// own wheels).
void isolateTools(const QString& home, const QByteArray& moreGitConfig = {});

// A python3 program that runs its arguments as a command in a session (and process group) of its
// own, as the setsid command would; a Mac has python3 but no setsid.
inline constexpr char inNewSession[] = "import os, sys; os.setsid(); os.execvp(sys.argv[1], sys.argv[1:])";

// Tests read processes as the installer does, through its table, never through `ps` or `pgrep`,
// whose options and output differ between a Mac and Linux.
// The process as the table lists it now, if it is listed; this process never is.
std::optional<ProcessEntry> process(qint64 pid);
// Whether the process runs; one that has ended and waits for its parent to look no longer does.
bool processRuns(qint64 pid);
// The live processes whose parent is `pid`.
QList<qint64> childrenOf(qint64 pid);
// The name of the program the process runs ("sleep"), empty once it is gone.
QByteArray processName(qint64 pid);

}  // namespace TestFolders
