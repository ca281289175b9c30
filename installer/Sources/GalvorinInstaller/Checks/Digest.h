#pragma once

#include <QString>
#include <optional>

// SHA-256 of a file's bytes, read through a memory mapping in one pass, as 64 lower-case hex
// digits; none when the file cannot be read. Uses the system's crypto library.
std::optional<QString> sha256OfFile(const QString& path);
