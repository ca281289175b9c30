#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include "Shell/Cancellation.h"

// Locations are absolute paths built by appending path components.
namespace FileLocation {

QString appending(const QString& base, const QString& component);
QString appending(QString base, const QStringList& components);
QString lastComponent(const QString& path);
QString removingLastComponent(const QString& path);
bool exists(const QString& path);  // a file or a folder, links followed
bool isFolder(const QString& path);
// For each of `folders`, whether something exists at it with `relative` appended (links followed).
// A folder that holds many of them is listed once instead of being asked about each; everything
// is false once `stop` is requested.
QList<bool> existingWithin(const QStringList& folders, const QString& relative, const Cancellation::Token& stop);
// The modification date the file system reports, or none.
std::optional<QDateTime> mtime(const QString& path);

}  // namespace FileLocation
