#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// Locations are absolute paths built by appending path components.
namespace FileLocation {

QString appending(const QString& base, const QString& component);
QString appending(QString base, const QStringList& components);
QString lastComponent(const QString& path);
QString removingLastComponent(const QString& path);
bool exists(const QString& path);  // a file or a folder, links followed
bool isFolder(const QString& path);
// The modification date the file system reports, or none.
std::optional<QDateTime> mtime(const QString& path);

}  // namespace FileLocation
