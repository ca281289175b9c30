#include "Checks/FileLocation.h"

#include <QFileInfo>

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
