#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

// The Steam libraries to search, in order and without repeats: the Steam folder first, then every
// library that Steam's list file names. `listFile` holds the file's bytes, none when it could not
// be read; a file that is not UTF-8 names no libraries.
QStringList steamLibraries(const QString& steamFolder, const std::optional<QByteArray>& listFile);
