// bench-startup LIBRARIES [GAME_MB]: start-up of the model on a simulated Mac whose Steam list names
// LIBRARIES libraries, the last of which holds the game: a sparse executable of GAME_MB megabytes
// (4096 by default) that is not the supported release. Prints the milliseconds from the start of
// the model's creation until its first state, that is, until it holds the game the search found
// (`ms:`); until its creation returned and the window could open (`window-ms:`); until the copy is
// verified (`verified-ms:`); and how often the game's bytes were read, and how many of those reads
// were on the GUI thread.
//
// The libraries the list names before the last do not exist, like drives that are not plugged in.
// Their names are short and relative to the benchmark's folder, so that 700,000 of them fit under
// the largest list the search reads.

#include "Checks/Digest.h"
#include "FakePlatform.h"
#include "Installer/Installer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

const QString gameInLibrary = QStringLiteral("steamapps/common/Galvorin Everline/Galvorin3.app/Contents/MacOS/Galvorin3");

bool writeList(const QString& path, qint64 libraries, const QString& gameLibrary)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "\"libraryfolders\"\n{\n";
    for (qint64 i = 1; i < libraries; ++i) {
        text += "\"path\"\t\"L" + QByteArray::number(i) + "\"\n";
        if (text.size() > (1 << 20)) {
            file.write(text);
            text.clear();
        }
    }
    text += "\"path\"\t\"" + QFile::encodeName(gameLibrary) + "\"\n}\n";
    return file.write(text) == text.size() && file.flush();
}

bool writeSparseGame(const QString& path, qint64 megabytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("\xCF\xFA\xED\xFE not the release") < 0)
        return false;
    return file.resize(megabytes << 20);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool ok = arguments.size() >= 2 && arguments.size() <= 3;
    const qint64 libraries = ok ? arguments[1].toLongLong(&ok) : 0;
    qint64 megabytes = 4096;
    if (ok && arguments.size() == 3)
        megabytes = arguments[2].toLongLong(&ok);
    if (!ok || libraries < 1 || megabytes < 1) {
        std::fprintf(stderr, "usage: bench-startup LIBRARIES [GAME_MB]\n");
        return 2;
    }

    QTemporaryDir root;
    FakePlatform platform(root.path());
    const QString steam = platform.home + "/Library/Application Support/Steam";
    const QString gameLibrary = root.filePath("Games");
    if (!root.isValid() || !QDir().mkpath(steam + "/steamapps") ||
        !writeList(steam + "/steamapps/libraryfolders.vdf", libraries, gameLibrary) ||
        !writeSparseGame(gameLibrary + "/" + gameInLibrary, megabytes) || !QDir::setCurrent(root.path())) {
        std::fprintf(stderr, "bench-startup: cannot make the simulated Mac\n");
        return 1;
    }

    QMutex readsLock;
    int reads = 0, readsOnTheGuiThread = 0;
    QThread* const gui = QThread::currentThread();
    setDigestReadObserver([&](const QString&, qint64 bytesSoFar) {
        if (bytesSoFar > digestPieceSize)
            return;  // not a read's first piece
        QMutexLocker lock(&readsLock);
        ++reads;
        if (QThread::currentThread() == gui)
            ++readsOnTheGuiThread;
    });

    Settings settings = Settings::compiled();
    settings.portURL = QStringLiteral("file:///nonexistent/port.git");
    QElapsedTimer timer;
    qint64 found = -1, verified = -1;
    timer.start();
    Installer model(platform, settings);
    const qint64 window = timer.elapsed();
    QEventLoop loop;
    QObject::connect(&model.choices(), &Choices::gameAppChanged, [&] {
        if (found < 0)
            found = timer.elapsed();
    });
    QObject::connect(&model.checks(), &SystemChecks::inspectingChanged, [&] {
        if (!model.checks().inspecting())
            loop.quit();
    });
    if (model.choices().gameApp())
        found = window;
    if (model.checks().inspecting())
        loop.exec();
    verified = timer.elapsed();
    setDigestReadObserver({});

    if (!model.choices().gameApp() || !model.checks().game() || !model.checks().game()->found) {
        std::fprintf(stderr, "bench-startup: the game was not found\n");
        return 1;
    }
    std::printf("libraries: %lld\ngame-mb: %lld\n", libraries, megabytes);
    std::printf("window-ms: %lld\nms: %lld\nverified-ms: %lld\n", window, found, verified);
    std::printf("reads-of-the-game: %d\nreads-on-the-gui-thread: %d\n", reads, readsOnTheGuiThread);
    return 0;
}
