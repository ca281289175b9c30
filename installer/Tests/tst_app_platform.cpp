// The platforms of a machine that is not a Mac: the desktop one and the rehearsal's simulated Mac,
// and the command line that picks one.
#include "App/Launch.h"
#include "TestFolders.h"

#include <QTest>

#ifndef Q_OS_MACOS

#include "App/Desktop/DesktopPlatform.h"
#include "App/Desktop/DesktopTrash.h"
#include "App/Desktop/RehearsalPlatform.h"
#include "Installer/Installer.h"
#include "Shell/Shell.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QDirIterator>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include "Unprivileged.h"

#include <functional>
#include <future>
#include <sys/stat.h>
#include <thread>

namespace {

const QString sampleDigest = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");

// The folders ./run prepares, without the sample port's history.
void makeSandbox(const QString& sandbox, const QByteArray& digestFile)
{
    QVERIFY(QDir().mkpath(sandbox + "/home"));
    QVERIFY(QDir().mkpath(sandbox + "/Applications"));
    QVERIFY(QDir().mkpath(sandbox + "/sample/port"));
    TestFolders::writeFile(sandbox + "/game.sha256", digestFile);
}

// Every path under `root`, links not followed.
QStringList everything(const QString& root)
{
    QStringList paths;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    return paths;
}

bool within(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + '/');
}

QString sandboxScript()
{
    return QDir::cleanPath(TestFolders::fixtures() + "/../../../tools/make-rehearsal-sandbox.sh");
}

}  // namespace

class AppPlatformTest : public QObject {
    Q_OBJECT

private slots:
    void withoutOptionsTheDesktopPlatform();
    void rehearsalLaunch();
    void rehearsalSandboxGivenRelative();
    void rehearsalRefused_data();
    void rehearsalRefused();
    void rehearsalDefaultsOutliveTheProcess();
    void rehearsalFindsTheGameInItsSteamLibrary();
    void preparedSandboxRehearsesTheSampleGame();
    void sandboxNotPrepared_data();
    void sandboxNotPrepared();
    void desktopMachineIsUnames();
    void desktopFreeSpace();
    void desktopDefaultsWrittenAtOnce();
    void panelSettingsOnAFileDialog_data();
    void panelSettingsOnAFileDialog();
    void rehearsalTrashIsTheSandboxHomes();
    void desktopDataFolder_data();
    void desktopDataFolder();
    // Last: it gives up root's power to write past a folder's mode.
    void desktopTrash_data();
    void desktopTrash();
};

void AppPlatformTest::withoutOptionsTheDesktopPlatform()
{
    QString error;
    std::optional<Launch> launch = Launch::fromArguments({"GalvorinInstaller"}, error);
    QVERIFY2(launch, qPrintable(error));
    QVERIFY(!launch->rehearsal);
    QVERIFY(dynamic_cast<DesktopPlatform*>(launch->platform.get()));
    QVERIFY(!dynamic_cast<RehearsalPlatform*>(launch->platform.get()));
    QCOMPARE(launch->settings.portURL, Settings::compiled().portURL);
    QCOMPARE(launch->settings.gameDigest, Settings::compiled().gameDigest);
}

void AppPlatformTest::rehearsalLaunch()
{
    QTemporaryDir root;
    const QString sandbox = root.path() + "/sandbox";
    makeSandbox(sandbox, sampleDigest.toUtf8() + "  Galvorin3\n");

    QString error;
    std::optional<Launch> launch =
        Launch::fromArguments({"GalvorinInstaller", "--rehearsal", sandbox}, error);
    QVERIFY2(launch, qPrintable(error));
    QVERIFY(launch->rehearsal);
    QCOMPARE(launch->settings.portURL, "file://" + sandbox + "/sample/port");
    QCOMPARE(launch->settings.gameDigest, sampleDigest);
    QCOMPARE(launch->settings.homebrewSite, Settings::compiled().homebrewSite);

    const Platform& mac = *launch->platform;
    QCOMPARE(mac.machineName(), QStringLiteral("arm64"));
    QCOMPARE(mac.macOSMajorVersion(), std::optional<int>(15));
    QCOMPARE(mac.homeFolder(), sandbox + "/home");
    QCOMPARE(mac.applicationsFolder(), sandbox + "/Applications");
    QCOMPARE(mac.pythonCandidates(), QStringList{"/usr/bin/python3"});
    QCOMPARE(mac.brewCandidates(), QStringList{sandbox + "/bin/brew"});
    // The installer's own bundle lies in the sandbox too, so that no checkout around the program's
    // real location becomes the code folder.
    QVERIFY(mac.mainBundlePath().startsWith(sandbox + "/"));
    QVERIFY(mac.freeSpace(sandbox).value_or(0) > 0);
}

void AppPlatformTest::rehearsalSandboxGivenRelative()
{
    QTemporaryDir root;
    makeSandbox(root.path() + "/sandbox", sampleDigest.toUtf8());
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.path()));
    QString error;
    std::optional<Launch> launch =
        Launch::fromArguments({"GalvorinInstaller", "--rehearsal", "sandbox/"}, error);
    QDir::setCurrent(before);
    QVERIFY2(launch, qPrintable(error));
    QCOMPARE(launch->platform->homeFolder(), QDir(root.path()).canonicalPath() + "/sandbox/home");
}

void AppPlatformTest::rehearsalRefused_data()
{
    QTest::addColumn<QStringList>("folders");  // made inside the sandbox
    QTest::addColumn<QByteArray>("digestFile");  // "-" for none
    QTest::addColumn<QStringList>("arguments");  // after the program's name; SANDBOX is replaced

    const QStringList all = {"home", "Applications", "sample/port"};
    const QByteArray good = sampleDigest.toUtf8() + "\n";
    QTest::newRow("no such folder") << QStringList() << QByteArray("-")
                                    << QStringList{"--rehearsal", "SANDBOX"};
    QTest::newRow("no home") << QStringList{"sample/port"} << good
                             << QStringList{"--rehearsal", "SANDBOX"};
    QTest::newRow("no sample port") << QStringList{"home"} << good
                                    << QStringList{"--rehearsal", "SANDBOX"};
    QTest::newRow("no digest") << all << QByteArray("-") << QStringList{"--rehearsal", "SANDBOX"};
    QTest::newRow("digest in capitals") << all << sampleDigest.toUpper().toUtf8()
                                        << QStringList{"--rehearsal", "SANDBOX"};
    QTest::newRow("digest too short") << all << sampleDigest.left(63).toUtf8()
                                      << QStringList{"--rehearsal", "SANDBOX"};
    QTest::newRow("empty digest file") << all << QByteArray() << QStringList{"--rehearsal", "SANDBOX"};
    QTest::newRow("no sandbox given") << all << good << QStringList{"--rehearsal"};
    QTest::newRow("unknown option") << all << good << QStringList{"--rehersal", "SANDBOX"};
    QTest::newRow("stray argument") << all << good << QStringList{"SANDBOX"};
}

void AppPlatformTest::rehearsalRefused()
{
    QFETCH(QStringList, folders);
    QFETCH(QByteArray, digestFile);
    QFETCH(QStringList, arguments);

    QTemporaryDir root;
    const QString sandbox = root.path() + "/sandbox";
    for (const QString& folder : folders)
        QVERIFY(QDir().mkpath(sandbox + "/" + folder));
    if (digestFile != "-")
        TestFolders::writeFile(sandbox + "/game.sha256", digestFile);
    arguments.replaceInStrings("SANDBOX", sandbox);

    QString error;
    std::optional<Launch> launch = Launch::fromArguments(QStringList{"GalvorinInstaller"} + arguments, error);
    QVERIFY(!launch);
    QVERIFY(!error.isEmpty());
}

void AppPlatformTest::rehearsalDefaultsOutliveTheProcess()
{
    QTemporaryDir root;
    const QString sandbox = root.path() + "/sandbox";
    makeSandbox(sandbox, sampleDigest.toUtf8());
    {
        RehearsalPlatform first(sandbox);
        QCOMPARE(first.defaultsString("gameApp"), std::nullopt);
        first.setDefaultsString("gameApp", sandbox + "/home/Games/Galvorin3.app");
        first.setDefaultsString("NSWindow Frame main", "10 20 800 600");
    }
    RehearsalPlatform second(sandbox);
    QCOMPARE(second.defaultsString("gameApp"), std::optional<QString>(sandbox + "/home/Games/Galvorin3.app"));
    QCOMPARE(second.defaultsString("NSWindow Frame main"), std::optional<QString>("10 20 800 600"));
    // The store is a file of the sandbox's home.
    QVERIFY(QFileInfo::exists(sandbox + "/home/Library/Preferences/GalvorinInstaller.ini"));
}

void AppPlatformTest::rehearsalFindsTheGameInItsSteamLibrary()
{
    QTemporaryDir root;
    const QString sandbox = root.path() + "/sandbox";
    const QByteArray executable = "a game of our own";
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(executable, QCryptographicHash::Sha256).toHex());
    makeSandbox(sandbox, digest.toUtf8() + "  Galvorin3\n");
    const QString bundle = sandbox +
        "/home/Library/Application Support/Steam/steamapps/common/Galvorin Everline/Galvorin3.app";
    TestFolders::writeFile(bundle + "/Contents/MacOS/Galvorin3", executable);

    QString error;
    std::optional<Launch> launch =
        Launch::fromArguments({"GalvorinInstaller", "--rehearsal", sandbox}, error);
    QVERIFY2(launch, qPrintable(error));
    Installer installer(*launch->platform, launch->settings);
    QCOMPARE(installer.choices().codeDir(), sandbox + "/home/galvorin-everline-recomp");
    QVERIFY(TestFolders::waitFor([&] { return installer.checks().game() && !installer.checks().inspecting(); }));
    QCOMPARE(installer.choices().gameApp(), std::optional<QString>(bundle));
    QVERIFY(installer.checks().game()->matches);
}

void AppPlatformTest::preparedSandboxRehearsesTheSampleGame()
{
    QTemporaryDir root;
    const QString sandbox = root.path() + "/sandbox";
    CommandResult made = TestFolders::run({"bash", sandboxScript(), sandbox});
    QVERIFY2(made.status == 0, qPrintable(made.output));
    QVERIFY(QFileInfo(sandbox + "/bin/ditto").isExecutable());
    QVERIFY(QFileInfo(sandbox + "/Applications").isDir());
    QVERIFY(TestFolders::readFile(sandbox + "/home/.gitconfig").contains("allow = always"));

    QString error;
    std::optional<Launch> launch =
        Launch::fromArguments({"GalvorinInstaller", "--rehearsal", sandbox}, error);
    QVERIFY2(launch, qPrintable(error));
    {
        Installer installer(*launch->platform, launch->settings);
        QVERIFY(TestFolders::waitFor([&] { return installer.checks().game() && !installer.checks().inspecting(); }));
        QVERIFY(installer.choices().gameApp());
        QVERIFY(installer.choices().gameApp()->startsWith(sandbox + "/home/Library/Application Support/Steam/"));
        QVERIFY2(installer.checks().game()->matches, "the sample game matches the digest the sandbox gives");
    }
    // The sample port's clone URL is a repository.
    const QString url = launch->settings.portURL;
    const CommandResult remote = TestFolders::run({"git", "ls-remote", url, "main"});
    QVERIFY2(remote.status == 0 && !remote.output.isEmpty(), qPrintable(url + ": " + remote.output));

    // Made again, the sandbox keeps what it holds, the sample port's history included.
    TestFolders::writeFile(sandbox + "/sample/port/.git/kept", "x");
    TestFolders::writeFile(sandbox + "/home/galvorin-everline-recomp/kept", "x");
    made = TestFolders::run({"bash", sandboxScript(), sandbox});
    QVERIFY2(made.status == 0, qPrintable(made.output));
    QVERIFY(QFileInfo::exists(sandbox + "/sample/port/.git/kept"));
    QVERIFY(QFileInfo::exists(sandbox + "/home/galvorin-everline-recomp/kept"));
}

void AppPlatformTest::sandboxNotPrepared_data()
{
    QTest::addColumn<QString>("name");       // the sandbox inside the temporary folder
    QTest::addColumn<QString>("something");  // a file already in it, or empty

    QTest::newRow("a folder of other things") << "mine" << "letter.txt";
    QTest::newRow("spaces in the path") << "my sandbox" << QString();
}

void AppPlatformTest::sandboxNotPrepared()
{
    QFETCH(QString, name);
    QFETCH(QString, something);

    QTemporaryDir root;
    const QString sandbox = root.path() + "/" + name;
    if (!something.isEmpty())
        TestFolders::writeFile(sandbox + "/" + something, "keep me");
    const CommandResult made = TestFolders::run({"bash", sandboxScript(), sandbox});
    QVERIFY(made.status != 0);
    QVERIFY(!QFileInfo::exists(sandbox + "/home"));
    if (!something.isEmpty())
        QCOMPARE(QDir(sandbox).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{something});
}

void AppPlatformTest::desktopMachineIsUnames()
{
    QTemporaryDir root;
    DesktopPlatform platform(std::make_unique<QSettings>(root.path() + "/d.ini", QSettings::IniFormat));
    const CommandResult uname = TestFolders::run({"uname", "-m"});
    QCOMPARE(uname.status, 0);
    QCOMPARE(platform.machineName(), uname.output.trimmed());
    QCOMPARE(platform.macOSMajorVersion(), std::nullopt);
    QVERIFY(platform.activeProcessorCount() >= 1);
}

void AppPlatformTest::desktopFreeSpace()
{
    QTemporaryDir root;
    DesktopPlatform platform(std::make_unique<QSettings>(root.path() + "/d.ini", QSettings::IniFormat));
    TestFolders::writeFile(root.path() + "/file", "x");
    QVERIFY(platform.freeSpace(root.path()).value_or(0) > 0);
    // A file is measured on the volume that holds it (an exact figure would race other writers).
    QVERIFY(platform.freeSpace(root.path() + "/file").value_or(0) > 0);
    QCOMPARE(platform.freeSpace(root.path() + "/not/made/yet"), std::nullopt);
}

void AppPlatformTest::desktopDefaultsWrittenAtOnce()
{
    QTemporaryDir root;
    const QString file = root.path() + "/d.ini";
    DesktopPlatform platform(std::make_unique<QSettings>(file, QSettings::IniFormat));
    QCOMPARE(platform.defaultsString("codeDir"), std::nullopt);
    platform.setDefaultsString("codeDir", "/Users/someone/galvorin-everline-recomp");
    // Another reader sees it while this platform still lives: nothing waits for the event loop.
    QSettings reader(file, QSettings::IniFormat);
    QCOMPARE(reader.value("codeDir").toString(), QStringLiteral("/Users/someone/galvorin-everline-recomp"));
    QCOMPARE(platform.defaultsString("codeDir"),
             std::optional<QString>("/Users/someone/galvorin-everline-recomp"));
}

void AppPlatformTest::panelSettingsOnAFileDialog_data()
{
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("folders");
    QTest::addColumn<bool>("create");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("foldersOnly");

    QTest::newRow("the game: files and folders") << true << true << false
                                                 << int(QFileDialog::Directory) << false;
    QTest::newRow("the code folder: folders, may create") << false << true << true
                                                          << int(QFileDialog::Directory) << true;
    QTest::newRow("files only") << true << false << false << int(QFileDialog::ExistingFile) << false;
}

void AppPlatformTest::panelSettingsOnAFileDialog()
{
    QFETCH(bool, files);
    QFETCH(bool, folders);
    QFETCH(bool, create);
    QFETCH(int, fileMode);
    QFETCH(bool, foldersOnly);

    QTemporaryDir root;
    OpenPanelSettings settings;
    settings.canChooseFiles = files;
    settings.canChooseDirectories = folders;
    settings.canCreateDirectories = create;
    settings.message = QStringLiteral("Choose Galvorin3.app, the game Steam installed (or the folder it is in).");
    settings.prompt = QStringLiteral("Choose");
    settings.directory = root.path();

    QFileDialog dialog;
    DesktopPlatform::configure(dialog, settings);
    QCOMPARE(int(dialog.fileMode()), fileMode);
    QCOMPARE(dialog.testOption(QFileDialog::ShowDirsOnly), foldersOnly);
    QCOMPARE(dialog.testOption(QFileDialog::ReadOnly), !create);
    QCOMPARE(dialog.windowTitle(), settings.message);
    QCOMPARE(dialog.labelText(QFileDialog::Accept), QStringLiteral("Choose"));
    QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(root.path()).canonicalPath());
}

// The real user's Trash is outside the sandbox, whatever HOME and XDG_DATA_HOME say.
void AppPlatformTest::rehearsalTrashIsTheSandboxHomes()
{
    QTemporaryDir root;
    const QString sandbox = root.path() + "/sandbox";
    makeSandbox(sandbox, sampleDigest.toUtf8() + "\n");
    const QString app = sandbox + "/Applications/GalvorinEverlineRecomp.app";
    TestFolders::writeFile(app + "/Contents/MacOS/GalvorinEverlineRecomp", "older");
    RehearsalPlatform platform(sandbox);
    const TrashResult result = platform.moveToTrash(app);
    QCOMPARE(result.place, std::optional<QString>(sandbox + "/home/.local/share/Trash/files/GalvorinEverlineRecomp.app"));
    QCOMPARE(TestFolders::readFile(*result.place + "/Contents/MacOS/GalvorinEverlineRecomp"), QByteArray("older"));
}

void AppPlatformTest::desktopDataFolder_data()
{
    QTest::addColumn<QString>("dataHome");  // "-": unset
    QTest::addColumn<QString>("home");      // "-": unset
    QTest::addColumn<QString>("folder");

    QTest::newRow("XDG_DATA_HOME") << "/data/me/" << "/home/me" << "/data/me";
    QTest::newRow("unset: the home's") << "-" << "/home/me" << "/home/me/.local/share";
    QTest::newRow("empty: the home's") << "" << "/home/me" << "/home/me/.local/share";
    QTest::newRow("relative, which the rules ignore") << "data" << "/home/me" << "/home/me/.local/share";
    QTest::newRow("no home") << "-" << "-" << "";
    QTest::newRow("a relative home") << "-" << "me" << "";
}

void AppPlatformTest::desktopDataFolder()
{
    QFETCH(QString, dataHome);
    QFETCH(QString, home);
    QFETCH(QString, folder);
    QProcessEnvironment environment;
    if (dataHome != u"-")
        environment.insert("XDG_DATA_HOME", dataHome);
    if (home != u"-")
        environment.insert("HOME", home);
    QCOMPARE(DesktopTrash::dataFolder(environment), folder);
}

using TrashSetup = std::function<void(const QString& root, const QString& data)>;
Q_DECLARE_METATYPE(TrashSetup)

void AppPlatformTest::desktopTrash_data()
{
    QTest::addColumn<TrashSetup>("setup");
    QTest::addColumn<QString>("place");  // relative to the data folder; empty: a failure
    QTest::addColumn<QString>("volume");  // a temporary folder on another volume for the item; empty: none

    const auto folder = [](const QString& path, int mode) {
        QVERIFY(QDir().mkpath(path));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
    };
    const QString app = "Trash/files/GalvorinEverlineRecomp.app";
    QTest::newRow("no data folder yet") << TrashSetup([](const QString&, const QString&) {}) << app << "";
    QTest::newRow("a read-only Trash folder")
        << TrashSetup([folder](const QString&, const QString& data) { folder(data + "/Trash", 0500); }) << "" << "";
    QTest::newRow("read-only files and info folders")
        << TrashSetup([folder](const QString&, const QString& data) {
               folder(data + "/Trash/files", 0500);
               folder(data + "/Trash/info", 0500);
           })
        << "" << "";
    QTest::newRow("a read-only files folder")
        << TrashSetup([folder](const QString&, const QString& data) { folder(data + "/Trash/files", 0500); })
        << "" << "";
    QTest::newRow("a read-only data folder")
        << TrashSetup([folder](const QString&, const QString& data) { folder(data, 0500); }) << "" << "";
    QTest::newRow("a files folder that leads elsewhere")
        << TrashSetup([](const QString& root, const QString& data) {
               QVERIFY(QDir().mkpath(root + "/elsewhere"));
               QVERIFY(QDir().mkpath(data + "/Trash/info"));
               QVERIFY(QFile::link(root + "/elsewhere", data + "/Trash/files"));
           })
        << "" << "";
    QTest::newRow("a Trash that is a file")
        << TrashSetup([](const QString&, const QString& data) { TestFolders::writeFile(data + "/Trash", "x"); })
        << "" << "";
    QTest::newRow("an app of that name in the Trash already")
        << TrashSetup([](const QString&, const QString& data) {
               TestFolders::writeFile(data + "/Trash/files/GalvorinEverlineRecomp.app/x", "older");
               TestFolders::writeFile(data + "/Trash/info/GalvorinEverlineRecomp.app.trashinfo", "[Trash Info]\n");
           })
        << "Trash/files/GalvorinEverlineRecomp 2.app" << "";
    QTest::newRow("an item left there without its info")
        << TrashSetup([](const QString&, const QString& data) {
               TestFolders::writeFile(data + "/Trash/files/GalvorinEverlineRecomp.app/x", "someone's");
           })
        << "Trash/files/GalvorinEverlineRecomp 2.app" << "";
    // Copied into the home's Trash, never into one of that volume's own.
    QTest::newRow("an app on another volume")
        << TrashSetup([](const QString&, const QString&) {}) << app << "/dev/shm";
}

// The Trash answers at once, never writes outside the data folder, and leaves the item where it was
// unless it answers where it went.
void AppPlatformTest::desktopTrash()
{
    QFETCH(TrashSetup, setup);
    QFETCH(QString, place);
    QFETCH(QString, volume);
    QVERIFY(refuseReadingPastModes());

    QTemporaryDir root;
    std::optional<QTemporaryDir> other;
    if (!volume.isEmpty()) {
        struct stat here {}, there {};
        if (::stat(QFile::encodeName(root.path()).constData(), &here) != 0 ||
            ::stat(QFile::encodeName(volume).constData(), &there) != 0 || here.st_dev == there.st_dev)
            QSKIP("no other volume for temporary folders here");
        other.emplace(volume + "/tst_app_platform-XXXXXX");
        QVERIFY(other->isValid());
    }
    const QString data = root.path() + "/home/.local/share";
    const QString item = (other ? other->path() : root.path()) + "/Applications/GalvorinEverlineRecomp.app";
    QVERIFY(QDir().mkpath(root.path() + "/home"));
    TestFolders::writeFile(item + "/Contents/MacOS/GalvorinEverlineRecomp", "the app");
    TestFolders::writeFile(item + "/Contents/Resources/my saves.dat", "the user's");
    QVERIFY(QFile::link("MacOS/GalvorinEverlineRecomp", item + "/Contents/link"));
    setup(root.path(), data);
    // Made writable again for the temporary folder's removal.
    const auto writable = qScopeGuard([&] {
        for (const QString& path : everything(root.path()) + QStringList{data})
            ::chmod(QFile::encodeName(path).constData(), 0700);
    });
    const QStringList before = everything(root.path()) + (other ? everything(other->path()) : QStringList());

    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", savedData); });
    DesktopPlatform platform(std::make_unique<QSettings>(root.path() + "/d.ini", QSettings::IniFormat));
    // On a thread of its own, as the copy step asks; one that never answers fails the test instead of
    // holding it.
    std::packaged_task<TrashResult()> task([&platform, item] { return platform.moveToTrash(item); });
    std::future<TrashResult> answer = task.get_future();
    std::thread(std::move(task)).detach();
    QVERIFY2(answer.wait_for(std::chrono::seconds(20)) == std::future_status::ready, "the Trash never answered");
    const TrashResult result = answer.get();

    const QStringList after = everything(root.path()) + (other ? everything(other->path()) : QStringList());
    for (const QString& path : after) {
        // The data folder may have been made, with the folders that lead to it.
        if (!before.contains(path))
            QVERIFY2(within(path, data) || within(data, path), qPrintable(path));
    }
    if (place.isEmpty()) {
        QVERIFY(!result.place);
        QVERIFY(!result.error.isEmpty());
        // Where it was, whole; at most the Trash's empty folders were made.
        for (const QString& path : before)
            QVERIFY2(after.contains(path), qPrintable(path));
        for (const QString& path : after) {
            if (!before.contains(path))
                QVERIFY2(QFileInfo(path).isDir() && QDir(path).isEmpty(), qPrintable(path));
        }
        return;
    }
    QCOMPARE(result.place, std::optional<QString>(data + '/' + place));
    QVERIFY(result.error.isEmpty());
    for (const QString& path : before) {
        if (!after.contains(path))
            QVERIFY2(within(path, item), qPrintable(path));
    }
    QVERIFY(!QFileInfo(item).exists());
    QCOMPARE(TestFolders::readFile(*result.place + "/Contents/Resources/my saves.dat"), QByteArray("the user's"));
    QCOMPARE(QFile::symLinkTarget(*result.place + "/Contents/link"),
             *result.place + "/Contents/MacOS/GalvorinEverlineRecomp");
    const QString name = QFileInfo(*result.place).fileName();
    const QString info = QString::fromUtf8(TestFolders::readFile(data + "/Trash/info/" + name + ".trashinfo"));
    QVERIFY2(info.startsWith("[Trash Info]\nPath=" + QUrl::toPercentEncoding(item, "/") + "\nDeletionDate="),
             qPrintable(info));
}

#else

// The Mac app has neither of these platforms.
class AppPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void notOnAMac() { QSKIP("the desktop platform and the rehearsal are not built on a Mac"); }
};

#endif

QTEST_MAIN(AppPlatformTest)
#include "tst_app_platform.moc"
