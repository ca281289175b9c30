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

// The folder of `location` that anything inside a bundle stands for: the outermost one named as the
// game's bundle, else the outermost whose name ends in ".app". Someone who opened the bundle in
// Finder drops its executable, or anything else in it.
std::optional<QString> enclosingBundle(const QString& location)
{
    const QString prefix = location.startsWith('/') ? QStringLiteral("/") : QString();
    QStringList components = location.split('/', Qt::SkipEmptyParts);
    if (components.isEmpty())
        return std::nullopt;
    components.removeLast();  // the location itself is not inside it
    const auto upTo = [&](qsizetype index) { return prefix + components.mid(0, index + 1).join('/'); };
    for (qsizetype i = 0; i < components.size(); ++i) {
        if (components[i] == GameReport::bundleName)
            return upTo(i);
    }
    for (qsizetype i = 0; i < components.size(); ++i) {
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
    const std::optional<QString> digest = sha256OfFile(report.exe, std::move(stop));
    if (!digest)
        return report;
    report.found = true;
    report.matches = *digest == expectedDigest;
    return report;
}

QString GameReport::gameApp(const QString& location)
{
    if (FileLocation::lastComponent(location) == bundleName)
        return location;
    if (const std::optional<QString> bundle = enclosingBundle(location))
        return *bundle;
    const QString inFolder = FileLocation::appending(location, bundleName);
    if (FileLocation::exists(inFolder))
        return inFolder;
    const QString inLibrary = candidateBundle(location);
    if (FileLocation::exists(inLibrary))
        return inLibrary;
    return location;
}

std::optional<QString> GameReport::findGame(const QString& home, const QString& expectedDigest)
{
    const QString steamFolder = FileLocation::appending(home, "Library/Application Support/Steam");
    const QString listFile = FileLocation::appending(steamFolder, "steamapps/libraryfolders.vdf");

    QStringList present;
    for (const QString& library : steamLibraries(steamFolder, RegularFile::read(listFile, largestLibraryList))) {
        const QString bundle = candidateBundle(library);
        if (FileLocation::exists(executable(bundle)))
            present.append(bundle);
    }
    // The right release wins; otherwise the first copy, so that the game page can say what is wrong.
    for (const QString& bundle : present) {
        if (inspect(bundle, expectedDigest).matches)
            return bundle;
    }
    if (present.isEmpty())
        return std::nullopt;
    return present.first();
}
