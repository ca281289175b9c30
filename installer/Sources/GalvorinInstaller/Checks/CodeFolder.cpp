#include "Checks/CodeFolder.h"

#include "Checks/EnglishText.h"
#include "Checks/FileLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>

namespace {

// The address of the remote "origin" in a repository's config, as git writes it; none when absent.
std::optional<QString> originURL(const QString& folder)
{
    const QString gitFolder = FileLocation::appending(folder, ".git");
    if (!FileLocation::isFolder(gitFolder))
        return std::nullopt;
    QFile config(FileLocation::appending(gitFolder, "config"));
    // A config is a few hundred bytes; a bound keeps a strange file from being read whole.
    if (!config.open(QIODevice::ReadOnly) || config.size() > (1 << 20))
        return std::nullopt;
    bool inOrigin = false;
    for (const QByteArray& raw : config.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inOrigin = line == "[remote \"origin\"]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (inOrigin && equals > 0 && line.left(equals).trimmed().toLower() == "url")
            return QString::fromUtf8(line.mid(equals + 1).trimmed());
    }
    return std::nullopt;
}

// One address written with or without the trailing ".git" or slash that hosting sites take alike.
QString comparableURL(QString url)
{
    while (url.endsWith('/'))
        url.chop(1);
    if (url.endsWith(QLatin1String(".git")))
        url.chop(4);
    return url;
}

}  // namespace

bool isPortCheckout(const QString& folder, const QString& portURL)
{
    if (isCheckout(folder))
        return true;
    const std::optional<QString> origin = portURL.isEmpty() ? std::nullopt : originURL(folder);
    return origin && comparableURL(*origin) == comparableURL(portURL);
}

bool isCheckout(const QString& folder)
{
    for (const QString& mark : Product::checkoutMarks) {
        if (!FileLocation::exists(FileLocation::appending(folder, mark)))
            return false;
    }
    return true;
}

std::optional<QString> enclosingCheckout(const QString& mainBundlePath)
{
    QString folder = FileLocation::removingLastComponent(mainBundlePath);
    while (folder != "/" && !folder.isEmpty()) {
        if (isCheckout(folder))
            return folder;
        folder = FileLocation::removingLastComponent(folder);
    }
    return std::nullopt;
}

namespace {

// The longest name of one file or folder that a Mac's disks (and most others) take.
constexpr qsizetype longestName = 255;
// The longest path the system takes, its last NUL included: 1,024 bytes on a Mac.
constexpr qsizetype longestPath = PATH_MAX;

QString spacesSentence()
{
    return englishText(
        QT_TRANSLATE_NOOP("Installer", "The build can't work in a folder whose path has spaces in it. "
                                       "Choose another folder."));
}

// A ".." after a part that is there and is no folder (a file, or a link to one).
std::optional<QString> stepsBackThroughAFile(const QString& codeDir)
{
    const QStringList names = codeDir.split('/', Qt::SkipEmptyParts);
    QString path;
    for (const QString& name : names) {
        if (name == u".." && !path.isEmpty() && FileLocation::exists(path) && !QFileInfo(path).isDir())
            return englishText(
                QT_TRANSLATE_NOOP("Installer", "Part of this path is a file, not a folder. Choose another folder."));
        path += '/' + name;
    }
    return std::nullopt;
}

// One whole sentence with no path in it, so that the window can show it translated; the page shows
// the folder beside it.
// What of the path's own folders would stop the download later: a relative path, a name too long,
// a part that is a file or a link that leads nowhere (missing, or back to itself), a place where no
// folder can be made.
std::optional<QString> pathProblem(const QString& codeDir)
{
    if (!codeDir.startsWith('/'))
        return englishText(QT_TRANSLATE_NOOP(
            "Installer", "This isn't a whole path to a folder: it must begin with /. Choose the folder again."));
    const QStringList names = codeDir.split('/', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (name.toUtf8().size() > longestName)
            return englishText(QT_TRANSLATE_NOOP(
                "Installer", "A name in this path is longer than the disk allows. Choose a shorter name."));
    }
    QString path;
    QString deepestFolder = QStringLiteral("/");  // the deepest of its folders that exists
    for (qsizetype i = 0; i < names.size(); ++i) {
        path += '/' + names[i];
        const QFileInfo part(path);
        if (part.isSymLink() && !part.exists())
            return englishText(QT_TRANSLATE_NOOP(
                "Installer", "This path goes through a link that leads nowhere. Choose another folder."));
        if (!part.exists())
            break;
        if (!part.isDir()) {
            // The folder itself being a file has its own sentence.
            if (i == names.size() - 1)
                return std::nullopt;
            return englishText(
                QT_TRANSLATE_NOOP("Installer", "Part of this path is a file, not a folder. Choose another folder."));
        }
        if (i < names.size() - 1)
            deepestFolder = path;
    }
    // The download is made beside the folder and moved in: its parent must take new folders.
    if (!QFileInfo(deepestFolder).isWritable())
        return englishText(QT_TRANSLATE_NOOP("Installer", "The installer can't make a folder there. Choose a folder "
                                                          "you can change, such as one in your home folder."));
    return std::nullopt;
}

}  // namespace

std::optional<QString> codeFolderProblem(const QString& codeDir, const QString& volumes, const QString& portURL)
{
    // A relative path would be taken from wherever the program happens to run.
    if (!codeDir.startsWith('/'))
        return pathProblem(codeDir);
    if (codeDir.contains(QChar(0)))
        return englishText(QT_TRANSLATE_NOOP(
            "Installer", "This path has a character that no file name can hold. Choose the folder again."));
    // The system refuses a longer path as a whole, whatever its names.
    if (QFile::encodeName(codeDir).size() >= longestPath)
        return englishText(QT_TRANSLATE_NOOP(
            "Installer", "This path is longer than your Mac allows. Choose a folder with a shorter path."));
    // The system takes "name/.." as it finds it on the disk, which fails when the name is a file or a
    // link to one; the path is cleaned of such parts only after this.
    if (const std::optional<QString> problem = stepsBackThroughAFile(codeDir))
        return problem;
    // What the download uses: the path without a trailing slash or "/.", which would hide a file.
    const QString path = QDir::cleanPath(codeDir);
    // A restored choice on a disk that has since been taken away: nothing of it can be made.
    const QString disks = QDir::cleanPath(volumes) + '/';
    if (path.startsWith(disks)) {
        const QString disk = path.mid(disks.size()).section('/', 0, 0);
        if (!disk.isEmpty() && !FileLocation::exists(disks + disk))
            return englishText(QT_TRANSLATE_NOOP("Installer", "The disk this folder is on isn't connected. "
                                                              "Connect it, or choose another folder."));
    }
    // The tools split their search paths at colons, so even a checkout cannot build there.
    if (codeDir.contains(':'))
        return englishText(
            QT_TRANSLATE_NOOP("Installer", "The build can't work in a folder whose path has a colon in it. "
                                           "Choose another folder."));
    if (isPortCheckout(path, portURL))
        return std::nullopt;
    if (const std::optional<QString> problem = pathProblem(path))
        return problem;
    if (FileLocation::exists(path)) {
        if (!FileLocation::isFolder(path))
            return englishText(QT_TRANSLATE_NOOP("Installer", "There is a file with that name."));
        const QStringList entries =
            QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            if (entry != ".DS_Store")
                return englishText(QT_TRANSLATE_NOOP(
                    "Installer", "This folder has other things in it. Choose an empty folder, or a new one."));
        }
    }
    if (codeDir.contains(' '))
        return spacesSentence();
    // The port's tools split words at tabs and line ends as they do at spaces.
    if (codeDir.contains('\t') || codeDir.contains('\n') || codeDir.contains('\r'))
        return englishText(QT_TRANSLATE_NOOP(
            "Installer",
            "The build can't work in a folder whose path has a tab or a line break in it. Choose another folder."));
    return std::nullopt;
}

std::optional<QString> codeFolderWithoutSpaces(const QString& codeDir, const QString& homeFolder,
                                               const QString& volumes, const QString& portURL)
{
    // A folder of the user's own choice with a space has a way out in sight: choosing another. A
    // home folder with one leaves none, since every folder in it is refused.
    if (!homeFolder.contains(' ') || codeFolderProblem(codeDir, volumes, portURL) != spacesSentence())
        return std::nullopt;
    const QString shared = FileLocation::appending(FileLocation::removingLastComponent(QDir::cleanPath(homeFolder)),
                                                   {QStringLiteral("Shared"), defaultCodeFolderName});
    if (shared.contains(' ') || codeFolderProblem(shared, volumes, portURL))
        return std::nullopt;
    return shared;
}
