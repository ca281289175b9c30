#include "Checks/PortUpdate.h"

#include "Checks/FileLocation.h"
#include "Checks/GitQuery.h"

#include <QRegularExpression>

namespace {

using PortUpdate::Answer;
using PortUpdate::Result;

Answer couldNotCheck(const QString& why)
{
    return {Result::couldNotCheck, why};
}

QString failure(const QString& what, const CommandResult& result)
{
    if (result.status == -1)
        return what + QStringLiteral(" did not finish: ") + lastLine(result.output);
    return what + QStringLiteral(" failed (status %1): ").arg(result.status) + lastLine(result.output);
}

// The commit of refs/heads/main in ls-remote's lines; other lines are git's warnings.
QString mainCommit(const QString& output)
{
    // One per call: the check runs on the pool's threads, several at once.
    const QRegularExpression line(QStringLiteral("^([0-9a-f]{40}|[0-9a-f]{64})\trefs/heads/main$"),
                                  QRegularExpression::MultilineOption);
    return line.match(output).captured(1);
}

}  // namespace

namespace PortUpdate {

Answer check(const QString& codeDir, const CheckLimits& limits)
{
    // git would otherwise find a repository in a folder above and answer for that one.
    if (!FileLocation::exists(FileLocation::appending(codeDir, ".git")))
        return couldNotCheck(QStringLiteral("the code folder holds no git repository of its own"));
    const GitQuery git(codeDir, limits);
    const CommandResult head = git.run({"rev-parse", "--verify", "--quiet", "HEAD^{commit}"});
    if (head.status != 0)
        return couldNotCheck(failure(QStringLiteral("reading the checkout's HEAD"), head));

    const CommandResult remote = git.run({"ls-remote", "--exit-code", "origin", "refs/heads/main"});
    // --exit-code answers 2 for a remote that has no such branch.
    if (remote.status == 2)
        return couldNotCheck(QStringLiteral("origin has no branch main"));
    if (remote.status != 0)
        return couldNotCheck(failure(QStringLiteral("asking origin for main"), remote));
    const QString upstream = mainCommit(remote.output);
    if (upstream.isEmpty())
        return couldNotCheck(QStringLiteral("origin's answer names no commit for main: ") + lastLine(remote.output));

    const QString shortName = upstream.left(7);
    const CommandResult present = git.run({"cat-file", "-e", upstream + "^{commit}"});
    if (present.status == -1)
        return couldNotCheck(failure(QStringLiteral("looking for origin's main here"), present));
    if (present.status != 0)
        return {Result::updateAvailable, QStringLiteral("origin's main (%1) is not in the checkout").arg(shortName)};
    const CommandResult ancestor = git.run({"merge-base", "--is-ancestor", upstream, "HEAD"});
    if (ancestor.status == 0)
        return {Result::upToDate, QStringLiteral("origin's main (%1) is in the checkout's history").arg(shortName)};
    if (ancestor.status == 1)
        return {Result::updateAvailable,
                QStringLiteral("origin's main (%1) is not in the checkout's history").arg(shortName)};
    return couldNotCheck(failure(QStringLiteral("comparing origin's main with HEAD"), ancestor));
}

}  // namespace PortUpdate
