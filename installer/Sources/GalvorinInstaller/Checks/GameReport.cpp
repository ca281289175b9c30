#include "Checks/GameReport.h"

#include "Checks/Digest.h"
#include "Checks/FileLocation.h"
#include "Checks/Product.h"
#include "Checks/RegularFile.h"
#include "Checks/SteamLibraries.h"


namespace {

QString candidateBundle(const QString& library)
{
    return FileLocation::appending(FileLocation::appending(library, Product::gameFolderInLibrary),
                                   GameReport::bundleName);
}

// Steam's list names a few libraries in a few hundred bytes.
constexpr qint64 largestLibraryList = 16 << 20;

// Whether something is at `path` with the executable's components appended.
bool holdsExecutable(const QString& path)
{
    return FileLocation::exists(GameReport::executable(path));
}

// The folder of `location` that anything inside a bundle stands for: the innermost one that holds
// the game's executable, since a renamed copy may lie inside another app; failing that (nothing
// there, or a copy gone since), the innermost named as the game's bundle, else the innermost whose
// name ends in ".app". Someone who opened the bundle in Finder drops its executable, or anything
// else in it.
std::optional<QString> enclosingBundle(const QString& location)
{
    const QString prefix = location.startsWith('/') ? QStringLiteral("/") : QString();
    QStringList components = location.split('/', Qt::SkipEmptyParts);
    if (components.isEmpty())
        return std::nullopt;
    components.removeLast();  // the location itself is not inside it
    const auto upTo = [&](qsizetype index) { return prefix + components.mid(0, index + 1).join('/'); };
    for (qsizetype i = components.size() - 1; i >= 0; --i) {
        if (holdsExecutable(upTo(i)))
            return upTo(i);
    }
    for (qsizetype i = components.size() - 1; i >= 0; --i) {
        if (components[i] == GameReport::bundleName)
            return upTo(i);
    }
    for (qsizetype i = components.size() - 1; i >= 0; --i) {
        if (components[i].size() > 4 && components[i].endsWith(QStringLiteral(".app")))
            return upTo(i);
    }
    return std::nullopt;
}

}  // namespace

QString GameReport::executable(const QString& bundle)
{
    return FileLocation::appending(bundle, Product::gameExecutableInBundle);
}

GameReport GameReport::inspect(const QString& bundle, const QString& expectedDigest, Cancellation::Token stop)
{
    GameReport report;
    report.exe = executable(bundle);
    const std::optional<QString> digest = sha256OfFile(report.exe, stop);
    if (!digest) {
        report.unreadable = !stop.stopRequested() && RegularFile::readingDenied(report.exe);
        return report;
    }
    report.found = true;
    report.matches = *digest == expectedDigest;
    return report;
}

QString GameReport::gameApp(const QString& location)
{
    if (FileLocation::lastComponent(location) == bundleName)
        return location;
    if (holdsExecutable(location))
        return location;  // a renamed copy
    const QString inFolder = FileLocation::appending(location, bundleName);
    if (FileLocation::exists(inFolder))
        return inFolder;
    const QString inLibrary = candidateBundle(location);
    if (FileLocation::exists(inLibrary))
        return inLibrary;
    if (const std::optional<QString> bundle = enclosingBundle(location))
        return *bundle;
    return location;
}

QString GameReport::gameAppAmong(const QStringList& locations)
{
    if (locations.isEmpty())
        return {};
    for (const QString& location : locations) {
        const QString bundle = gameApp(location);
        if (holdsExecutable(bundle))
            return bundle;
    }
    return gameApp(locations.first());
}

std::optional<GameSearch> GameReport::searchSteam(const QString& home, const QString& expectedDigest,
                                                          Cancellation::Token stop)
{
    const QString steamFolder = FileLocation::appending(home, "Library/Application Support/Steam");
    const QString listFile = FileLocation::appending(steamFolder, "steamapps/libraryfolders.vdf");

    const QStringList libraries = steamLibraries(steamFolder, RegularFile::read(listFile, largestLibraryList));
    const QString inLibrary =
        FileLocation::appending(FileLocation::appending(Product::gameFolderInLibrary.join('/'), bundleName),
                                Product::gameExecutableInBundle);
    const QList<bool> there = FileLocation::existingWithin(libraries, inLibrary, stop);
    QStringList present;
    for (qsizetype i = 0; i < libraries.size(); ++i) {
        if (there[i])
            present.append(candidateBundle(libraries[i]));
    }
    if (stop.stopRequested() || present.isEmpty())
        return std::nullopt;
    // One copy is the answer whatever it holds; its verification reads it. Of several, the right
    // release wins, else the first, so that the game page can say what is wrong.
    if (present.size() == 1)
        return GameSearch{present.first(), std::nullopt};
    std::optional<GameReport> first;
    for (const QString& bundle : present) {
        const GameReport report = inspect(bundle, expectedDigest, stop);
        if (stop.stopRequested())
            return std::nullopt;
        if (report.matches)
            return GameSearch{bundle, report};
        if (!first)
            first = report;
    }
    return GameSearch{present.first(), first};
}

std::optional<QString> GameReport::findGame(const QString& home, const QString& expectedDigest)
{
    if (const std::optional<GameSearch> search = searchSteam(home, expectedDigest))
        return search->bundle;
    return std::nullopt;
}
