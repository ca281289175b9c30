// bench-hash FILE: the digest of FILE as the game check computes it, then the seconds that took.
// bench-hash --compare FILE [ROUNDS]: the same, side by side with `openssl dgst -sha256 FILE` in
// alternate rounds after one read that warms the page cache for both; prints the best time of each
// and their ratio. openssl's start-up, timed on an empty file, is taken off its time.

#include "Checks/Digest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

// Seconds with a full stop, whatever the locale.
QByteArray seconds(qint64 nanoseconds)
{
    return QByteArray::number(double(nanoseconds) / 1e9, 'f', 6);
}

std::optional<qint64> timeOurs(const QString& file, QString* digest)
{
    QElapsedTimer timer;
    timer.start();
    const std::optional<QString> result = sha256OfFile(file);
    const qint64 elapsed = timer.nsecsElapsed();
    if (!result)
        return std::nullopt;
    *digest = *result;
    return elapsed;
}

std::optional<qint64> timeOpenssl(const QString& file, QString* digest)
{
    QProcess openssl;
    QElapsedTimer timer;
    timer.start();
    openssl.start("openssl", {"dgst", "-sha256", "-r", file});
    if (!openssl.waitForFinished(-1) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return std::nullopt;
    const qint64 elapsed = timer.nsecsElapsed();
    *digest = QString::fromLatin1(openssl.readAllStandardOutput()).section(' ', 0, 0);
    return elapsed;
}

int compare(const QString& file, int rounds)
{
    QTemporaryFile empty;
    if (!empty.open()) {
        std::fprintf(stderr, "bench-hash: cannot make a temporary file\n");
        return 1;
    }
    QString ours, theirs, nothing;
    qint64 bestOurs = std::numeric_limits<qint64>::max(), bestTheirs = bestOurs, bestStart = bestOurs;
    // The first round only warms the cache.
    for (int round = 0; round <= rounds; ++round) {
        const std::optional<qint64> a = timeOurs(file, &ours);
        const std::optional<qint64> b = timeOpenssl(file, &theirs);
        const std::optional<qint64> c = timeOpenssl(empty.fileName(), &nothing);
        if (!a || !b || !c) {
            std::fprintf(stderr, "bench-hash: cannot hash %s, or openssl is missing\n", qPrintable(file));
            return 1;
        }
        if (round == 0)
            continue;
        bestOurs = std::min(bestOurs, *a);
        bestTheirs = std::min(bestTheirs, *b);
        bestStart = std::min(bestStart, *c);
    }
    if (ours != theirs) {
        std::fprintf(stderr, "bench-hash: the digests differ: %s and %s\n", qPrintable(ours), qPrintable(theirs));
        return 1;
    }
    const qint64 opensslHashing = std::max<qint64>(1, bestTheirs - bestStart);
    std::printf("%s\nours %s s, openssl %s s (%s s of it start-up), ratio %.3f\n", qPrintable(ours),
                seconds(bestOurs).constData(), seconds(bestTheirs).constData(), seconds(bestStart).constData(),
                double(bestOurs) / double(opensslHashing));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() >= 3 && arguments.size() <= 4 && arguments[1] == u"--compare") {
        const int rounds = arguments.size() == 4 ? arguments[3].toInt() : 5;
        return compare(arguments[2], std::max(1, rounds));
    }
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: bench-hash FILE\n       bench-hash --compare FILE [ROUNDS]\n");
        return 2;
    }

    QString digest;
    const std::optional<qint64> elapsed = timeOurs(arguments[1], &digest);
    if (!elapsed) {
        std::fprintf(stderr, "bench-hash: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    std::printf("%s\n%s\n", qPrintable(digest), seconds(*elapsed).constData());
    return 0;
}
