// The system check, the game's search and verification, and the code folder, without the model.

#include "Checks/CodeFolder.h"
#include "Checks/Digest.h"
#include "Checks/RegularFile.h"
#include "Checks/GameReport.h"
#include "Checks/Requirements.h"
#include "Checks/SteamLibraries.h"
#include "FakePlatform.h"
#include "TestFolders.h"
#include "Unprivileged.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <unistd.h>

using TestFolders::makeExecutable;
using TestFolders::readFile;
using TestFolders::writeFile;
using State = Requirement::State;

Q_DECLARE_METATYPE(Requirement)

char* toString(const Requirement& requirement)
{
    static const char* states[] = {"ok", "warning", "missing", "unknown"};
    return QTest::toString(QStringLiteral("{%1, %2, %3, %4}")
                               .arg(Requirement::name(requirement.kind), requirement.title, requirement.detail,
                                    states[int(requirement.state)]));
}

namespace {

const QByteArray gameBytes = QByteArray("\xCF\xFA\xED\xFE the supported release\n") + QByteArray(5000, 'g');

QString digestOf(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A bundle whose executable holds `bytes`.
void makeGame(const QString& bundle, const QByteArray& bytes)
{
    writeFile(GameReport::executable(bundle), bytes);
}

QByteArray oneByteChanged()
{
    QByteArray bytes = gameBytes;
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x01);
    return bytes;
}

void makeCheckout(const QString& folder)
{
    writeFile(folder + "/Makefile", "app:\n");
    writeFile(folder + "/game/game32.c", "int main(void) { return 0; }\n");
    writeFile(folder + "/build_app.sh", "#!/bin/bash\n");
}

const QString site = QStringLiteral("https://brew.example.test");

const QString macTitle = QStringLiteral("A Mac with an Apple chip");
const QString osTitle = QStringLiteral("macOS 14 Sonoma or newer");
const QString toolsTitle = QStringLiteral("Apple's developer tools");
const QString ffmpegTitle = QStringLiteral("FFmpeg, for the game's videos");
const QString diskTitle = QStringLiteral("Storage space");

const Requirement appleChip{Requirement::Kind::mac, macTitle, "Yours has one.", State::ok};
const Requirement noAppleChip{Requirement::Kind::mac, macTitle,
                              "Sorry: this only works on Macs with an Apple chip (M1 or newer).",
                              State::missing};
const Requirement toolsInstalled{Requirement::Kind::clt, toolsTitle, "Installed. Your Mac uses these to build the game.",
                                 State::ok};
const Requirement toolsMissing{Requirement::Kind::clt, toolsTitle, "Free from Apple. Your Mac uses them to build the game.",
                               State::missing};
const Requirement licenseNotAccepted{
    Requirement::Kind::license, toolsTitle,
    "Installed, but Apple's license for them isn't accepted yet. Open Xcode once and agree to it, or run sudo "
    "xcodebuild -license accept in Terminal.",
    State::missing};
const Requirement ffmpegInstalled{Requirement::Kind::ffmpeg, ffmpegTitle, "Installed.", State::ok};
const Requirement ffmpegByHomebrew{
    Requirement::Kind::ffmpeg, ffmpegTitle,
    "Not installed yet. The installer can add it with Homebrew (an option on a later page). Without "
    "it the game runs, but its videos stay black and silent.",
    State::warning};
const Requirement ffmpegWithoutHomebrew{
    Requirement::Kind::ffmpeg, ffmpegTitle,
    "Not installed. Without it the game runs, but its videos stay black and silent. It's optional: to "
    "add it, install Homebrew from https://brew.example.test, then open this installer again.",
    State::warning};

Requirement os(State state, const QString& detail)
{
    return {Requirement::Kind::os, osTitle, detail, state};
}

}  // namespace

class ChecksTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_shims;
    QByteArray m_path;
    bool m_modesHold = false;  // a file's mode keeps this process from reading it

    // The status the next runs of a shim exit with.
    void setShimStatus(const QString& tool, int status)
    {
        writeFile(m_shims.filePath(tool + ".status"), QByteArray::number(status));
    }
    QStringList shimCalls() const
    {
        return QString::fromUtf8(readFile(m_shims.filePath("calls"))).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_shims.isValid());
        m_modesHold = refuseReadingPastModes();
        // The Mac's own tools, as small scripts that log their arguments and exit as told.
        const QByteArray shim = "#!/bin/bash\n"
                                "name=$(basename \"$0\"); dir=$(dirname \"$0\")\n"
                                "printf '%s\\n' \"$name $*\" >> \"$dir/calls\"\n"
                                "cat \"$dir/$name.output\" 2>/dev/null\n"
                                "status=$(cat \"$dir/$name.status\" 2>/dev/null) || status=0\n"
                                "exit \"$status\"\n";
        for (const char* tool : {"xcode-select", "xcrun", "pkg-config"})
            makeExecutable(m_shims.filePath(tool), shim);
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_shims.path()) + ':' + m_path);

        // A German system with the window in English: every decimal below keeps its full stop.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name))
                break;
        }
    }

    void cleanupTestCase()
    {
        qputenv("PATH", m_path);
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }

    void check_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<int>("macOS");  // 0: not macOS
        QTest::addColumn<int>("xcodeSelect");
        QTest::addColumn<QString>("selected");  // what xcode-select -p prints: "there", "gone" or ""
        QTest::addColumn<int>("xcrun");
        QTest::addColumn<QByteArray>("xcrunSays");
        QTest::addColumn<int>("pkgConfig");
        QTest::addColumn<bool>("homebrew");
        QTest::addColumn<qint64>("freeBytes");  // -1: cannot be learned
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QList<Requirement>>("expected");

        const QString pkgConfig = "pkg-config --exists libavcodec libavformat libavutil";
        const QString clang = "xcrun clang --version";
        const Requirement plenty{Requirement::Kind::disk, diskTitle, "100 GB free. Enough.", State::ok};

        QTest::newRow("arm64 Mac on macOS 15 with everything")
            << "arm64" << 15 << 0 << "there" << 0 << QByteArray() << 0 << false << qint64(100'000'000'000)
            << QStringList{"xcode-select -p", clang, pkgConfig}
            << QList<Requirement>{appleChip, os(State::ok, "You have macOS 15."), toolsInstalled,
                                  ffmpegInstalled, plenty};
        // Without the tools, xcrun is a stub that opens Apple's install dialog: it is never run.
        QTest::newRow("Intel Mac on macOS 13 without the tools")
            << "x86_64" << 13 << 2 << "" << 1 << QByteArray() << 1 << false << qint64(100'000'000'000)
            << QStringList{"xcode-select -p", pkgConfig}
            << QList<Requirement>{
                   noAppleChip,
                   os(State::missing,
                      "You have macOS 13. Update it in System Settings, General, Software Update."),
                   toolsMissing, ffmpegWithoutHomebrew, plenty};
        QTest::newRow("xcode-select fails though xcrun would find clang")
            << "arm64" << 14 << 2 << "" << 0 << QByteArray() << 0 << false << qint64(100'000'000'000)
            << QStringList{"xcode-select -p", pkgConfig}
            << QList<Requirement>{appleChip, os(State::ok, "You have macOS 14."), toolsMissing,
                                  ffmpegInstalled, plenty};
        QTest::newRow("xcode-select succeeds naming nothing")
            << "arm64" << 15 << 0 << "" << 0 << QByteArray() << 0 << false << qint64(100'000'000'000)
            << QStringList{"xcode-select -p", pkgConfig}
            << QList<Requirement>{appleChip, os(State::ok, "You have macOS 15."), toolsMissing,
                                  ffmpegInstalled, plenty};
        QTest::newRow("xcode-select names a folder that is gone")
            << "arm64" << 15 << 0 << "gone" << 0 << QByteArray() << 0 << false << qint64(100'000'000'000)
            << QStringList{"xcode-select -p", pkgConfig}
            << QList<Requirement>{appleChip, os(State::ok, "You have macOS 15."), toolsMissing,
                                  ffmpegInstalled, plenty};
        QTest::newRow("no FFmpeg but Homebrew")
            << "arm64" << 26 << 0 << "there" << 0 << QByteArray() << 1 << true << qint64(100'000'000'000)
            << QStringList{"xcode-select -p", clang, pkgConfig}
            << QList<Requirement>{appleChip, os(State::ok, "You have macOS 26."), toolsInstalled,
                                  ffmpegByHomebrew, plenty};
        // A missing command exits through env with 127.
        QTest::newRow("no pkg-config, no Homebrew")
            << "arm64" << 15 << 0 << "there" << 0 << QByteArray() << 127 << false << qint64(100'000'000'000)
            << QStringList{"xcode-select -p", clang, pkgConfig}
            << QList<Requirement>{appleChip, os(State::ok, "You have macOS 15."), toolsInstalled,
                                  ffmpegWithoutHomebrew, plenty};
        QTest::newRow("not macOS")
            << "x86_64" << 0 << 127 << "" << 127 << QByteArray() << 1 << false << qint64(100'000'000'000)
            << QStringList{"xcode-select -p", pkgConfig}
            << QList<Requirement>{noAppleChip, os(State::missing, "This isn't macOS."), toolsMissing,
                                  ffmpegWithoutHomebrew, plenty};
        // Every tool refuses while Xcode's license is not agreed to; the tools are there all the same.
        const QByteArray toolsRefusal = "You have not agreed to the Xcode license agreements. Please run 'sudo "
                                        "xcodebuild -license' from within a Terminal window to review and agree "
                                        "to the Xcode and Apple SDKs license.\n";
        const QByteArray xcrunRefusal = "Agreeing to the Xcode/iOS license requires admin privileges, please run "
                                        "\u201csudo xcodebuild -license\u201d and then retry this command.\n";
        const QList<Requirement> license{appleChip, os(State::ok, "You have macOS 15."), licenseNotAccepted,
                                         ffmpegInstalled, plenty};
        QTest::newRow("Xcode's license not agreed to: status 69")
            << "arm64" << 15 << 0 << "there" << 69 << toolsRefusal << 0 << false << qint64(100'000'000'000)
            << QStringList{"xcode-select -p", clang, pkgConfig} << license;
        QTest::newRow("the license's request with another status")
            << "arm64" << 15 << 0 << "there" << 1 << xcrunRefusal << 0 << false << qint64(100'000'000'000)
            << QStringList{"xcode-select -p", clang, pkgConfig} << license;
        QTest::newRow("status 69 alone")
            << "arm64" << 15 << 0 << "there" << 69 << QByteArray() << 0 << false << qint64(100'000'000'000)
            << QStringList{"xcode-select -p", clang, pkgConfig} << license;
        // Only the license is the tool's to tell; the tools are what xcode-select says.
        QTest::newRow("the harmless tool fails otherwise")
            << "arm64" << 15 << 0 << "there" << 1 << QByteArray("xcrun: error: unable to find utility \"clang\"\n")
            << 0 << false << qint64(100'000'000'000) << QStringList{"xcode-select -p", clang, pkgConfig}
            << QList<Requirement>{appleChip, os(State::ok, "You have macOS 15."), toolsInstalled, ffmpegInstalled,
                                  plenty};
        QTest::newRow("free space unknown: no disk entry")
            << "arm64" << 15 << 0 << "there" << 0 << QByteArray() << 0 << false << qint64(-1)
            << QStringList{"xcode-select -p", clang, pkgConfig}
            << QList<Requirement>{appleChip, os(State::ok, "You have macOS 15."), toolsInstalled,
                                  ffmpegInstalled};
    }

    void check()
    {
        QFETCH(QString, machine);
        QFETCH(int, macOS);
        QFETCH(int, xcodeSelect);
        QFETCH(QString, selected);
        QFETCH(int, xcrun);
        QFETCH(QByteArray, xcrunSays);
        QFETCH(int, pkgConfig);
        QFETCH(bool, homebrew);
        QFETCH(qint64, freeBytes);
        QFETCH(QStringList, calls);
        QFETCH(QList<Requirement>, expected);

        QTemporaryDir root;
        FakePlatform platform(root.path());
        platform.machine = machine;
        platform.macOSVersion = macOS ? std::optional<int>(macOS) : std::nullopt;
        platform.freeBytes = freeBytes < 0 ? std::nullopt : std::optional<qint64>(freeBytes);
        if (homebrew)
            makeExecutable(platform.brews.first(), "#!/bin/bash\n");
        const QString developerFolder = root.filePath("CommandLineTools");
        QVERIFY(QDir().mkpath(developerFolder));
        QByteArray printed;
        if (selected == u"there")
            printed = QFile::encodeName(developerFolder) + '\n';
        else if (selected == u"gone")
            printed = QFile::encodeName(root.filePath("Gone/CommandLineTools")) + '\n';
        writeFile(m_shims.filePath("xcode-select.output"), printed);
        setShimStatus("xcode-select", xcodeSelect);
        setShimStatus("xcrun", xcrun);
        writeFile(m_shims.filePath("xcrun.output"), xcrunSays);
        setShimStatus("pkg-config", pkgConfig);
        QFile::remove(m_shims.filePath("calls"));

        const QList<Requirement> list = Requirements::check(platform, platform.home + "/code", site);

        QCOMPARE(shimCalls(), calls);
        QCOMPARE(list.size(), expected.size());
        for (qsizetype i = 0; i < list.size(); ++i)
            QCOMPARE(list[i], expected[i]);
    }

    void diskEntry_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("detail");

        const int warning = int(State::warning), ok = int(State::ok);
        QTest::newRow("just under 4 GB") << qint64(3'999'999'999) << warning
                                         << "Only 4.0 GB free. It needs about 4 GB: delete some things first.";
        QTest::newRow("exactly 4 GB") << qint64(4'000'000'000) << ok << "4 GB free. Enough.";
        QTest::newRow("123 GB") << qint64(123'456'789'012) << ok << "123 GB free. Enough.";
        QTest::newRow("nothing") << qint64(0) << warning
                                 << "Only 0.0 GB free. It needs about 4 GB: delete some things first.";
        // Ties go to the even neighbour, as printf does; rounding them up would be wrong.
        QTest::newRow("2.25 GB: a tie") << qint64(2'250'000'000) << warning
                                        << "Only 2.2 GB free. It needs about 4 GB: delete some things first.";
        QTest::newRow("4.5 GB: a tie") << qint64(4'500'000'000) << ok << "4 GB free. Enough.";
        QTest::newRow("5.5 GB: a tie") << qint64(5'500'000'000) << ok << "6 GB free. Enough.";
        QTest::newRow("1.45 GB") << qint64(1'450'000'000) << warning
                                 << "Only 1.4 GB free. It needs about 4 GB: delete some things first.";
    }

    // The decimal mark is the window's language's, the rounding still printf's.
    void diskEntryInTheWindowsLanguage_data()
    {
        QTest::addColumn<QLocale>("window");
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<QString>("detail");

        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale japanese(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("German, a tie") << german << qint64(2'250'000'000)
                                       << "Only 2,2 GB free. It needs about 4 GB: delete some things first.";
        QTest::newRow("French") << french << qint64(3'999'999'999)
                                << "Only 4,0 GB free. It needs about 4 GB: delete some things first.";
        QTest::newRow("Japanese") << japanese << qint64(1'450'000'000)
                                  << "Only 1.4 GB free. It needs about 4 GB: delete some things first.";
        QTest::newRow("German, no decimals") << german << qint64(123'456'789'012) << "123 GB free. Enough.";
    }

    void diskEntryInTheWindowsLanguage()
    {
        QFETCH(QLocale, window);
        QFETCH(qint64, freeBytes);
        QFETCH(QString, detail);

        QLocale::setDefault(window);
        const auto back = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
        QTemporaryDir root;
        FakePlatform platform(root.path());
        platform.freeBytes = freeBytes;
        const QList<Requirement> list = Requirements::check(platform, platform.home, site);
        QCOMPARE(list.last().detail, detail);
    }

    void diskEntry()
    {
        QFETCH(qint64, freeBytes);
        QFETCH(int, state);
        QFETCH(QString, detail);

        QTemporaryDir root;
        FakePlatform platform(root.path());
        platform.freeBytes = freeBytes;
        const QList<Requirement> list = Requirements::check(platform, platform.home, site);
        QCOMPARE(list.size(), 5);
        QCOMPARE(list.last(), (Requirement{Requirement::Kind::disk, diskTitle, detail, State(state)}));
    }

    void freeSpaceWalksUp_data()
    {
        QTest::addColumn<QString>("location");  // under the temporary root unless absolute
        QTest::addColumn<QString>("measured");

        QTest::newRow("an existing folder") << "home" << "home";
        QTest::newRow("a file") << "home/file" << "home/file";
        QTest::newRow("a code folder not made yet") << "home/a/b/galvorin-everline-recomp" << "home";
        QTest::newRow("nothing above exists") << "/no-such-root-folder/x/y" << "/";
    }

    void freeSpaceWalksUp()
    {
        QFETCH(QString, location);
        QFETCH(QString, measured);

        QTemporaryDir root;
        FakePlatform platform(root.path());
        writeFile(platform.home + "/file", "x");
        platform.freeBytes = 42;
        const auto under = [&](const QString& path) {
            return path.startsWith('/') ? path : root.filePath(path);
        };

        QCOMPARE(Requirements::freeSpace(platform, under(location)), std::optional<qint64>(42));
        QCOMPARE(platform.freeSpaceAsked, QStringList{under(measured)});

        platform.freeBytes = std::nullopt;
        QCOMPARE(Requirements::freeSpace(platform, under(location)), std::nullopt);
    }

    void python_data()
    {
        QTest::addColumn<QStringList>("candidates");  // "absent", "plain", "fails" or a version
        QTest::addColumn<int>("chosen");              // -1: none
        QTest::addColumn<QString>("version");

        QTest::newRow("the first that answers") << QStringList{"3.13", "3.12"} << 0 << "3.13";
        QTest::newRow("absent and not executable passed over")
            << QStringList{"absent", "plain", "3.11"} << 2 << "3.11";
        QTest::newRow("a probe that fails is passed over") << QStringList{"fails", "3.12"} << 1 << "3.12";
        QTest::newRow("all absent") << QStringList{"absent", "absent", "absent"} << -1 << "";
        QTest::newRow("every probe fails") << QStringList{"fails", "plain", "fails"} << -1 << "";
    }

    void python()
    {
        QFETCH(QStringList, candidates);
        QFETCH(int, chosen);
        QFETCH(QString, version);

        QTemporaryDir root;
        FakePlatform platform(root.path());
        platform.pythons.clear();
        for (qsizetype i = 0; i < candidates.size(); ++i) {
            const QString path = root.filePath(QString("python%1/python3").arg(i));
            platform.pythons.append(path);
            const QString& kind = candidates[i];
            if (kind == "plain")
                writeFile(path, "#!/bin/bash\necho 3.9\n");
            else if (kind == "fails")
                makeExecutable(path, "#!/bin/bash\necho 3.10\nexit 1\n");
            else if (kind != "absent")
                // Answers only the exact version probe, with the white space a real one may add.
                makeExecutable(path, "#!/bin/bash\n"
                                     "[ \"$1\" = -c ] && [ \"$2\" = \"import sys; print('%d.%d' % "
                                     "sys.version_info[:2])\" ] || exit 2\n"
                                     "printf '  " + kind.toUtf8() + "\\n\\n'\n");
        }

        const std::optional<PythonTool> python = Requirements::python(platform);
        QCOMPARE(python.has_value(), chosen >= 0);
        if (python) {
            QCOMPARE(python->path, platform.pythons[chosen]);
            QCOMPARE(python->version, version);
        }
    }

    void brew()
    {
        QTemporaryDir root;
        FakePlatform platform(root.path());
        platform.brews = {root.filePath("a/brew"), root.filePath("b/brew"), root.filePath("c/brew")};
        QCOMPARE(Requirements::brew(platform), std::nullopt);

        writeFile(platform.brews[0], "not executable");
        makeExecutable(platform.brews[2], "#!/bin/bash\n");
        QCOMPARE(Requirements::brew(platform), std::optional<QString>(platform.brews[2]));
        makeExecutable(platform.brews[1], "#!/bin/bash\n");
        QCOMPARE(Requirements::brew(platform), std::optional<QString>(platform.brews[1]));
    }

    void digest_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("one byte") << 1;
        QTest::newRow("55 bytes: one block with its length") << 55;
        QTest::newRow("56 bytes: the length needs a block of its own") << 56;
        QTest::newRow("a megabyte and a bit") << (1 << 20) + 7;
    }

    void digest()
    {
        QFETCH(int, size);
        QTemporaryDir root;
        QByteArray bytes(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            bytes[i] = char((i * 131 + 7) % 251);
        writeFile(root.filePath("file"), bytes);
        QCOMPARE(sha256OfFile(root.filePath("file")), std::optional<QString>(digestOf(bytes)));
    }

    void inspect_data()
    {
        QTest::addColumn<QString>("executable");  // "game", "changed", "empty", "folder", "none"
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("matches");

        QTest::newRow("the supported release") << "game" << true << true;
        QTest::newRow("one byte changed") << "changed" << true << false;
        QTest::newRow("an empty executable") << "empty" << true << false;
        QTest::newRow("a folder named Galvorin3") << "folder" << false << false;
        QTest::newRow("no executable") << "none" << false << false;
    }

    void inspect()
    {
        QFETCH(QString, executable);
        QFETCH(bool, found);
        QFETCH(bool, matches);

        QTemporaryDir root;
        const QString bundle = root.filePath("Galvorin Everline/Galvorin3.app");
        const QString exe = bundle + "/Contents/MacOS/Galvorin3";
        if (executable == "game")
            makeGame(bundle, gameBytes);
        else if (executable == "changed")
            makeGame(bundle, oneByteChanged());
        else if (executable == "empty")
            makeGame(bundle, {});
        else if (executable == "folder")
            QVERIFY(QDir().mkpath(exe));
        else
            QVERIFY(QDir().mkpath(bundle + "/Contents/MacOS"));

        const GameReport report = GameReport::inspect(bundle, digestOf(gameBytes));
        QCOMPARE(report.exe, exe);
        QCOMPARE(report.found, found);
        QCOMPARE(report.matches, matches);
    }

    void inspectEmptyExecutable()
    {
        QTemporaryDir root;
        const QString bundle = root.filePath("Galvorin3.app");
        makeGame(bundle, {});
        const GameReport report = GameReport::inspect(bundle, digestOf({}));
        QVERIFY(report.found);
        QVERIFY(report.matches);
    }

    // What the user may not read is there, and said to be so: apart from a missing program.
    void inspectUnreadable_data()
    {
        QTest::addColumn<QString>("locked");  // made unreadable, under the bundle
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("the executable") << "Contents/MacOS/Galvorin3" << true;
        QTest::newRow("the folder it is in") << "Contents/MacOS" << true;
        QTest::newRow("nothing") << "" << false;
    }

    void inspectUnreadable()
    {
        QFETCH(QString, locked);
        QFETCH(bool, unreadable);
        if (!m_modesHold)
            QSKIP("this process reads every file whatever its mode");
        QTemporaryDir root;
        const QString bundle = root.filePath("Galvorin3.app");
        makeGame(bundle, gameBytes);
        const QString path = bundle + "/" + locked;
        QFile::Permissions before = QFile::permissions(path);
        if (!locked.isEmpty())
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        const auto restore = qScopeGuard([&] { QFile::setPermissions(path, before); });
        QCOMPARE(GameReport::inspect(bundle, digestOf(gameBytes)),
                 (GameReport{GameReport::executable(bundle), !unreadable, !unreadable, unreadable}));
        QCOMPARE(RegularFile::readingDenied(GameReport::executable(bundle)), unreadable);
    }

    // Of several items dropped together, the game wins wherever it is among them.
    void gameAppAmong_data()
    {
        QTest::addColumn<QStringList>("dropped");  // under the root
        QTest::addColumn<QString>("expected");

        const QString game = "Steam/Galvorin Everline/Galvorin3.app";
        QTest::newRow("a note, then the game") << QStringList{"notes.txt", game} << game;
        QTest::newRow("the game, then a note") << QStringList{game, "notes.txt"} << game;
        QTest::newRow("a note, then the game's folder")
            << QStringList{"notes.txt", "Steam/Galvorin Everline"} << game;
        QTest::newRow("an empty bundle, then the executable of a renamed copy")
            << QStringList{"Empty/Galvorin3.app", "Copies/Galvorin3 copy.app/Contents/MacOS/Galvorin3"}
            << "Copies/Galvorin3 copy.app";
        QTest::newRow("no game: the first, for its verdict") << QStringList{"notes.txt", "Other"} << "notes.txt";
        QTest::newRow("no game: the first's bundle") << QStringList{"Empty/Galvorin3.app", "notes.txt"}
                                                     << "Empty/Galvorin3.app";
    }

    void gameAppAmong()
    {
        QFETCH(QStringList, dropped);
        QFETCH(QString, expected);
        QTemporaryDir root;
        makeGame(root.filePath("Steam/Galvorin Everline/Galvorin3.app"), gameBytes);
        makeGame(root.filePath("Copies/Galvorin3 copy.app"), gameBytes);
        QVERIFY(QDir().mkpath(root.filePath("Empty/Galvorin3.app/Contents/MacOS")));
        QVERIFY(QDir().mkpath(root.filePath("Other")));
        writeFile(root.filePath("notes.txt"), "notes");
        QStringList locations;
        for (const QString& item : dropped)
            locations << root.filePath(item);
        QCOMPARE(GameReport::gameAppAmong(locations), root.filePath(expected));
    }

    void gameAppFrom_data()
    {
        QTest::addColumn<QString>("chosen");  // under the temporary root
        QTest::addColumn<QString>("expected");

        const QString bundle = "Library/steamapps/common/Galvorin Everline/Galvorin3.app";
        QTest::newRow("the bundle") << bundle << bundle;
        QTest::newRow("its folder") << "Library/steamapps/common/Galvorin Everline" << bundle;
        QTest::newRow("its Steam library") << "Library" << bundle;
        QTest::newRow("an unrelated folder") << "Other" << "Other";
        QTest::newRow("a bundle that does not exist") << "Gone/Galvorin3.app" << "Gone/Galvorin3.app";
        QTest::newRow("the name in another case") << "Case/galvorin3.app" << "Case/galvorin3.app/Galvorin3.app";
    }

    void gameAppFrom()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, expected);

        QTemporaryDir root;
        makeGame(root.filePath("Library/steamapps/common/Galvorin Everline/Galvorin3.app"), gameBytes);
        QVERIFY(QDir().mkpath(root.filePath("Other")));
        makeGame(root.filePath("Case/galvorin3.app/Galvorin3.app"), gameBytes);

        QCOMPARE(GameReport::gameApp(root.filePath(chosen)), root.filePath(expected));
    }

    void unrelatedFolderIsNotFound()
    {
        QTemporaryDir root;
        const QString chosen = GameReport::gameApp(root.path());
        const GameReport report = GameReport::inspect(chosen, digestOf(gameBytes));
        QCOMPARE(report.exe, root.filePath("Contents/MacOS/Galvorin3"));
        QVERIFY(!report.found);
    }

    void libraryList_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("libraries");  // after the Steam folder

        const QByteArray head = "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n";
        const QByteArray tail = "\t}\n}\n";
        QTest::newRow("a library") << head + "\t\t\"path\"\t\t\"/Volumes/Games/SteamLibrary\"\n" + tail
                                   << QStringList{"/Volumes/Games/SteamLibrary"};
        QTest::newRow("spaces in the path")
            << QByteArray("\t\t\"path\"\t\t\"/Volumes/My Games/SteamLibrary\"\n")
            << QStringList{"/Volumes/My Games/SteamLibrary"};
        QTest::newRow("the piece is kept as written") << QByteArray("\"path\" \" /x \"\n")
                                                      << QStringList{" /x "};
        QTest::newRow("three tokens") << QByteArray("\"path\" \"/a\" \"/b\"\n") << QStringList{};
        QTest::newRow("a lone path") << QByteArray("\t\t\"path\"\n") << QStringList{};
        QTest::newRow("another key") << QByteArray("\"Path\" \"/a\"\n\"label\" \"/b\"\n") << QStringList{};
        QTest::newRow("an empty value") << QByteArray("\"path\" \"\"\n\"path\" \" \t \"\n") << QStringList{};
        QTest::newRow("CR LF line ends")
            << QByteArray("\"libraryfolders\"\r\n{\r\n\t\t\"path\"\t\t\"/Volumes/Games\"\r\n}\r\n")
            << QStringList{};
        QTest::newRow("a CR between the tokens") << QByteArray("\"path\"\r\"/a\"\n") << QStringList{};
        QTest::newRow("Unicode spaces between the tokens")
            << QByteArray("\"path\"\xC2\xA0\xE3\x80\x80\t\"/a\"\n\"path\"\xE2\x80\x89\"/b\"\n")
            << QStringList{"/a", "/b"};
        QTest::newRow("no line end at the end") << QByteArray("\n\n\"path\" \"/a\"") << QStringList{"/a"};
        QTest::newRow("an escaped backslash") << QByteArray("\"path\" \"D:\\\\Steam\\\\\"\n")
                                              << QStringList{"D:\\Steam\\"};
        QTest::newRow("an escaped quote") << QByteArray("\"path\" \"/Volumes/The \\\"Big\\\" One\"\n")
                                          << QStringList{"/Volumes/The \"Big\" One"};
        QTest::newRow("another backslash is kept") << QByteArray("\"path\" \"/a\\b\"\n") << QStringList{"/a\\b"};
        QTest::newRow("the Steam folder repeated")
            << QByteArray("\"path\" \"STEAM\"\n\"path\" \"/a\"\n\"path\" \"/a\"\n") << QStringList{"/a"};
        QTest::newRow("a repeat with a trailing slash") << QByteArray("\"path\" \"STEAM/\"\n")
                                                        << QStringList{"STEAM/"};
        QTest::newRow("not UTF-8") << QByteArray("\"path\" \"/a\"\n\"path\" \"/b\xFF\"\n") << QStringList{};
        QTest::newRow("a character cut off at the end") << QByteArray("\"path\" \"/a\"\n\xE2\x82")
                                                        << QStringList{};
    }

    void libraryList()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, libraries);

        const QString steam = "/Users/someone/Library/Application Support/Steam";
        file.replace("STEAM", steam.toUtf8());
        libraries.replaceInStrings("STEAM", steam);
        QCOMPARE(steamLibraries(steam, file), QStringList{steam} + libraries);
        QCOMPARE(steamLibraries(steam, std::nullopt), QStringList{steam});
    }

    void findGame_data()
    {
        // What each library holds: "right", "wrong", "noexe" (the bundle without its executable)
        // or "" (nothing). The first is the Steam folder itself.
        QTest::addColumn<QStringList>("libraries");
        QTest::addColumn<bool>("listFile");
        QTest::addColumn<int>("found");  // the library whose bundle is the answer; -1: none

        QTest::newRow("no Steam folder") << QStringList{} << false << -1;
        QTest::newRow("no list file: the Steam folder's copy") << QStringList{"right"} << false << 0;
        QTest::newRow("no list file: no other library") << QStringList{"", "right"} << false << -1;
        QTest::newRow("the right release after another")
            << QStringList{"", "wrong", "right"} << true << 2;
        QTest::newRow("only other releases: the first")
            << QStringList{"", "wrong", "wrong"} << true << 1;
        QTest::newRow("a bundle without its executable is skipped")
            << QStringList{"noexe", "wrong", "right"} << true << 2;
        QTest::newRow("a bundle without its executable is no answer")
            << QStringList{"", "noexe", ""} << true << -1;
        QTest::newRow("the Steam folder's own copy first") << QStringList{"right", "right"} << true << 0;
    }

    void findGame()
    {
        QFETCH(QStringList, libraries);
        QFETCH(bool, listFile);
        QFETCH(int, found);

        QTemporaryDir root;
        const QString home = root.filePath("home");
        const QString steam = home + "/Library/Application Support/Steam";
        QStringList folders;
        for (qsizetype i = 0; i < libraries.size(); ++i) {
            const QString folder = i == 0 ? steam : root.filePath(QString("Volume %1/SteamLibrary").arg(i));
            folders.append(folder);
            QVERIFY(QDir().mkpath(folder + "/steamapps"));
            const QString bundle = folder + "/steamapps/common/Galvorin Everline/Galvorin3.app";
            if (libraries[i] == "right")
                makeGame(bundle, gameBytes);
            else if (libraries[i] == "wrong")
                makeGame(bundle, oneByteChanged());
            else if (libraries[i] == "noexe")
                QVERIFY(QDir().mkpath(bundle + "/Contents/MacOS"));
        }
        // A copy elsewhere is never found by the search.
        makeGame(home + "/Applications/Galvorin3.app", gameBytes);
        if (listFile) {
            QByteArray list = "\"libraryfolders\"\n{\n";
            for (qsizetype i = 0; i < folders.size(); ++i)
                list += "\t\"" + QByteArray::number(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + folders[i].toUtf8() +
                        "\"\n\t}\n";
            writeFile(steam + "/steamapps/libraryfolders.vdf", list + "}\n");
        }

        const std::optional<QString> game = GameReport::findGame(home, digestOf(gameBytes));
        if (found < 0)
            QCOMPARE(game, std::nullopt);
        else
            QCOMPARE(game, std::optional<QString>(folders[found] +
                                                  "/steamapps/common/Galvorin Everline/Galvorin3.app"));
    }

    // A list that names many libraries in one folder, which the search lists once rather than
    // asking about each: the game is found in it as in a short list.
    void findGameAmongManyLibraries_data()
    {
        QTest::addColumn<QString>("folder");  // what the folder of the libraries is
        QTest::addColumn<QString>("written");  // how the game's library is written in the list
        QTest::addColumn<bool>("found");

        QTest::newRow("a folder") << "plain" << "Lib 37" << true;
        QTest::newRow("written with a trailing slash") << "plain" << "Lib 37/" << true;
        QTest::newRow("a folder this user may not list") << "unlistable" << "Lib 37" << true;
        QTest::newRow("a folder that is not there") << "missing" << "Lib 37" << false;
        QTest::newRow("the game in none of them") << "plain" << "Lib 99" << false;
    }

    void findGameAmongManyLibraries()
    {
        QFETCH(QString, folder);
        QFETCH(QString, written);
        QFETCH(bool, found);
        if (folder == "unlistable" && !m_modesHold)
            QSKIP("this process lists every folder whatever its mode");

        QTemporaryDir root;
        const QString home = root.filePath("home");
        const QString steam = home + "/Library/Application Support/Steam";
        const QString volume = root.filePath(folder == "missing" ? "Gone" : "Volume");
        const QString inLibrary = "/steamapps/common/Galvorin Everline/Galvorin3.app";
        if (folder != "missing") {
            for (int i = 0; i < 80; i += 2)  // every other library is there
                QVERIFY(QDir().mkpath(volume + QString("/Lib %1/steamapps").arg(i)));
            makeGame(volume + "/Lib 37" + inLibrary, gameBytes);
        }
        QByteArray list;
        for (int i = 0; i < 80; ++i) {
            const QString name = i == 37 ? written : QString("Lib %1").arg(i);
            list += "\t\t\"path\"\t\t\"" + QFile::encodeName(volume + "/" + name) + "\"\n";
        }
        writeFile(steam + "/steamapps/libraryfolders.vdf", list);
        if (folder == "unlistable")
            QVERIFY(QFile::setPermissions(volume, QFileDevice::ExeOwner));
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(volume, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });

        const std::optional<QString> game = GameReport::findGame(home, digestOf(gameBytes));
        const QString bundle = QString(volume + "/" + written + inLibrary).replace("//", "/");
        QCOMPARE(game, found ? std::optional<QString>(bundle) : std::nullopt);
    }

    void codeFolderProblem_data()
    {
        QTest::addColumn<QString>("folder");      // under the temporary root
        QTest::addColumn<QStringList>("holds");   // entries made inside it; "FILE": it is a file
        QTest::addColumn<QString>("problem");     // empty: none

        const QString file = "There is a file with that name.";
        const QString other = "This folder has other things in it. Choose an empty folder, or a new one.";
        const QString spaces = "The build can't work in a folder whose path has spaces in it. Choose another folder.";
        const QStringList checkout{"Makefile", "game/game32.c", "build_app.sh"};

        QTest::newRow("not made yet") << "Users/A/galvorin-everline-recomp" << QStringList{} << "";
        QTest::newRow("an empty folder") << "Users/A/code" << QStringList{"."} << "";
        QTest::newRow("only .DS_Store") << "Users/A/code" << QStringList{".DS_Store"} << "";
        QTest::newRow("only .git") << "Users/A/code" << QStringList{".git/HEAD"} << other;
        QTest::newRow("a link to nowhere") << "Users/A/code" << QStringList{"LINK"} << other;
        QTest::newRow("a regular file") << "Users/A/code" << QStringList{"FILE"} << file;
        QTest::newRow("not made yet, spaces in a parent")
            << "Users/A B/galvorin-everline-recomp" << QStringList{} << spaces;
        QTest::newRow("an empty folder with a space") << "Users/A/my code" << QStringList{"."} << spaces;
        QTest::newRow("a checkout with spaces") << "Users/A B/galvorin-everline-recomp" << checkout << "";
        QTest::newRow("a checkout with more in it") << "Users/A/code" << checkout + QStringList{"build/x.o"}
                                                    << "";
        QTest::newRow("two marks are no checkout")
            << "Users/A/code" << QStringList{"Makefile", "build_app.sh"} << other;
        QTest::newRow("a file before spaces") << "Users/A B/code" << QStringList{"FILE"} << file;
        QTest::newRow("contents before spaces") << "Users/A B/code" << QStringList{"notes.txt"} << other;
    }

    void codeFolderProblem()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, holds);
        QFETCH(QString, problem);

        QTemporaryDir root;
        const QString path = root.filePath(folder);
        for (const QString& entry : holds) {
            if (entry == "FILE")
                writeFile(path, "x");
            else if (entry == "LINK")
                QVERIFY(QDir().mkpath(path) && QFile::link(root.filePath("nowhere"), path + "/link"));
            else if (entry == ".")
                QVERIFY(QDir().mkpath(path));
            else
                writeFile(path + "/" + entry, "x");
        }

        QCOMPARE(::codeFolderProblem(path), problem.isEmpty() ? std::nullopt : std::optional<QString>(problem));
    }

    void enclosingCheckout_data()
    {
        QTest::addColumn<QString>("bundle");  // under the temporary root
        QTest::addColumn<QString>("checkout");  // empty: none

        QTest::newRow("a checkout's build folder") << "port/build/GalvorinInstaller.app" << "port";
        QTest::newRow("deep inside a checkout") << "port/installer/build/x/GalvorinInstaller.app" << "port";
        QTest::newRow("the nearest of two") << "port/inner/build/GalvorinInstaller.app" << "port/inner";
        QTest::newRow("an Applications folder") << "Applications/GalvorinInstaller.app" << "";
        QTest::newRow("the bundle itself is not tested") << "port/inner/GalvorinInstaller.app/x.app"
                                                         << "port/inner";
    }

    void enclosingCheckout()
    {
        QFETCH(QString, bundle);
        QFETCH(QString, checkout);

        QTemporaryDir root;
        makeCheckout(root.filePath("port"));
        makeCheckout(root.filePath("port/inner"));
        makeCheckout(root.filePath("port/inner/GalvorinInstaller.app/x.app"));
        QVERIFY(QDir().mkpath(root.filePath("Applications/GalvorinInstaller.app")));

        QCOMPARE(::enclosingCheckout(root.filePath(bundle)),
                 checkout.isEmpty() ? std::nullopt : std::optional<QString>(root.filePath(checkout)));
    }

    void enclosingCheckoutNeverTestsRoot()
    {
        QCOMPARE(::enclosingCheckout("/GalvorinInstaller.app"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(ChecksTest)
#include "tst_checks.moc"
