#pragma once

#include <QString>
#include <functional>
#include <optional>
#include "Shell/Cancellation.h"

// SHA-256 of a regular file's bytes, read in one pass through a bounded buffer, as 64 lower-case
// hex digits; none when the file cannot be read or `stop` was requested. A file that shrinks or
// changes while it is read gives the digest of what was read. Uses the system's crypto library.
std::optional<QString> sha256OfFile(const QString& path, Cancellation::Token stop = {});

// The bytes read at a time.
inline constexpr qint64 digestPieceSize = qint64(1) << 20;

// Called on the reading thread after each piece of `path` is read, with the bytes read so far, so
// that a test can change a file at an exact moment of its reading. Empty by default.
using DigestReadObserver = std::function<void(const QString& path, qint64 bytesSoFar)>;
void setDigestReadObserver(DigestReadObserver observer);
