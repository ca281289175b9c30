// bench-hash FILE: the digest of FILE as the game check computes it (mapped, one pass), then the
// seconds that took. Compare with `openssl dgst -sha256 FILE` on the same file.

#include "Checks/Digest.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: bench-hash FILE\n");
        return 2;
    }

    QElapsedTimer timer;
    timer.start();
    const std::optional<QString> digest = sha256OfFile(arguments[1]);
    const qint64 nanoseconds = timer.nsecsElapsed();
    if (!digest) {
        std::fprintf(stderr, "bench-hash: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    // Seconds with a full stop, whatever the locale.
    std::printf("%s\n%s\n", qPrintable(*digest), QByteArray::number(double(nanoseconds) / 1e9, 'f', 6).constData());
    return 0;
}
