#include "App/Desktop/DesktopTrash.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names tried for one item before the Trash counts as full of them.
constexpr int namesTried = 1000;

QString because(const QString& path, int error)
{
    return path + ": " + QString::fromLocal8Bit(std::strerror(error));
}

// A folder of the Trash, made when missing. Only a real folder will do: a link there could lead the
// item out of the data folder.
bool haveFolder(const QString& path, QString& error)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        error = because(path, errno);
        return false;
    }
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0) {
        error = because(path, errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        error = path + " is not a folder";
        return false;
    }
    return true;
}

// The n-th name for an item in the Trash: "name", then "name 2.ext", "name 3.ext", …
QString nameFor(const QString& name, int n)
{
    if (n == 1)
        return name;
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0)
        return name + ' ' + QString::number(n);
    return name.left(dot) + ' ' + QString::number(n) + name.mid(dot);
}

bool removeItem(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

// A copy of a tree that keeps links as links and modes as they were.
bool copyTree(const QString& from, const QString& to, QString& error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    struct stat info {};
    if (::lstat(source.constData(), &info) != 0) {
        error = because(from, errno);
        return false;
    }
    if (S_ISLNK(info.st_mode)) {
        char text[4096];
        const ssize_t size = ::readlink(source.constData(), text, sizeof text - 1);
        if (size < 0 || ::symlink(QByteArray(text, size).constData(), target.constData()) != 0) {
            error = because(to, errno);
            return false;
        }
        return true;
    }
    if (S_ISDIR(info.st_mode)) {
        if (::mkdir(target.constData(), 0700) != 0) {
            error = because(to, errno);
            return false;
        }
        const QStringList entries =
            QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            if (!copyTree(from + '/' + entry, to + '/' + entry, error))
                return false;
        }
        ::chmod(target.constData(), info.st_mode & 07777);
        return true;
    }
    if (!S_ISREG(info.st_mode)) {
        error = from + " is neither a file, a folder nor a link";
        return false;
    }
    QFile file(from);
    if (!file.copy(to)) {
        error = from + ": " + file.errorString();
        return false;
    }
    ::chmod(target.constData(), info.st_mode & 07777);
    return true;
}

// Whether `inner` is `outer` or lies inside it.
bool within(const QString& inner, const QString& outer)
{
    return inner == outer || inner.startsWith(outer.endsWith('/') ? outer : outer + '/');
}

}  // namespace

namespace DesktopTrash {

QString dataFolder(const QProcessEnvironment& environment)
{
    const QString data = environment.value(QStringLiteral("XDG_DATA_HOME"));
    if (data.startsWith('/'))
        return QDir::cleanPath(data);
    const QString home = environment.value(QStringLiteral("HOME"));
    if (!home.startsWith('/'))
        return {};
    return QDir::cleanPath(home + QStringLiteral("/.local/share"));
}

TrashResult move(const QString& path, const QString& dataFolder)
{
    if (!path.startsWith('/') || !dataFolder.startsWith('/'))
        return {std::nullopt, QStringLiteral("no absolute path for the item or the user's data folder")};
    const QString item = QDir::cleanPath(path);
    struct stat itemInfo {};
    if (::lstat(QFile::encodeName(item).constData(), &itemInfo) != 0)
        return {std::nullopt, because(item, errno)};

    // The data folder, as the rules say, made with its parents when missing.
    if (!QDir().mkpath(dataFolder) || !QFileInfo(dataFolder).isDir())
        return {std::nullopt, dataFolder + " can't be made"};
    const QString trash = dataFolder + QStringLiteral("/Trash");
    const QString files = trash + QStringLiteral("/files");
    const QString infos = trash + QStringLiteral("/info");
    QString error;
    if (!haveFolder(trash, error) || !haveFolder(files, error) || !haveFolder(infos, error))
        return {std::nullopt, error};
    // The item itself as it is named (a link goes, not what it leads to), in its folder's real place.
    const QString canonicalItem =
        QFileInfo(QFileInfo(item).absolutePath()).canonicalFilePath() + '/' + QFileInfo(item).fileName();
    const QString canonicalTrash = QFileInfo(trash).canonicalFilePath();
    if (within(canonicalTrash, canonicalItem) || within(canonicalItem, canonicalTrash))
        return {std::nullopt, item + " is the Trash, holds it or is in it"};

    // A name is ours once its info file is made: the one step that two at once cannot both take.
    const QString name = QFileInfo(item).fileName();
    for (int n = 1; n <= namesTried; ++n) {
        const QString candidate = nameFor(name, n);
        const QString infoPath = infos + '/' + candidate + QStringLiteral(".trashinfo");
        const QByteArray infoName = QFile::encodeName(infoPath);
        const int fd = ::open(infoName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {std::nullopt, because(infoPath, errno)};
        }
        const QString place = files + '/' + candidate;
        struct stat taken {};
        if (::lstat(QFile::encodeName(place).constData(), &taken) == 0) {
            // An item without its info file, left by someone else: not ours to replace.
            ::close(fd);
            ::unlink(infoName.constData());
            continue;
        }
        const QByteArray text = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(item, "/") + "\nDeletionDate=" +
                                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")).toUtf8() + '\n';
        const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
        const int writeError = errno;
        if (::close(fd) != 0 || !written) {
            ::unlink(infoName.constData());
            return {std::nullopt, because(infoPath, written ? errno : writeError)};
        }
        if (::rename(QFile::encodeName(item).constData(), QFile::encodeName(place).constData()) == 0)
            return {place, {}};
        if (errno != EXDEV) {
            const QString failure = because(item, errno);
            ::unlink(infoName.constData());
            return {std::nullopt, failure};
        }
        // Another volume: a copy in the Trash, then the item goes.
        if (!copyTree(item, place, error)) {
            removeItem(place);
            ::unlink(infoName.constData());
            return {std::nullopt, error};
        }
        if (!removeItem(item))
            return {std::nullopt, item + " was copied to the Trash but could not be removed"};
        return {place, {}};
    }
    return {std::nullopt, QStringLiteral("the Trash holds too many items named %1").arg(name)};
}

}  // namespace DesktopTrash
