#include "Checks/FileLocation.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cerrno>
#include <dirent.h>

namespace {

// A folder as the folder it is in and its name; none when it has no name of its own to look for.
struct InFolder {
    QString parent;
    QString name;
};

std::optional<InFolder> inFolder(const QString& folder)
{
    QString trimmed = folder;
    while (trimmed.size() > 1 && trimmed.endsWith('/'))
        trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf('/');
    InFolder split{slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : trimmed.left(slash),
                   trimmed.mid(slash + 1)};
    if (split.name.isEmpty() || split.name == u"." || split.name == u"..")
        return std::nullopt;
    return split;
}

// A name as a file system that ignores case and Unicode composition compares it, so that a listing
// never hides a folder that a look-up by name would find.
QString folded(const QString& name)
{
    return name.normalized(QString::NormalizationForm_D).toCaseFolded();
}

// The folded names in `folder`; an empty set when it does not exist, none when it cannot be listed.
std::optional<QSet<QString>> foldedNames(const QString& folder)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        if (errno == ENOENT || errno == ENOTDIR)
            return QSet<QString>();
        return std::nullopt;
    }
    QSet<QString> names;
    errno = 0;
    while (const dirent* entry = ::readdir(dir))
        names.insert(folded(QFile::decodeName(entry->d_name)));
    const bool complete = errno == 0;
    ::closedir(dir);
    if (!complete)
        return std::nullopt;
    return names;
}

// From how many names in one folder a listing is cheaper than a look-up of each.
constexpr qsizetype listedFrom = 32;

}  // namespace

namespace FileLocation {

QString appending(const QString& base, const QString& component)
{
    if (base.endsWith('/'))
        return base + component;
    return base + '/' + component;
}

QString appending(QString base, const QStringList& components)
{
    for (const QString& component : components)
        base = appending(base, component);
    return base;
}

QString lastComponent(const QString& path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith('/'))
        trimmed.chop(1);
    return trimmed.mid(trimmed.lastIndexOf('/') + 1);
}

QString removingLastComponent(const QString& path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith('/'))
        trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf('/');
    if (slash <= 0)
        return "/";
    return trimmed.left(slash);
}

bool exists(const QString& path)
{
    return QFileInfo::exists(path);
}

bool isFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

QList<bool> existingWithin(const QStringList& folders, const QString& relative, const Cancellation::Token& stop)
{
    QList<std::optional<InFolder>> splits;
    splits.reserve(folders.size());
    QHash<QString, qsizetype> perParent;
    for (const QString& folder : folders) {
        splits.append(inFolder(folder));
        if (splits.last())
            ++perParent[splits.last()->parent];
    }
    // A list may name hundreds of thousands of libraries in one folder, mostly drives that are not
    // there; asking the file system about each would take seconds.
    QHash<QString, std::optional<QSet<QString>>> listings;
    for (auto it = perParent.cbegin(); it != perParent.cend(); ++it) {
        if (it.value() >= listedFrom)
            listings.insert(it.key(), foldedNames(it.key()));
    }

    QList<bool> found(folders.size(), false);
    for (qsizetype i = 0; i < folders.size(); ++i) {
        if (stop.stopRequested())
            return QList<bool>(folders.size(), false);
        if (splits[i]) {
            const auto listing = listings.constFind(splits[i]->parent);
            if (listing != listings.cend() && *listing && !(*listing)->contains(folded(splits[i]->name)))
                continue;
        }
        found[i] = exists(appending(folders[i], relative));
    }
    return found;
}

std::optional<QDateTime> mtime(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    const QDateTime date = info.lastModified();
    if (!date.isValid())
        return std::nullopt;
    return date;
}

}  // namespace FileLocation
