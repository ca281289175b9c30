// The model's checks and choices: the system check in the background, FFmpeg by Homebrew, the game's
// verification and its panel, the code folder's panel, and start-up from the saved choices.

#include "InstallerProbe.h"
#include "Checks/Digest.h"
#include "Checks/GameReport.h"
#include "FakePlatform.h"
#include "Installer/Installer.h"
#include "TestFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

using TestFolders::makeExecutable;
using TestFolders::waitFor;
using TestFolders::writeFile;

namespace {

// testSettings hashes these bytes for the digest it expects, so a file holding them counts as the
// supported release. otherRelease has the same first four bytes and the same filler but another
// text, so its digest differs and it never matches.
const QByteArray gameBytes = QByteArray("\xCF\xFA\xED\xFE the supported release\n") + QByteArray(5000, 'g');
const QByteArray otherRelease = QByteArray("\xCF\xFA\xED\xFE another release\n") + QByteArray(5000, 'g');

// The digest is computed from gameBytes rather than written out, so the contents can be changed
// without touching the settings. The two addresses are placeholders that the tests here do not
// contact.
Settings testSettings()
{
    return {"file:///nowhere/port.git",
            QString::fromLatin1(QCryptographicHash::hash(gameBytes, QCryptographicHash::Sha256).toHex()),
            "https://brew.example.test"};
}

// Writes just the executable inside the bundle. Its place comes from GameReport::executable, the
// same function the expected reports use, so the file and the expectations cannot drift apart.
void makeGame(const QString& bundle, const QByteArray& bytes)
{
    writeFile(GameReport::executable(bundle), bytes);
}

// These three files are enough for the model to take the folder as a checkout: chooseCodeFolder
// and startUp both depend on that.
void makeCheckout(const QString& folder)
{
    writeFile(folder + "/Makefile", "app:\n");
    writeFile(folder + "/game/game32.c", "int main(void) { return 0; }\n");
    writeFile(folder + "/build_app.sh", "#!/bin/bash\n");
}

// Where the start-up search finds a copy even without a libraryfolders.vdf, as startUp shows: it
// writes no such list.
QString steamBundle(const QString& home)
{
    return home + "/Library/Application Support/Steam/steamapps/common/Galvorin Everline/Galvorin3.app";
}

// A Mac whose free-space answer for a folder waits until the test lets it through, so that the
// test decides the order in which overlapping system checks end.
class GatedPlatform : public FakePlatform {
public:
    using FakePlatform::FakePlatform;

    // A folder listed here gets this answer instead of the base class's. It is filled without the
    // lock while freeSpace reads it on a background thread, so it must be complete before the
    // first check begins.
    QMap<QString, qint64> bytes;  // by folder

    // Runs on the thread of the check. It notes the folder, waits for a permission, uses that
    // permission up and then answers.
    std::optional<qint64> freeSpace(const QString& path) const override
    {
        std::unique_lock lock(m_gate);
        // Noted before the wait, so that a test can see a check has begun while it is still held.
        m_entered.append(path);
        m_changed.notify_all();
        // The permission is kept in m_open rather than carried by the notification, so a
        // letThrough that comes before the check gets here is not lost.
        m_changed.wait(lock, [&] { return m_open.contains(path) || m_allOpen; });
        // One permission lets one measurement through: after "end a", a second check of a waits
        // again until it is let through itself. With m_allOpen set and nothing listed, this
        // changes nothing.
        m_open.removeOne(path);
        if (bytes.contains(path))
            return bytes.value(path);
        // Reached for folders without an entry in bytes. The gate is given up first, so that other
        // measurements can enter or be let through while the base class answers.
        lock.unlock();
        return FakePlatform::freeSpace(path);
    }
    // Adds a permission for one measurement of this folder. It wakes every waiting check, but
    // those for other folders find their condition still false and go on waiting.
    void letThrough(const QString& path)
    {
        std::lock_guard lock(m_gate);
        m_open.append(path);
        m_changed.notify_all();
    }
    // With false the gate shuts again for measurements still to come. Single permissions already
    // in m_open stay valid either way.
    void openAll(bool open = true)
    {
        std::lock_guard lock(m_gate);
        m_allOpen = open;
        m_changed.notify_all();
    }
    // Returns a copy taken under the lock, so the test can walk through it while checks go on
    // adding to the original.
    QStringList enteredPaths() const
    {
        std::lock_guard lock(m_gate);
        return m_entered;
    }
    // True from letThrough until a measurement takes the permission. oneCheckAtATime waits for it
    // to turn false, which shows that the held check has moved on.
    bool isOpen(const QString& path) const
    {
        std::lock_guard lock(m_gate);
        return m_open.contains(path);
    }

private:
    // The standard library's, not QWaitCondition: its wait hands the mutex over inside QtCore, where
    // ThreadSanitizer cannot see it.
    mutable std::mutex m_gate;
    // Shared by the waiting checks and the test. Mutable, like the lists, because freeSpace is
    // const in the interface and still has to note and wait.
    mutable std::condition_variable m_changed;
    // In order of arrival and with repeats, so two checks of the same folder show as "a a".
    mutable QStringList m_entered;
    // Permissions not yet used, one entry for each letThrough.
    mutable QStringList m_open;
    // Shut by default. Sandbox opens it at once, so tests that do not care about order are never
    // held.
    bool m_allOpen = false;
};

// Holds every read of a game file after its first piece until released, so that verifications
// stay under way for as long as the test wants.
class DigestGate {
public:
    // `seen` hears of every piece read, on the reading thread, before the piece is held.
    explicit DigestGate(std::function<void(const QString& path, qint64 bytesSoFar)> seen = {})
    {
        // Shared with the readers, which may still be leaving the gate when it is gone.
        // A reading on the thread that made the gate is never held: nothing could release it.
        setDigestReadObserver([state = m_state, seen, maker = QThread::currentThread()](const QString& path,
                                                                                         qint64 bytesSoFar) {
            // Called before the check for the maker's thread, so a reading on that thread is
            // reported too, though it is not held. startUpReadsEachCopyOnceInTheBackground counts
            // such readings.
            if (seen)
                seen(path, bytesSoFar);
            if (QThread::currentThread() == maker)
                return;
            // Every piece comes through here. Once the gate is open the condition is true at the
            // start, so later pieces pass without waiting.
            std::unique_lock lock(state->mutex);
            state->changed.wait(lock, [&state] { return state->open; });
        });
    }
    ~DigestGate()
    {
        // Waiting readers are freed before the observer is taken away. Taking it away alone would
        // not wake those already waiting inside it.
        release();
        setDigestReadObserver({});
    }
    // Opens for good: nothing shuts this gate again. Calling it twice is harmless, and that
    // happens when a test releases early and the destructor then does so too.
    void release()
    {
        std::lock_guard lock(m_state->mutex);
        m_state->open = true;
        m_state->changed.notify_all();
    }

private:
    // Kept apart from the gate so that it can outlive it: a reader that has just been woken still
    // needs the mutex to leave its wait.
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool open = false;
    };
    // The observer captures its own share, so the state lasts as long as either the gate or a copy
    // of the observer does.
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// Whether every result the model asked for in the background has been handed back to it.
bool settled(const Installer& model)
{
    // findChildren looks through the whole tree below the model, so a watcher held by one of its
    // parts counts as well. Tests wait for this after inspecting() has turned false, because a
    // reading that was superseded may still be running then.
    return model.findChildren<QFutureWatcherBase*>().isEmpty();
}

// A temporary Mac. It outlives the model, whose end waits for the work it left in the background.
struct Sandbox {
    // Declared before the platform and so destroyed after it: the folder is still there while the
    // platform goes away.
    QTemporaryDir root;
    std::unique_ptr<GatedPlatform> platform;

    Sandbox()
    {
        // Built in the constructor's body, where root already has its path. The gate is opened
        // straight away, so a test has to shut it if it wants checks held.
        platform = std::make_unique<GatedPlatform>(root.path());
        platform->openAll();
    }
    // For a folder made by this test run. The platform's home is the folder "home" under the same
    // root, as the cancelled row of chooseCodeFolder expects.
    QString path(const QString& relative) const { return root.filePath(relative); }
    QString home() const { return platform->home; }
};

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_shims;
    // PATH as it was before the tests. cleanupTestCase puts it back.
    QByteArray m_path;

    void setPkgConfigStatus(int status)
    {
        writeFile(m_shims.filePath("pkg-config.status"), QByteArray::number(status));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_shims.isValid());
        // Each prints a folder that exists, as xcode-select -p does with the tools installed.
        const QByteArray shim = "#!/bin/bash\n"
                                "dirname \"$0\"\n"
                                "status=$(cat \"$(dirname \"$0\")/$(basename \"$0\").status\" 2>/dev/null) "
                                "|| status=0\n"
                                "exit \"$status\"\n";
        // One script serves all three tools, because it looks for a status file under its own
        // name. Only pkg-config is ever given one here; the other two find none and exit with 0.
        for (const char* tool : {"xcode-select", "xcrun", "pkg-config"})
            makeExecutable(m_shims.filePath(tool), shim);
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_shims.path()) + ':' + m_path);
    }

    void cleanupTestCase() { qputenv("PATH", m_path); }

    void init() { setPkgConfigStatus(0); }

    void checkRequirements()
    {
        Sandbox sandbox;
        // Shown in decimal units, so 7,000,000,000 bytes must read "7 GB" below.
        sandbox.platform->freeBytes = 7'000'000'000;
        Installer model(*sandbox.platform, testSettings());
        // Connected before the request, or the first change, to true, would be missed.
        QSignalSpy checking(&model.checks(), &SystemChecks::checkingChanged);
        bool writtenOnGuiThread = false;
        connect(&model.checks(), &SystemChecks::requirementsChanged, this,
                [&] { writtenOnGuiThread = QThread::currentThread() == thread(); });

        model.checkRequirements();
        QVERIFY(model.checks().checking());
        // The call returns with the check under way and no list yet. The list arrives later, in
        // the background's own time.
        QVERIFY(model.checks().requirements().isEmpty());
        QVERIFY(waitFor([&] { return !model.checks().checking(); }));

        QVERIFY(writtenOnGuiThread);
        // Once to true at the start and once to false at the end. A third change would mean that a
        // second check ran or the flag flickered.
        QCOMPARE(checking.count(), 2);
        QStringList ids;
        for (const Requirement& requirement : model.checks().requirements())
            ids.append(Requirement::name(requirement.kind));
        // The order counts too: the next line, like standingList in oneCheckAtATime, reads the
        // disk's entry as the last one.
        QCOMPARE(ids, (QStringList{"mac", "os", "clt", "ffmpeg", "disk"}));
        QCOMPARE(model.checks().requirements().last().detail, "7 GB free. Enough.");
        QVERIFY(model.checks().requirementsMet());
        // The code folder is measured on its nearest existing ancestor.
        QCOMPARE(sandbox.platform->freeSpaceAsked, QStringList{sandbox.home()});
    }

    // Each step: "ask X" sets the code folder to X and asks for a check; "set X" only sets it; "end X"
    // lets the check of X measure its folder. After each step, the checks begun so far (by the
    // folders they measure), `checking` and the list that stands are compared.
    void oneCheckAtATime_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("begun");
        QTest::addColumn<QList<bool>>("checking");
        QTest::addColumn<QStringList>("standing");  // whose list is in; "-": none yet

        // Both requests name a, so one measurement serves them: "begun" stays at "a" and the end
        // brings a's list.
        QTest::newRow("a second request takes the result of the first")
            << QStringList{"ask a", "ask a", "end a"} << QStringList{"a", "a", "a"}
            << QList<bool>{true, true, false} << QStringList{"-", "-", "a"};
        // While a is held, b is only remembered, however often it is asked for. When a ends, its
        // list is dropped as out of date ("-" still stands), the check of b begins, and `checking`
        // stays true across the change.
        QTest::newRow("a request after the folder changed: one more check, after the first")
            << QStringList{"ask a", "ask b", "ask b", "end a", "end b"}
            << QStringList{"a", "a", "a", "a b", "a b"} << QList<bool>{true, true, true, true, false}
            << QStringList{"-", "-", "-", "-", "b"};
        // What counts is the folder at the time the check ends. It is a again by then, so a's list
        // is good and no check of b ever begins.
        QTest::newRow("the folder changed back before the end: no more")
            << QStringList{"ask a", "ask b", "ask a", "end a"} << QStringList{"a", "a", "a", "a"}
            << QList<bool>{true, true, true, false} << QStringList{"-", "-", "-", "a"};
        // Without a request the changed folder starts nothing, and a's list is taken. When b is
        // asked for later, a's list goes on standing until b's arrives.
        QTest::newRow("a folder changed without a request: the check's own list")
            << QStringList{"ask a", "set b", "end a", "ask b", "end b"}
            << QStringList{"a", "a", "a", "a b", "a b"} << QList<bool>{true, true, false, true, false}
            << QStringList{"-", "-", "a", "a", "b"};
        // With no check under way, the same folder is measured afresh and a finished list is not
        // reused, hence "a a". The old list stands while the new check runs.
        QTest::newRow("a request after the end begins anew")
            << QStringList{"ask a", "end a", "ask a", "end a"} << QStringList{"a", "a", "a a", "a a"}
            << QList<bool>{true, false, true, false} << QStringList{"-", "a", "a", "a"};
    }

    void oneCheckAtATime()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, begun);
        QFETCH(QList<bool>, checking);
        QFETCH(QStringList, standing);

        Sandbox sandbox;
        GatedPlatform& platform = *sandbox.platform;
        // Built while the gate is still open. It has to be declared before the scope guard below,
        // since locals end in reverse order and the guard must open the gate before the model
        // waits for its work.
        Installer model(platform, testSettings());
        platform.openAll(false);
        // Opened before the model ends, whatever the outcome, so that its end need not wait.
        const auto reopen = qScopeGuard([&] { platform.openAll(); });
        QMap<QString, QString> folderOf;  // by the disk detail that names it
        for (const QString name : {"a", "b"}) {
            const QString folder = sandbox.path(name);
            QVERIFY(QDir().mkpath(folder));
            // Gives each folder its own size: 10 for a, 20 for b. The size is then what tells the
            // lists apart.
            const int gigabytes = 10 * (name[0].unicode() - 'a' + 1);
            // Widened before multiplying, as 10 times 1,000,000,000 does not fit in an int.
            platform.bytes.insert(folder, qint64(gigabytes) * 1'000'000'000);
            folderOf.insert(QString("%1 GB free. Enough.").arg(gigabytes), name);
        }
        // Finds out whose list is in from its disk detail: "20 GB free. Enough." leads back to b.
        const auto standingList = [&] {
            return model.checks().requirements().isEmpty() ? QString("-")
                                                  : folderOf.value(model.checks().requirements().last().detail);
        };
        // Turns the measured folders into their last names, in order, so a check of a followed by
        // one of b reads "a b".
        const auto begunChecks = [&] {
            QStringList names;
            for (const QString& folder : platform.enteredPaths())
                names.append(QFileInfo(folder).fileName());
            return names.join(' ');
        };

        for (qsizetype i = 0; i < steps.size(); ++i) {
            // The part after the first space: "ask a" gives "a".
            const QString name = steps[i].section(' ', 1);
            const QString folder = sandbox.path(name);
            if (steps[i].startsWith("ask")) {
                // The folder is set first, because the check takes the folder that is chosen when
                // it is asked for.
                model.choices().setCodeDir(folder);
                model.checkRequirements();
            } else if (steps[i].startsWith("set")) {
                model.choices().setCodeDir(folder);
            } else {
                platform.letThrough(folder);
                // Ends once a held measurement has taken the permission, so it also shows that a
                // check of this folder exists. In the second row "end b" can pass only because the
                // end of a began a check of b.
                QVERIFY(waitFor([&] { return !platform.isOpen(folder); }));
            }
            // A check that begins, or a list that arrives, does so in the background.
            waitFor([&] {
                return begunChecks() == begun[i] && model.checks().checking() == checking[i] &&
                       standingList() == standing[i];
            });
            // The outcome of the wait above is not tested itself. If it ran out of time, these
            // comparisons fail and show which of the three values was off.
            QCOMPARE(begunChecks(), begun[i]);
            QCOMPARE(model.checks().checking(), checking[i]);
            QCOMPARE(standingList(), standing[i]);
        }
    }

    void canInstallFFmpeg_data()
    {
        QTest::addColumn<bool>("check");
        QTest::addColumn<int>("pkgConfig");
        QTest::addColumn<bool>("brewAfterwards");
        QTest::addColumn<bool>("expected");

        // pkg-config would fail and Homebrew is there, yet nothing is offered, because no check
        // has found FFmpeg missing.
        QTest::newRow("before the first check") << false << 1 << true << false;
        QTest::newRow("FFmpeg installed") << true << 0 << true << false;
        QTest::newRow("FFmpeg missing, Homebrew there") << true << 1 << true << true;
        // Homebrew was there during the check, so the answer cannot rest on the check alone: it
        // has to look for Homebrew again when asked.
        QTest::newRow("Homebrew removed since the check") << true << 1 << false << false;
    }

    void canInstallFFmpeg()
    {
        QFETCH(bool, check);
        QFETCH(int, pkgConfig);
        QFETCH(bool, brewAfterwards);
        QFETCH(bool, expected);

        Sandbox sandbox;
        const QString brew = sandbox.platform->brews.first();
        makeExecutable(brew, "#!/bin/bash\n");
        setPkgConfigStatus(pkgConfig);
        Installer model(*sandbox.platform, testSettings());
        if (check) {
            model.checkRequirements();
            QVERIFY(waitFor([&] { return !model.checks().checking(); }));
        }
        if (!brewAfterwards)
            QVERIFY(QFile::remove(brew));
        QCOMPARE(model.checks().canInstallFFmpeg(), expected);
    }

    void onlyTheLatestChoiceReports()
    {
        Sandbox sandbox;
        Installer model(*sandbox.platform, testSettings());
        const QString first = sandbox.path("first/Galvorin3.app");
        const QString a = sandbox.path("a/Galvorin3.app");
        const QString b = sandbox.path("b/Galvorin3.app");
        makeGame(first, gameBytes);
        makeGame(a, gameBytes);
        makeGame(b, otherRelease);
        // Gives the model a finished report, so that there is something to keep while the next two
        // verifications run.
        model.takeGame(first);
        QVERIFY(waitFor([&] { return !model.checks().inspecting(); }));
        const std::optional<GameReport> firstReport = model.checks().game();
        QVERIFY(firstReport && firstReport->matches);

        // The connections are made after the first verification has ended, so its signals are not
        // in these lists.
        QList<std::optional<GameReport>> reports;
        // The report as it stands when inspecting() turns false. It must already be b's at that
        // moment, or the page would briefly show the old one as final.
        QList<std::optional<GameReport>> whenDone;
        connect(&model.checks(), &SystemChecks::gameChanged, this, [&] { reports.append(model.checks().game()); });
        connect(&model.checks(), &SystemChecks::inspectingChanged, this, [&] {
            if (!model.checks().inspecting())
                whenDone.append(model.checks().game());
        });
        {
            // Holds both readings, so that the choice of b surely comes while a is still being
            // read.
            DigestGate gate;
            model.takeGame(a);
            model.takeGame(b);
            QVERIFY(model.checks().inspecting());
            QCOMPARE(model.checks().game(), firstReport);  // kept while the new ones run
            gate.release();
            QVERIFY(waitFor([&] { return !model.checks().inspecting(); }));
        }
        QVERIFY(waitFor([&] { return settled(model); }));  // nothing more may arrive

        // The copy of b is another release, so its report says that it does not match. a would
        // have matched, so a mix-up of the two cannot go unseen.
        const GameReport bReport{GameReport::executable(b), true, false};
        // Exactly one entry: a's result was never announced, and the report was not cleared in
        // between.
        QCOMPARE(reports, QList<std::optional<GameReport>>{bReport});
        QCOMPARE(whenDone, QList<std::optional<GameReport>>{bReport});
        QCOMPARE(model.choices().gameApp(), std::optional<QString>(b));
    }

    void noGameEndsInspecting()
    {
        Sandbox sandbox;
        Installer model(*sandbox.platform, testSettings());
        const QString a = sandbox.path("a/Galvorin3.app");
        makeGame(a, gameBytes);
        model.takeGame(a);
        QVERIFY(waitFor([&] { return !model.checks().inspecting(); }));
        QVERIFY(model.checks().game());
        {
            DigestGate gate;
            model.takeGame(a);
            // Takes effect at once: the report is gone and inspecting() is false, although the
            // reading of a is still held.
            model.takeGame(std::nullopt);
            QCOMPARE(model.checks().game(), std::nullopt);
            QVERIFY(!model.checks().inspecting());
        }
        // Leaving the block has freed the held reading of a. Its late result must bring back
        // neither the report nor inspecting().
        QVERIFY(waitFor([&] { return settled(model); }));
        QCOMPARE(model.checks().game(), std::nullopt);
        QVERIFY(!model.checks().inspecting());
    }

    void chooseGame_data()
    {
        QTest::addColumn<QString>("chosen");  // under the temporary root; empty: cancelled
        QTest::addColumn<QString>("gameApp");

        // The next three rows choose the bundle, the folder around it and the library above that.
        // All three must lead to this same bundle.
        const QString bundle = "Games/steamapps/common/Galvorin Everline/Galvorin3.app";
        QTest::newRow("the bundle") << bundle << bundle;
        QTest::newRow("the game's folder") << "Games/steamapps/common/Galvorin Everline" << bundle;
        QTest::newRow("the Steam library") << "Games" << bundle;
        // Nothing is found in it, so the folder is kept as chosen and its report says that it does
        // not match.
        QTest::newRow("an unrelated folder") << "Other" << "Other";
        QTest::newRow("cancelled") << "" << "previous/Galvorin3.app";
    }

    void chooseGame()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, gameApp);

        Sandbox sandbox;
        makeGame(sandbox.path("Games/steamapps/common/Galvorin Everline/Galvorin3.app"), gameBytes);
        QVERIFY(QDir().mkpath(sandbox.path("Other")));
        Installer model(*sandbox.platform, testSettings());
        // This bundle is never written to disk. The model takes it all the same, and it serves as
        // the earlier choice that a cancelled panel must leave alone.
        model.takeGame(sandbox.path("previous/Galvorin3.app"));
        QVERIFY(waitFor([&] { return !model.checks().inspecting(); }));
        // Counted after the first verification, so that the comparison below sees only what the
        // choice adds.
        const int verifications = InstallerProbe::verificationsStarted(model);
        sandbox.platform->panelAnswer = [&](const OpenPanelSettings&) -> std::optional<QString> {
            if (chosen.isEmpty())
                return std::nullopt;
            return sandbox.path(chosen);
        };

        model.chooseGame();

        QCOMPARE(sandbox.platform->panels.size(), 1);
        const OpenPanelSettings& panel = sandbox.platform->panels.first();
        QVERIFY(panel.canChooseDirectories);
        QVERIFY(panel.canChooseFiles);
        // The panel then shows an app bundle as one item and not as a folder to open. That is why
        // choosing files is allowed too: the bundle itself has to be selectable.
        QVERIFY(!panel.treatsFilePackagesAsDirectories);
        QCOMPARE(panel.message, "Choose Galvorin3.app, the game Steam installed (or the folder it is in).");
        QCOMPARE(panel.prompt, "Choose");
        // The panel opens in the folder that holds the current bundle, even though "previous" does
        // not exist here.
        QCOMPARE(panel.directory, std::optional<QString>(sandbox.path("previous")));

        QCOMPARE(model.choices().gameApp(), std::optional<QString>(sandbox.path(gameApp)));
        // The verification begins within chooseGame itself, so it can be counted without waiting.
        // Cancelling adds none.
        QCOMPARE(InstallerProbe::verificationsStarted(model), verifications + (chosen.isEmpty() ? 0 : 1));
        QVERIFY(waitFor([&] { return !model.checks().inspecting(); }));
        QCOMPARE(model.checks().game()->exe, GameReport::executable(sandbox.path(gameApp)));
        // Only the paths under "Games" hold the supported release. "Other" and "previous" hold no
        // executable, and still get a report that names where it would be.
        QCOMPARE(model.checks().game()->matches, gameApp.startsWith("Games"));
    }

    // With no earlier game the panel gets no starting folder. No answer was set for it, which
    // leaves the model without a game and starts no verification.
    void chooseGameWithoutAGame()
    {
        Sandbox sandbox;
        Installer model(*sandbox.platform, testSettings());
        model.chooseGame();
        QCOMPARE(sandbox.platform->panels.size(), 1);
        QCOMPARE(sandbox.platform->panels.first().directory, std::nullopt);
        QCOMPARE(model.choices().gameApp(), std::nullopt);
        QCOMPARE(InstallerProbe::verificationsStarted(model), 0);
    }

    void chooseCodeFolder_data()
    {
        QTest::addColumn<QString>("chosen");  // under the temporary root; empty: cancelled
        QTest::addColumn<QString>("codeDir");

        // The chosen folder is taken as the parent, and the port's folder name is added to it.
        QTest::newRow("a projects folder") << "Projects" << "Projects/galvorin-everline-recomp";
        // A folder of that name that is already there is used as it is. Its contents do not lead
        // to another name or a second level.
        QTest::newRow("one that already has the folder")
            << "Work" << "Work/galvorin-everline-recomp";
        // No name is added, because the code is already in the chosen folder.
        QTest::newRow("a checkout itself") << "Checkout" << "Checkout";
        // The default folder under the home stays in force.
        QTest::newRow("cancelled") << "" << "home/galvorin-everline-recomp";
    }

    void chooseCodeFolder()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, codeDir);

        Sandbox sandbox;
        QVERIFY(QDir().mkpath(sandbox.path("Projects")));
        writeFile(sandbox.path("Work/galvorin-everline-recomp/notes.txt"), "x");
        makeCheckout(sandbox.path("Checkout"));
        Installer model(*sandbox.platform, testSettings());
        sandbox.platform->panelAnswer = [&](const OpenPanelSettings&) -> std::optional<QString> {
            if (chosen.isEmpty())
                return std::nullopt;
            return sandbox.path(chosen);
        };

        model.choices().chooseCodeFolder();

        QCOMPARE(sandbox.platform->panels.size(), 1);
        const OpenPanelSettings& panel = sandbox.platform->panels.first();
        QVERIFY(panel.canChooseDirectories);
        QVERIFY(!panel.canChooseFiles);
        QVERIFY(panel.canCreateDirectories);
        QCOMPARE(panel.message,
                 "Choose where the port's code goes. A folder named galvorin-everline-recomp is made in it.");
        QCOMPARE(panel.prompt, "Choose");
        QCOMPARE(panel.directory, std::nullopt);
        QCOMPARE(model.choices().codeDir(), sandbox.path(codeDir));
        // Nothing is made or saved by choosing.
        QVERIFY(!QFileInfo::exists(sandbox.path("Projects/galvorin-everline-recomp")));
        QVERIFY(sandbox.platform->defaultsWrites.isEmpty());
    }

    // Only the disk changes between the questions; the model is told nothing. So the answer has to
    // be worked out each time and cannot be kept from before.
    void codeDirProblemIsFresh()
    {
        Sandbox sandbox;
        Installer model(*sandbox.platform, testSettings());
        QCOMPARE(model.choices().codeDirProblem(), std::nullopt);
        // Puts a plain file where the code folder would go. It is removed again below, since the
        // same path then has to become a folder.
        writeFile(model.choices().codeDir(), "x");
        QCOMPARE(model.choices().codeDirProblem(), std::optional<QString>("There is a file with that name."));
        QVERIFY(QFile::remove(model.choices().codeDir()));
        writeFile(model.choices().codeDir() + "/notes.txt", "x");
        QCOMPARE(model.choices().codeDirProblem(),
                 std::optional<QString>(
                     "This folder has other things in it. Choose an empty folder, or a new one."));
    }

    // Start-up reads no game on the GUI thread, and each copy once: the search's reading of a copy
    // is its verification. The window can open while a reading is still held.
    void startUpReadsEachCopyOnceInTheBackground_data()
    {
        QTest::addColumn<QString>("saved");          // "right", "wrong" or empty: not saved
        QTest::addColumn<QStringList>("libraries");  // the releases in the Steam folder, then a library
        QTest::addColumn<int>("answer");             // -1: the saved game; else the library
        QTest::addColumn<bool>("matches");

        QTest::newRow("the saved game") << "right" << QStringList{"right"} << -1 << true;
        // A saved game is not swapped for another one, even though Steam holds the right release
        // here.
        QTest::newRow("a saved game of another release") << "wrong" << QStringList{"right"} << -1 << false;
        QTest::newRow("one copy in Steam") << "" << QStringList{"right"} << 0 << true;
        QTest::newRow("one copy of another release in Steam") << "" << QStringList{"wrong"} << 0 << false;
        // The search goes past a copy that does not match and settles on the later one that does.
        QTest::newRow("another release, then the right one") << "" << QStringList{"wrong", "right"} << 1 << true;
        // With no match anywhere, the first copy found is taken, so that the user has a game and a
        // report to see.
        QTest::newRow("two copies of another release") << "" << QStringList{"wrong", "wrong"} << 0 << false;
    }

    void startUpReadsEachCopyOnceInTheBackground()
    {
        QFETCH(QString, saved);
        QFETCH(QStringList, libraries);
        QFETCH(int, answer);
        QFETCH(bool, matches);

        Sandbox sandbox;
        FakePlatform& platform = *sandbox.platform;
        const QString steam = platform.home + "/Library/Application Support/Steam";
        QStringList bundles;
        QByteArray list;
        for (qsizetype i = 0; i < libraries.size(); ++i) {
            // The first library is Steam's own folder. Others go to "Volume 1" and so on, outside
            // the home.
            const QString library = i == 0 ? steam : sandbox.path(QString("Volume %1").arg(i));
            // Steam's own folder is listed as well, although it is searched without a list too.
            // Its copy can thus be reached in two ways and must still be read just once.
            list += "\t\"path\"\t\"" + QFile::encodeName(library) + "\"\n";
            bundles << library + "/steamapps/common/Galvorin Everline/Galvorin3.app";
            makeGame(bundles.last(), libraries[i] == "right" ? gameBytes : otherRelease);
        }
        writeFile(steam + "/steamapps/libraryfolders.vdf", list);
        const QString savedGame = sandbox.path("Saved/Galvorin3.app");
        if (!saved.isEmpty()) {
            makeGame(savedGame, saved == "right" ? gameBytes : otherRelease);
            platform.defaults.insert("gameApp", savedGame);
        }

        // Written by the reading threads and read by the test, hence the lock. It is shared with
        // the observer, so it stays alive for a reader that is still inside.
        struct Reads {
            QMutex lock;
            QMap<QString, int> count;  // readings begun, by file
            int onTheGuiThread = 0;
        };
        auto reads = std::make_shared<Reads>();
        QThread* const gui = QThread::currentThread();
        // Made empty out here so that the model can be created inside the gate's block and still
        // be there for the comparisons after it.
        std::optional<Installer> model;
        {
            // The game files are smaller than a piece: each reading is seen once.
            DigestGate gate([reads, gui](const QString& path, qint64) {
                QMutexLocker lock(&reads->lock);
                ++reads->count[path];
                if (QThread::currentThread() == gui)
                    ++reads->onTheGuiThread;
            });
            model.emplace(platform, testSettings());
            // Created while no reading can end: the window opens, the game page says "checking".
            QVERIFY(model->checks().inspecting());
            QCOMPARE(model->checks().game(), std::nullopt);
            gate.release();
            QVERIFY(waitFor([&] { return !model->checks().inspecting(); }));
            // Waited for before the counts are looked at, so that no reading can still add to
            // them.
            QVERIFY(waitFor([&] { return settled(*model); }));
        }

        const QString expected = answer < 0 ? savedGame : bundles[answer];
        QCOMPARE(model->choices().gameApp(), std::optional<QString>(expected));
        QCOMPARE(model->checks().game(), (GameReport{GameReport::executable(expected), true, matches}));
        // The search's own reading of the copy counts as this one verification. The copies it
        // passed over do not count.
        QCOMPARE(InstallerProbe::verificationsStarted(*model), 1);
        // Looked at without the lock, which is fine once the background work has ended.
        QCOMPARE(reads->onTheGuiThread, 0);
        for (auto it = reads->count.cbegin(); it != reads->count.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key() + " read more than once"));
        QVERIFY(reads->count.contains(GameReport::executable(expected)));
    }

    // A game chosen while start-up still searches is the one kept, and the search ends unheard.
    void choiceDuringTheSearchWins()
    {
        Sandbox sandbox;
        FakePlatform& platform = *sandbox.platform;
        const QString steam = platform.home + "/Library/Application Support/Steam";
        const QString second = sandbox.path("Volume/steamapps/common/Galvorin Everline/Galvorin3.app");
        // Steam's copy is another release and the second one is right. Left alone, the search
        // would therefore end on the second copy and give the model a game.
        makeGame(steamBundle(platform.home), otherRelease);
        makeGame(second, gameBytes);
        writeFile(steam + "/steamapps/libraryfolders.vdf",
                  "\"path\" \"" + QFile::encodeName(sandbox.path("Volume")) + "\"\n");
        const QString chosen = sandbox.path("Chosen/Galvorin3.app");
        // Another release too, so the chosen game cannot be kept on the strength of a match. It is
        // kept because it was chosen.
        makeGame(chosen, otherRelease);

        std::optional<Installer> model;
        // Every game the model is given from the moment it exists. A find of the search that
        // slipped through would show up as an extra entry.
        QList<std::optional<QString>> assigned;
        {
            DigestGate gate;  // the search's first reading is held
            model.emplace(platform, testSettings());
            connect(&model->choices(), &Choices::gameAppChanged, this, [&] { assigned.append(model->choices().gameApp()); });
            model->takeGame(chosen);
            gate.release();
            QVERIFY(waitFor([&] { return !model->checks().inspecting(); }));
            QVERIFY(waitFor([&] { return settled(*model); }));
        }
        QCOMPARE(assigned, QList<std::optional<QString>>{chosen});
        QCOMPARE(model->checks().game(), (GameReport{GameReport::executable(chosen), true, false}));
    }

    void startUp_data()
    {
        QTest::addColumn<bool>("inCheckout");   // the installer runs from a checkout's build folder
        QTest::addColumn<QString>("savedCode");  // under the root; empty: not saved
        QTest::addColumn<QString>("savedGame");  // "gone", "wrong", "right"; empty: not saved
        QTest::addColumn<bool>("steam");         // Steam holds the right release
        QTest::addColumn<QString>("codeDir");    // "checkout", "home" or the saved one
        QTest::addColumn<QString>("gameApp");    // "steam", "saved" or empty: none
        QTest::addColumn<bool>("matches");

        QTest::newRow("nothing saved, nothing found") << false << "" << "" << false << "home" << "" << false;
        // Even here start-up begins with inspecting() true, as the search has to run before it can
        // find nothing.
        QTest::newRow("a checkout wins over the saved folder")
            << true << "Saved/code" << "" << false << "checkout" << "" << false;
        // The deleted folder is kept as the choice and not replaced by the default, and start-up
        // does not make it again.
        QTest::newRow("a saved folder that was deleted")
            << false << "Gone/code" << "" << false << "Gone/code" << "" << false;
        QTest::newRow("a saved folder with a space")
            << false << "My Code/galvorin" << "" << false << "My Code/galvorin" << "" << false;
        QTest::newRow("nothing saved: Steam's copy") << false << "" << "" << true << "home" << "steam" << true;
        QTest::newRow("a saved game that is gone: Steam's copy")
            << false << "" << "gone" << true << "home" << "steam" << true;
        QTest::newRow("a saved game that is gone, no Steam") << false << "" << "gone" << false << "home" << ""
                                                             << false;
        // Steam has the right release, but the saved game still exists, so it stays and is
        // reported as not matching.
        QTest::newRow("a saved game of another release, not Steam's")
            << false << "" << "wrong" << true << "home" << "saved" << false;
        QTest::newRow("a saved game and a checkout")
            << true << "Saved/code" << "right" << false << "checkout" << "saved" << true;
    }

    void startUp()
    {
        QFETCH(bool, inCheckout);
        QFETCH(QString, savedCode);
        QFETCH(QString, savedGame);
        QFETCH(bool, steam);
        QFETCH(QString, codeDir);
        QFETCH(QString, gameApp);
        QFETCH(bool, matches);

        Sandbox sandbox;
        FakePlatform& platform = *sandbox.platform;
        const QString checkout = sandbox.path("Projects/port");
        makeCheckout(checkout);
        // The installer's bundle sits in the checkout's build folder, and the model finds the
        // checkout from that path. In the other rows the checkout exists as well but must go
        // unnoticed.
        if (inCheckout)
            platform.bundlePath = checkout + "/build/GalvorinInstaller.app";
        if (!savedCode.isEmpty())
            platform.defaults.insert("codeDir", sandbox.path(savedCode));
        const QString saved = sandbox.path("Saved/Galvorin3.app");
        // For "gone" the path is saved but no file is written there, which is what a deleted game
        // looks like.
        if (!savedGame.isEmpty())
            platform.defaults.insert("gameApp", saved);
        if (savedGame == "wrong")
            makeGame(saved, otherRelease);
        else if (savedGame == "right")
            makeGame(saved, gameBytes);
        if (steam)
            makeGame(steamBundle(platform.home), gameBytes);
        // Taken after the test's own files are in place and before the model exists, so any new
        // name in the home comes from start-up. Hidden ones are included.
        const QStringList homeBefore = QDir(platform.home).entryList(QDir::AllEntries | QDir::Hidden);

        Installer model(platform, testSettings());

        const QString expectedCode = codeDir == "checkout" ? checkout
                                     : codeDir == "home"   ? platform.home + "/galvorin-everline-recomp"
                                                           : sandbox.path(codeDir);
        QCOMPARE(model.choices().codeDir(), expectedCode);
        QCOMPARE(model.choices().embeddedCheckout(), inCheckout ? std::optional<QString>(checkout) : std::nullopt);
        const std::optional<QString> expectedGame = gameApp == "steam"   ? steamBundle(platform.home)
                                                    : gameApp == "saved" ? std::optional<QString>(saved)
                                                                         : std::nullopt;

        // The game is looked for in the background; the game page says "checking" meanwhile.
        QVERIFY(model.checks().inspecting());
        // Asked before any wait, so nothing has come back from the background: the code folder is
        // settled by now, the game is not.
        QCOMPARE(model.checks().game(), std::nullopt);
        QVERIFY(!model.checks().checking());
        QCOMPARE(model.wizard().page(), Wizard::Page::welcome);

        // One verification; no system check.
        QVERIFY(waitFor([&] { return !model.checks().inspecting(); }));
        QVERIFY(waitFor([&] { return settled(model); }));
        QCOMPARE(model.choices().gameApp(), expectedGame);
        // A search that finds nothing starts no verification, and a game that is found is verified
        // once.
        QCOMPARE(InstallerProbe::verificationsStarted(model), expectedGame ? 1 : 0);
        if (expectedGame)
            QCOMPARE(model.checks().game(), (GameReport{GameReport::executable(*expectedGame), true, matches}));
        else
            QCOMPARE(model.checks().game(), std::nullopt);
        // Start-up leaves the system check to a later request, so there is no list of requirements
        // at the end either.
        QVERIFY(!model.checks().checking());

        // Nothing written.
        QVERIFY(platform.defaultsWrites.isEmpty());
        QCOMPARE(QDir(platform.home).entryList(QDir::AllEntries | QDir::Hidden), homeBefore);
        QVERIFY(model.checks().requirements().isEmpty());
    }
};

// The tests need an event loop to receive what the background hands back, but no windows, so this
// main makes a QCoreApplication.
QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
