// The game check and the system check where the outside world misbehaves: a game file that changes
// while it is read, a Steam list that is not a regular file, a drop inside the bundle, a probe that
// never ends.

#include "Checks/Digest.h"
#include "Checks/GameReport.h"
#include "Shell/Command.h"
#include "TestFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include <fcntl.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using TestFolders::makeExecutable;
using TestFolders::readFile;
using TestFolders::writeFile;

namespace {

// Lower-case hex of the SHA-256, the form in which the tests pass an expected digest to inspect()
// and findGame().
QString digestOf(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Bytes that fill a few of the digest's pieces, none alike.
QByteArray bigGame()
{
    // Writes 0, 1, 2 and so on, one number to a line, until three whole pieces and at least 100
    // bytes are there. No piece repeats another, so one that is skipped or read twice changes the
    // digest.
    QByteArray bytes;
    bytes.reserve(3 * digestPieceSize + 100);
    for (qint64 i = 0; bytes.size() < 3 * digestPieceSize + 100; ++i)
        bytes.append(QByteArray::number(i)).append('\n');
    return bytes;
}

// Removes the observer whatever the test's outcome.
struct ObserverScope {
    // The observer set here is a lambda holding references to the test's locals. QVERIFY and
    // QCOMPARE return early on failure, so only a destructor is sure to take it away before those
    // locals die.
    explicit ObserverScope(DigestReadObserver observer) { setDigestReadObserver(std::move(observer)); }
    ~ObserverScope() { setDigestReadObserver({}); }
};

// Runs `work` on another thread and answers its result. Should it wait on the FIFO, a writer opened
// and closed after a while sets it free, so that the test fails instead of hanging.
template <typename Work>
auto finishing(Work work, const QString& fifo)
{
    // The work captures the caller's locals by reference, so both ways out of this function come
    // after the future has finished.
    QFuture<std::invoke_result_t<Work>> future = QtConcurrent::run(work);
    if (!TestFolders::waitFor([&] { return future.isFinished(); })) {
        // With O_NONBLOCK, opening a FIFO that has no reader fails at once instead of blocking
        // here. If the work is stuck opening it for reading, this open succeeds and wakes it, and
        // the close then gives it end of file.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        future.waitForFinished();
        qWarning("waited on %s", qPrintable(fifo));
        return decltype(future.result())();
    }
    return future.result();
}

// A command that starts a sleep of an hour, notes its pid in `pidFile` and waits for it.
QStringList hanging(const QString& pidFile)
{
    // The second "bash" fills $0, so pidFile arrives as $1. The sleep is a child of the shell, so
    // ending the shell alone would leave it running; `wait` keeps the shell alive as long as the
    // sleep.
    return {"bash", "-c", "sleep 3600 & echo $! > \"$1\"; wait", "bash", pidFile};
}

}  // namespace

class ChecksRobustTest : public QObject {
    Q_OBJECT

private slots:
    // What happens to the executable once its first piece has been read.
    void fileChangedWhileHashed_data()
    {
        // `change` is the operation carried out in mid-read, `matches` whether the digest must
        // still equal that of the original bytes.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("matches");

        QTest::newRow("shrunk to nothing") << "truncate 0" << false;
        QTest::newRow("cut short in its second piece") << "truncate 1.5" << false;
        QTest::newRow("grown") << "append" << false;
        // A new file renamed over the old one: the old one is still read to its end.
        QTest::newRow("replaced by a rename") << "rename" << true;
    }

    void fileChangedWhileHashed()
    {
        QFETCH(QString, change);
        QFETCH(bool, matches);

        QTemporaryDir root;
        const QString bundle = root.filePath("Galvorin3.app");
        const QString exe = GameReport::executable(bundle);
        const QByteArray bytes = bigGame();
        writeFile(exe, bytes);

        // Proves that the change took place, and once. Without this count the rename row, which
        // expects a match, would pass even if nothing had happened to the file.
        int changes = 0;
        ObserverScope scope([&](const QString& path, qint64 bytesSoFar) {
            // Acts only after the first piece of the executable; other files and later pieces go
            // by untouched.
            if (path != exe || bytesSoFar != digestPieceSize)
                return;
            ++changes;
            if (change == "truncate 0")
                QVERIFY(::truncate(QFile::encodeName(exe).constData(), 0) == 0);
            else if (change == "truncate 1.5")
                QVERIFY(::truncate(QFile::encodeName(exe).constData(), digestPieceSize * 3 / 2) == 0);
            else if (change == "append") {
                // The file is closed at the end of this block, which flushes the 1000 bytes to
                // disk before the reading goes on.
                QFile file(exe);
                QVERIFY(file.open(QIODevice::Append));
                file.write(QByteArray(1000, 'x'));
            } else {
                // The rename gives the path a new file, while the reader's open descriptor keeps
                // the old one. Opening the path again in mid-read would bring in these other bytes
                // and spoil the match.
                writeFile(exe + ".new", "another file");
                QVERIFY(::rename(QFile::encodeName(exe + ".new").constData(), QFile::encodeName(exe).constData()) == 0);
            }
        });

        // The expected digest comes from the bytes in memory, so it stays that of the unchanged
        // game whatever the observer does to the file.
        const GameReport report = GameReport::inspect(bundle, digestOf(bytes));

        QCOMPARE(changes, 1);
        QCOMPARE(report, (GameReport{exe, true, matches}));
    }

    // Something that is not a regular file, where the game's executable should be, is not found and
    // is never waited on.
    void executableNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a folder") << "folder";
        // The link itself is harmless to look at; what counts is the kind of file it leads to.
        QTest::newRow("a link to a FIFO") << "link";
    }

    void executableNotARegularFile()
    {
        QFETCH(QString, kind);

        QTemporaryDir root;
        const QString bundle = root.filePath("Galvorin3.app");
        const QString exe = GameReport::executable(bundle);
        QVERIFY(QDir().mkpath(bundle + "/Contents/MacOS"));
        // finishing() has to open the FIFO itself to free a stuck reader. In the link row it lies
        // outside the bundle; in the folder row there is none, and opening a folder for writing
        // simply fails.
        const QString fifo = kind == "link" ? root.filePath("fifo") : exe;
        if (kind == "folder")
            QVERIFY(QDir().mkpath(exe));
        else
            QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        if (kind == "link")
            QVERIFY(QFile::link(fifo, exe));

        const GameReport report = finishing([&] { return GameReport::inspect(bundle, digestOf("x")); }, fifo);
        QCOMPARE(report, (GameReport{exe, false, false}));
    }

    // Steam's list of libraries names one that holds the game; the Steam folder holds a copy too
    // unless the row says otherwise.
    void libraryList_data()
    {
        QTest::addColumn<QString>("list");      // "fifo", or the size the list is padded to
        QTest::addColumn<bool>("steamCopy");
        QTest::addColumn<QString>("found");     // "steam", "library" or empty: none

        // 16 << 20 is 16,777,216 bytes. The last two rows stand on either side of this limit:
        // exactly that size is read, one byte more is not.
        const qint64 largest = 16 << 20;
        QTest::newRow("a FIFO: the Steam folder alone") << "fifo" << true << "steam";
        // There is no copy in the Steam folder here, so the game can only be found by reading the
        // list to its entry.
        QTest::newRow("a list of the largest size") << QString::number(largest) << false << "library";
        QTest::newRow("a list too large to be Steam's") << QString::number(largest + 1) << false << "";
    }

    void libraryList()
    {
        QFETCH(QString, list);
        QFETCH(bool, steamCopy);
        QFETCH(QString, found);

        QTemporaryDir root;
        const QString home = root.filePath("home");
        const QString steam = home + "/Library/Application Support/Steam";
        const QString inGame = "/steamapps/common/Galvorin Everline/Galvorin3.app";
        const QString library = root.filePath("Games");
        QVERIFY(QDir().mkpath(steam + "/steamapps"));
        if (steamCopy)
            writeFile(GameReport::executable(steam + inGame), "the game");
        // This copy is there in every row, so a result without it means that the list was not
        // used.
        writeFile(GameReport::executable(library + inGame), "the game");
        const QString listFile = steam + "/steamapps/libraryfolders.vdf";
        if (list == "fifo") {
            QVERIFY(::mkfifo(QFile::encodeName(listFile).constData(), 0600) == 0);
        } else {
            // A single "path" entry, then newlines up to the exact size wanted, so that the size
            // alone differs between the two rows.
            QByteArray text = "\t\"path\"\t\t\"" + QFile::encodeName(library) + "\"\n";
            text.append(QByteArray(list.toLongLong() - text.size(), '\n'));
            writeFile(listFile, text);
        }

        // Both copies have the same bytes and so the same digest; the path returned tells which
        // one was found.
        const std::optional<QString> game =
            finishing([&] { return GameReport::findGame(home, digestOf("the game")); }, listFile);
        const std::optional<QString> expected = found == "steam"     ? std::optional<QString>(steam + inGame)
                                                : found == "library" ? std::optional<QString>(library + inGame)
                                                                     : std::nullopt;
        QCOMPARE(game, expected);
    }

    // Whatever is dropped from inside a bundle stands for the bundle; paths under the root.
    void dropInsideTheBundle_data()
    {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("gameApp");

        const QString game = "Steam/Galvorin Everline/Galvorin3.app";
        QTest::newRow("the executable") << game + "/Contents/MacOS/Galvorin3" << game;
        QTest::newRow("its Contents folder") << game + "/Contents" << game;
        QTest::newRow("its Contents folder, with a slash") << game + "/Contents/" << game;
        QTest::newRow("a resource deep inside") << game + "/Contents/Resources/data/level1.pak" << game;
        // The test never creates this file, so the answer can't depend on the dropped path
        // existing.
        QTest::newRow("a file gone since") << game + "/Contents/MacOS/gone" << game;
        // The nearest .app above the dropped file is the helper, yet the game around it is the
        // answer.
        QTest::newRow("a helper app inside the game")
            << game + "/Contents/Helpers/Crash Reporter.app/Contents/MacOS/Crash Reporter" << game;
        QTest::newRow("a renamed copy's executable")
            << "Copies/Galvorin3 copy.app/Contents/MacOS/Galvorin3" << "Copies/Galvorin3 copy.app";
        // Neither folder is created by the test, so the choice here rests on the names alone.
        QTest::newRow("the game's bundle before another .app")
            << "Odd.app/Galvorin3.app/Contents/MacOS/Galvorin3" << "Odd.app/Galvorin3.app";
        // The outermost .app is not the answer here: the wrapper has no game executable, the copy
        // inside it does.
        QTest::newRow("a renamed copy inside another app")
            << "Wrapper.app/Contents/Resources/Galvorin3 copy.app" << "Wrapper.app/Contents/Resources/Galvorin3 copy.app";
        QTest::newRow("the executable of a renamed copy inside another app")
            << "Games.app/Galvorin3 copy.app/Contents/MacOS/Galvorin3" << "Games.app/Galvorin3 copy.app";
        QTest::newRow("the bundle itself") << game << game;
        QTest::newRow("another app itself") << "Other.app" << "Other.app";
        QTest::newRow("a file beside the bundle") << "Steam/Galvorin Everline/notes.txt"
                                                  << "Steam/Galvorin Everline/notes.txt";
        // Nothing stands before the suffix, so the path comes back as it was dropped.
        QTest::newRow("a folder named .app is no bundle") << ".app/Galvorin3" << ".app/Galvorin3";
        QTest::newRow("a name that only holds .app") << "x.apps/y.app.d/Galvorin3" << "x.apps/y.app.d/Galvorin3";
    }

    void dropInsideTheBundle()
    {
        QFETCH(QString, dropped);
        QFETCH(QString, gameApp);

        QTemporaryDir root;
        writeFile(GameReport::executable(root.filePath("Steam/Galvorin Everline/Galvorin3.app")), "the game");
        writeFile(GameReport::executable(root.filePath("Wrapper.app/Contents/Resources/Galvorin3 copy.app")), "game");
        writeFile(GameReport::executable(root.filePath("Games.app/Galvorin3 copy.app")), "the game");
        // The outer app has an executable of its own, but not the game's, and must not be taken
        // for the game.
        writeFile(root.filePath("Games.app/Contents/MacOS/Games"), "another app");
        QCOMPARE(GameReport::gameApp(root.filePath(dropped)), root.filePath(gameApp));
    }

    void probeEnds_data()
    {
        // The pid file lies in a temporary folder that exists only once the test runs, so the row
        // holds a placeholder that probeEnds() replaces.
        QTest::addColumn<QStringList>("command");  // PIDFILE: the hanging command
        QTest::addColumn<int>("limit");             // milliseconds
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");

        // Ten minutes, so that a row using it ends by itself and not by the limit.
        const int long_ = 600'000;
        QTest::newRow("its status and both outputs")
            << QStringList{"bash", "-c", "echo out; echo err >&2; exit 3"} << long_ << 3 << "out\nerr\n";
        QTest::newRow("a command that is missing") << QStringList{"no-such-command-here"} << long_ << 127 << "";
        // Without arguments cat copies its standard input, so it ends with 0 only if that input is
        // at its end from the start.
        QTest::newRow("no input to wait for") << QStringList{"cat"} << long_ << 0 << "";
        QTest::newRow("past its limit") << QStringList{"PIDFILE"} << 200 << -1 << "";
    }

    void probeEnds()
    {
        QFETCH(QStringList, command);
        QFETCH(int, limit);
        QFETCH(int, status);
        QFETCH(QString, output);

        QTemporaryDir root;
        const QString pidFile = root.filePath("pid");
        if (command == QStringList{"PIDFILE"})
            command = hanging(pidFile);

        const CommandResult result = Command::run(command, {std::chrono::milliseconds(limit), {}});

        QCOMPARE(result.status, status);
        // For a missing command only the status is fixed; the wording of any message is left open.
        if (status != 127)
            QCOMPARE(result.output, output);
        // What the probe started ends with it.
        if (QFile::exists(pidFile)) {
            // Only the hanging command writes this file. An empty or unreadable pid turns into 0,
            // which the next line rejects before any process is looked up.
            const pid_t sleeper = pid_t(readFile(pidFile).trimmed().toInt());
            QVERIFY(sleeper > 0);
            QVERIFY(TestFolders::waitFor([&] { return !TestFolders::processRuns(sleeper); }));
        }
    }

    void probeStopped()
    {
        QTemporaryDir root;
        const QString pidFile = root.filePath("pid");
        // The limit below is ten minutes, so within this test only the stop request can end the
        // command.
        Cancellation::Source stop;
        QFuture<CommandResult> result = QtConcurrent::run(
            [&] { return Command::run(hanging(pidFile), {std::chrono::minutes(10), stop.token()}); });
        // The shell creates the file before echo writes to it, so its existence is not enough: the
        // pid must be in it. By then the sleep is running as well.
        QVERIFY(TestFolders::waitFor([&] { return !readFile(pidFile).trimmed().isEmpty(); }));
        const pid_t sleeper = pid_t(readFile(pidFile).trimmed().toInt());
        // Still running at this point, so the end seen below is the work of the stop request.
        QVERIFY(!result.isFinished());

        stop.requestStop();
        // result() blocks until the command is done, so this bounded wait comes first and turns a
        // stop that is ignored into a failure.
        QVERIFY(TestFolders::waitFor([&] { return result.isFinished(); }));
        QCOMPARE(result.result().status, -1);
        QVERIFY(TestFolders::waitFor([&] { return !TestFolders::processRuns(sleeper); }));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include belongs here
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(ChecksRobustTest)
#include "tst_checks_robust.moc"
