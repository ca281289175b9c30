#include "Checks/Removal.h"

#include "Checks/CodeFolder.h"
#include "Checks/FileLocation.h"
#include "Checks/GitQuery.h"
#include "Checks/Product.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fts.h>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace {

using Removal::Kept;

// What the install itself makes in the code folder (the environment, the game's link, the converted
// sources, the build with its stamp and app, the bundling's log): never the user's, whether or not
// the port's .gitignore names it. Finder's .DS_Store comes in any folder the user opens.
const QStringList installOutputs{".venv", "orig.bin", "gen2", "build", "logs"};

QStringList excludedFromStatus(bool installOutputsToo)
{
    QStringList pathspecs{QStringLiteral("."), QStringLiteral(":(exclude,glob)**/.DS_Store")};
    if (installOutputsToo) {
        for (const QString& output : installOutputs)
            pathspecs << QStringLiteral(":(exclude,top,literal)") + output;
    }
    return pathspecs;
}

// A status listing every untracked file by name can be long; a folder the user filled floods it and
// is then kept, unexamined.
constexpr qsizetype statusBound = 1 << 20;

struct Verdict {
    Kept kept = Kept::no;
    QString detail;
};

QString failure(const QString& what, const CommandResult& result)
{
    if (result.status == -1)
        return what + QStringLiteral(" did not finish: ") + lastLine(result.output);
    return what + QStringLiteral(" failed (status %1): ").arg(result.status) + lastLine(result.output);
}

// The submodules that `folder`'s .gitmodules names, by their paths inside it; the index could be
// long, this file is a few lines. A path that would lead outside is not the repository's.
std::optional<QStringList> submodules(const GitQuery& git)
{
    const CommandResult listed =
        git.run({"config", "-z", "--file", ".gitmodules", "--get-regexp", "^submodule\\..*\\.path$"});
    // 1: no .gitmodules, or no path in it.
    if (listed.status == 1)
        return QStringList{};
    if (listed.status != 0)
        return std::nullopt;
    QStringList paths;
    for (const QString& entry : listed.output.split(QChar(0), Qt::SkipEmptyParts)) {
        // "KEY\nVALUE"
        const QString path = entry.section('\n', 1, -1);
        if (path.isEmpty() || path.startsWith('/') || path.split('/').contains(QStringLiteral("..")))
            return std::nullopt;
        paths << path;
    }
    return paths;
}

// Work of the user's own in one repository and, beneath it, in its checked-out submodules.
Verdict ownWork(const QString& folder, const CheckLimits& limits, bool top, int depth)
{
    const GitQuery git(folder, limits, statusBound);
    // A submodule checked out at another commit than the one recorded counts as a change; what
    // is inside it is looked at below, with its own ignore rules.
    QStringList status{"status", "--porcelain=v1", "-z", "--untracked-files=all", "--ignore-submodules=dirty", "--"};
    const CommandResult changes = git.run(status + excludedFromStatus(top));
    if (changes.status != 0)
        return {Kept::couldNotLook, failure(QStringLiteral("git status in ") + folder, changes)};
    const QStringList entries = changes.output.split(QChar(0), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString& entry = entries[i];
        // A rename or copy names its source in the next field.
        if (entry.startsWith('R') || entry.startsWith('C'))
            ++i;
        // A tracked file that is only gone holds nothing that git cannot give back.
        static const QString deletedOnly = QStringLiteral(" D");
        if (entry.size() > 3 && deletedOnly.contains(entry[0]) && deletedOnly.contains(entry[1]))
            continue;
        return {Kept::ownChanges, QStringLiteral("%1 has changes of its own: %2").arg(folder, entry)};
    }
    const CommandResult stash = git.run({"rev-parse", "--quiet", "--verify", "refs/stash"});
    if (stash.status == 0)
        return {Kept::ownChanges, QStringLiteral("%1 has stashed changes").arg(folder)};
    if (stash.status == -1)
        return {Kept::couldNotLook, failure(QStringLiteral("git rev-parse in ") + folder, stash)};

    // Every commit that HEAD or a local branch reaches and no remote-tracking branch does.
    const CommandResult commits = git.run({"rev-list", "--max-count=1", "HEAD", "--branches", "--not", "--remotes"});
    if (commits.status != 0)
        return {Kept::couldNotLook, failure(QStringLiteral("git rev-list in ") + folder, commits)};
    if (!commits.output.trimmed().isEmpty())
        return {Kept::ownCommits, QStringLiteral("%1 has commits on no remote branch: %2")
                                      .arg(folder, commits.output.trimmed().left(7))};

    const std::optional<QStringList> inner = submodules(git);
    if (!inner)
        return {Kept::couldNotLook, QStringLiteral("the submodules of %1 could not be read").arg(folder)};
    for (const QString& path : *inner) {
        const QString submodule = FileLocation::appending(folder, path);
        if (!FileLocation::exists(FileLocation::appending(submodule, ".git")))
            continue;  // not checked out: nothing of the user's can be in it
        if (depth >= 4)
            return {Kept::couldNotLook, QStringLiteral("submodules nested too deep in ") + folder};
        const Verdict verdict = ownWork(submodule, limits, false, depth + 1);
        if (verdict.kept != Kept::no)
            return verdict;
    }
    return {};
}

Verdict codeFolderVerdict(const QString& codeDir, const QString& portURL, const CheckLimits& limits)
{
    // Moving a link to the Trash would leave the checkout and its build where they are.
    if (QFileInfo(codeDir).isSymLink())
        return {Kept::notThePortsCheckout, QStringLiteral("the code folder is a link")};
    if (!isPortCheckout(codeDir, portURL))
        return {Kept::notThePortsCheckout, QStringLiteral("the code folder is not a checkout of the port")};
    // git would otherwise answer for a repository in a folder above.
    if (!FileLocation::exists(FileLocation::appending(codeDir, ".git")))
        return {Kept::couldNotLook, QStringLiteral("the code folder holds no git repository of its own")};
    return ownWork(codeDir, limits, true, 0);
}

bool isInside(const QString& path, const QString& folder)
{
    const QString inner = QFileInfo(path).canonicalFilePath();
    const QString outer = QFileInfo(folder).canonicalFilePath();
    return !inner.isEmpty() && !outer.isEmpty() && inner.startsWith(outer + '/');
}

}  // namespace

namespace Removal {

bool isInstalledApp(const QString& path)
{
    const QFileInfo app(QDir::cleanPath(path));
    if (app.fileName() != Product::appBundleName || app.isSymLink() || !app.isDir())
        return false;
    const QString contents = FileLocation::appending(path, "Contents");
    return QFileInfo(FileLocation::appending(contents, "Info.plist")).isFile() &&
           QFileInfo(FileLocation::appending(contents, "MacOS")).isDir();
}

std::optional<qint64> allocatedSize(const QString& path, const Cancellation::Token& stop)
{
    QByteArray native = QFile::encodeName(path);
    struct stat top {};
    if (native.isEmpty() || lstat(native.constData(), &top) != 0)
        return std::nullopt;
    char* roots[] = {native.data(), nullptr};
    FTS* walk = fts_open(roots, FTS_PHYSICAL | FTS_NOCHDIR, nullptr);
    if (!walk)
        return std::nullopt;
    qint64 bytes = 0;
    std::set<std::pair<dev_t, ino_t>> linked;
    while (FTSENT* entry = fts_read(walk)) {
        if (stop.stopRequested()) {
            fts_close(walk);
            return std::nullopt;
        }
        switch (entry->fts_info) {
        case FTS_DP:   // a folder again, after its contents
        case FTS_DNR:  // a folder again, once it could not be read: it came as FTS_D first
        case FTS_NS:   // no information to count
        case FTS_ERR:
            continue;
        default:       // files, links, folders
            break;
        }
        const struct stat& info = *entry->fts_statp;
        if (!S_ISDIR(info.st_mode) && info.st_nlink > 1 && !linked.insert({info.st_dev, info.st_ino}).second)
            continue;
        bytes += qint64(info.st_blocks) * 512;
    }
    fts_close(walk);
    return bytes;
}

QList<Item> plan(const QString& appPath, const QString& codeDir, const QString& portURL, const CheckLimits& limits)
{
    QList<Item> items;
    const QFileInfo folder(codeDir);
    const bool hasFolder = !codeDir.isEmpty() && (folder.exists() || folder.isSymLink());
    std::optional<Verdict> verdict;
    if (hasFolder)
        verdict = codeFolderVerdict(codeDir, portURL, limits);

    if (!appPath.isEmpty() && isInstalledApp(appPath) &&
        !(verdict && verdict->kept == Kept::no && isInside(appPath, codeDir)))
        items.append({Kind::app, appPath, allocatedSize(appPath, limits.stop), Kept::no, {}});
    if (verdict) {
        Item item{Kind::codeFolder, codeDir, std::nullopt, verdict->kept, verdict->detail};
        if (verdict->kept == Kept::no)
            item.bytes = allocatedSize(codeDir, limits.stop);
        items.append(item);
    }
    if (limits.stop.stopRequested())
        return {};
    return items;
}

}  // namespace Removal
