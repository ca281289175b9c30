#include "Installer/RunLock.h"

#include "Checks/FileLocation.h"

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
    const Result beside = takeAt(pathFor(codeDir));
    // Never unguarded: two installers on one folder would write in it together.
    if (beside != Result::unavailable || fallbackFolder.isEmpty())
        return beside;
    return takeAt(fallbackPathFor(codeDir, fallbackFolder));
}

RunLock::Result RunLock::takeAt(const QString& path)
{
    QDir().mkpath(FileLocation::removingLastComponent(path));
    const QByteArray name = QFile::encodeName(path);
    // The holder removes the file when it lets go; a lock taken on a file that was removed meanwhile
    // guards nothing, so it is taken again on the file that is there now.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return Result::unavailable;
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
        m_leftover = ok && group > 1 && fields[1].contains('=') ? std::optional<Leftover>({group, fields[1]})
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
