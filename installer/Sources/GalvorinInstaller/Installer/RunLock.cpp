#include "Installer/RunLock.h"

#include "Checks/EnglishText.h"
#include "Checks/FileLocation.h"
#include "Shell/Job.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool sameFile(int fd, const QByteArray& path)
{
    struct stat open {};
    struct stat named {};
    return fstat(fd, &open) == 0 && stat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

}  // namespace

RunLock::~RunLock()
{
    release();
}

namespace {

// One place for every way of naming the folder: a link to it, or a path through a linked parent.
QString physicalPath(const QString& codeDir)
{
    const QFileInfo folder(codeDir);
    QString physical = folder.canonicalFilePath();
    if (physical.isEmpty()) {
        const QString parent = QFileInfo(folder.absolutePath()).canonicalFilePath();
        physical = FileLocation::appending(parent.isEmpty() ? folder.absolutePath() : parent, folder.fileName());
    }
    return physical;
}

}  // namespace

QString RunLock::fallbackPathFor(const QString& codeDir, const QString& fallbackFolder)
{
    const QByteArray name =
        QCryptographicHash::hash(QFile::encodeName(physicalPath(codeDir)), QCryptographicHash::Sha256).toHex();
    return FileLocation::appending(fallbackFolder, {"Locks", QString::fromLatin1(name) + ".lock"});
}

QString RunLock::pathFor(const QString& codeDir)
{
    const QString physical = physicalPath(codeDir);
    return FileLocation::appending(FileLocation::removingLastComponent(physical),
                                   '.' + FileLocation::lastComponent(physical) + ".installer-lock");
}

RunLock::Result RunLock::take(const QString& codeDir, const QString& fallbackFolder)
{
    release();
    m_refusal.reset();
    const QString besidePath = pathFor(codeDir);
    const Result beside = takeAt(besidePath);
    if (beside != Result::unavailable || fallbackFolder.isEmpty())
        return refuse(beside, besidePath);
    const QString fallbackPath = fallbackPathFor(codeDir, fallbackFolder);
    return refuse(takeAt(fallbackPath), fallbackPath);
}

RunLock::Result RunLock::refuse(Result result, const QString& path)
{
    // Never unguarded: two installers on one folder would write in it together.
    switch (result) {
    case Result::taken: break;
    case Result::heldByAnother:
        m_refusal = englishText(QT_TRANSLATE_NOOP("Installer", "Another installer is working in this folder."));
        break;
    case Result::unavailable:
        m_refusal = englishText(QT_TRANSLATE_NOOP(
            "Installer", "The installer can't keep other installers out of this folder, because it can't write "
                         "beside it or in your Library folder. Choose a folder you can change, such as one in "
                         "your home folder."));
        break;
    case Result::refused:
        // The path on a line of its own: the sentence is shown translated, the path as it is.
        m_refusal = englishText(QT_TRANSLATE_NOOP(
                        "Installer", "The installer won't use this lock file, because it isn't a plain file "
                                     "of yours. Delete it, then click Try Again:")) +
                    '\n' + path;
        break;
    }
    return result;
}

RunLock::Result RunLock::takeAt(const QString& path)
{
    QDir().mkpath(FileLocation::removingLastComponent(path));
    const QByteArray name = QFile::encodeName(path);
    // The holder removes the file when it lets go; a lock taken on a file that was removed meanwhile
    // guards nothing, so it is taken again on the file that is there now.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // A link is never followed (it could lead to a file of the user's that would be emptied), and
        // nothing but a plain file of the user's own is taken.
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
        if (fd < 0) {
            const int error = errno;
            struct stat there {};
            const bool present = ::lstat(name.constData(), &there) == 0;
            return present && (error == ELOOP || error == EISDIR || error == EMLINK || !S_ISREG(there.st_mode))
                       ? Result::refused
                       : Result::unavailable;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid() ||
            opened.st_nlink != 1) {
            ::close(fd);
            return Result::refused;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Result::heldByAnother : Result::unavailable;
        }
        if (!sameFile(fd, name)) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_path = path;
        QByteArray text(256, '\0');
        const ssize_t size = ::pread(fd, text.data(), text.size(), 0);
        const QList<QByteArray> fields = size > 0 ? text.left(size).simplified().split(' ') : QList<QByteArray>();
        bool ok = false;
        const qint64 group = fields.size() == 2 ? fields[0].toLongLong(&ok) : 0;
        // The name stays until this run's first script replaces it, so that a kill while the
        // leftovers are ended leaves them named still. Without a mark nothing tells them apart.
        m_leftover = ok && group > 1 && Job::isMark(fields[1]) ? std::optional<Leftover>({group, fields[1]})
                                                                : std::nullopt;
        return Result::taken;
    }
    return Result::unavailable;
}

void RunLock::nameJob(std::optional<Leftover> job)
{
    if (m_fd < 0)
        return;
    const QByteArray text = job ? QByteArray::number(job->group) + ' ' + job->mark + '\n' : QByteArray();
    if (::ftruncate(m_fd, 0) == 0 && !text.isEmpty())
        (void)!::pwrite(m_fd, text.constData(), text.size(), 0);
    m_named = job.has_value();
}

void RunLock::release()
{
    if (m_fd < 0)
        return;
    // While a script runs (the installer quits in the middle) the file keeps its name for the next
    // run; the lock itself goes with the descriptor.
    if (!m_named)
        ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
    m_leftover.reset();
    m_named = false;
}
