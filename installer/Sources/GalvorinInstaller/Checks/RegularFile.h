#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace RegularFile {

// A close-on-exec descriptor of `path` opened for reading, only when it names a regular file (links
// followed); -1 otherwise. A FIFO or a device in its place is never waited on.
int open(const QString& path);

// Whether `path` is a regular file, or lies in a folder, that this user has no right to read.
bool readingDenied(const QString& path);

// The whole of a regular file of at most `limit` bytes; none when it is not one, cannot be read or
// is larger.
std::optional<QByteArray> read(const QString& path, qint64 limit);

}  // namespace RegularFile
