#include "Checks/Requirements.h"

#include "Checks/FileLocation.h"
#include "Shell/Command.h"
#include "Shell/Shell.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <charconv>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Requirements)
};

constexpr qint64 neededBytes = 4'000'000'000;

// printf's fixed notation, ties rounded on the exact binary value as printf does (Qt's own
// formatting rounds them up), written with the decimal mark of the window's language: "4.0" in
// English, "4,0" in German.
QString fixed(double value, int precision)
{
    char text[64];
    const std::to_chars_result end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision);
    QString digits = QString::fromLatin1(text, end.ptr - text);
    return digits.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

bool isExecutableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

Requirement macEntry(const Platform& platform)
{
    const QString title = Texts::tr("A Mac with an Apple chip");
    if (platform.machineName() == u"arm64")
        return {Requirement::Kind::mac, title, Texts::tr("Yours has one."), Requirement::State::ok};
    return {Requirement::Kind::mac, title, Texts::tr("Sorry: this only works on Macs with an Apple chip (M1 or newer)."),
            Requirement::State::missing};
}

Requirement osEntry(const Platform& platform)
{
    const QString title = Texts::tr("macOS 14 Sonoma or newer");
    const std::optional<int> major = platform.macOSMajorVersion();
    if (!major)
        return {Requirement::Kind::os, title, Texts::tr("This isn't macOS."), Requirement::State::missing};
    if (*major >= 14)
        return {Requirement::Kind::os, title, Texts::tr("You have macOS %1.").arg(*major), Requirement::State::ok};
    return {Requirement::Kind::os, title,
            Texts::tr("You have macOS %1. Update it in System Settings, General, Software Update.").arg(*major),
            Requirement::State::missing};
}

enum class Tools { installed, missing, licenseNotAccepted, unknown };

// On a Mac without the developer tools, xcrun, git, make, cc and /usr/bin/python3 are stubs that
// open Apple's install dialog when run, so xcode-select is asked first, and only a folder it names
// that is there counts: the one thing that may ask for the dialog is the user's button. Then one
// harmless tool runs, which is all it takes to learn whether Xcode's license stands in the way.
// A probe that couldn't finish says nothing about the tools.
Tools developerTools(const Command::Options& options)
{
    const CommandResult selected = Command::run({"xcode-select", "-p"}, options);
    if (selected.status == -1)
        return Tools::unknown;
    const QString folder = selected.output.section('\n', 0, 0).trimmed();
    if (selected.status != 0 || !folder.startsWith('/') || !QFileInfo(folder).isDir())
        return Tools::missing;
    const CommandResult tool = Command::run({"xcrun", "clang", "--version"}, options);
    if (tool.status == -1)
        return Tools::unknown;
    if (tool.status == Requirements::licenseStatus || Requirements::asksForTheLicense(tool.output))
        return Tools::licenseNotAccepted;
    return Tools::installed;
}

Requirement toolsEntry(const Command::Options& options)
{
    const QString title = Texts::tr("Apple's developer tools");
    switch (developerTools(options)) {
    case Tools::installed:
        return {Requirement::Kind::clt, title, Texts::tr("Installed. Your Mac uses these to build the game."),
                Requirement::State::ok};
    case Tools::missing: break;
    case Tools::licenseNotAccepted:
        // An entry of its own: installing the tools again would not help.
        return {Requirement::Kind::license, title,
                Texts::tr("Installed, but Apple's license for them isn't accepted yet. Open Xcode once and agree "
                          "to it, or run sudo xcodebuild -license accept in Terminal."),
                Requirement::State::missing};
    case Tools::unknown:
        return {Requirement::Kind::clt, title, Texts::tr("The check couldn't finish. It runs again in a moment."),
                Requirement::State::unknown};
    }
    return {Requirement::Kind::clt, title, Texts::tr("Free from Apple. Your Mac uses them to build the game."),
            Requirement::State::missing};
}

Requirement ffmpegEntry(const Platform& platform, const QString& homebrewSite, const Command::Options& options)
{
    const QString title = Texts::tr("FFmpeg, for the game's videos");
    const CommandResult found = Command::run({"pkg-config", "--exists", "libavcodec", "libavformat", "libavutil"}, options);
    if (found.status == 0)
        return {Requirement::Kind::ffmpeg, title, Texts::tr("Installed."), Requirement::State::ok};
    if (Requirements::brew(platform))
        return {Requirement::Kind::ffmpeg, title,
                Texts::tr("Not installed yet. The installer can add it with Homebrew (an option on a later "
                   "page). Without it the game runs, but its videos stay black and silent."),
                Requirement::State::warning};
    return {Requirement::Kind::ffmpeg, title,
            Texts::tr("Not installed. Without it the game runs, but its videos stay black and silent. It's "
               "optional: to add it, install Homebrew from %1, then open this installer again.")
                .arg(homebrewSite),
            Requirement::State::warning};
}

std::optional<Requirement> diskEntry(const Platform& platform, const QString& codeDir)
{
    const std::optional<qint64> free = Requirements::freeSpace(platform, codeDir);
    if (!free)
        return std::nullopt;
    const QString title = Texts::tr("Storage space");
    const double gigabytes = double(*free) / 1'000'000'000.0;
    if (*free < neededBytes)
        return Requirement{Requirement::Kind::disk, title,
                           Texts::tr("Only %1 GB free. It needs about 4 GB: delete some things first.")
                               .arg(fixed(gigabytes, 1)),
                           Requirement::State::warning};
    return Requirement{Requirement::Kind::disk, title, Texts::tr("%1 GB free. Enough.").arg(fixed(gigabytes, 0)),
                       Requirement::State::ok};
}

}  // namespace

namespace Requirements {

bool asksForTheLicense(const QString& output)
{
    // Both of Apple's wordings: the tools' "You have not agreed to the Xcode license agreements",
    // xcrun's "Agreeing to the Xcode/iOS license requires admin privileges"; each names the command.
    const QString text = output.toLower();
    return text.contains(QLatin1String("xcodebuild -license")) ||
           text.contains(QLatin1String("agreed to the xcode license")) ||
           text.contains(QLatin1String("agreeing to the xcode/ios license"));
}

std::optional<PythonTool> python(const Platform& platform, const Command::Options& options)
{
    for (const QString& candidate : platform.pythonCandidates()) {
        if (!isExecutableFile(candidate))
            continue;
        const CommandResult version =
            Command::run({candidate, "-c", "import sys; print('%d.%d' % sys.version_info[:2])"}, options);
        if (version.status == 0)
            return PythonTool{candidate, version.output.trimmed()};
    }
    return std::nullopt;
}

std::optional<QString> brew(const Platform& platform)
{
    for (const QString& candidate : platform.brewCandidates()) {
        if (isExecutableFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

std::optional<qint64> freeSpace(const Platform& platform, const QString& location)
{
    // A folder that is not made yet lives on the volume of its nearest existing ancestor.
    QString path = location;
    while (!FileLocation::exists(path) && path != u"/")
        path = FileLocation::removingLastComponent(path);
    return platform.freeSpace(path);
}

QList<Requirement> check(const Platform& platform, const QString& codeDir, const QString& homebrewSite,
                         const Command::Options& options)
{
    QList<Requirement> list;
    list.append(macEntry(platform));
    list.append(osEntry(platform));
    list.append(toolsEntry(options));
    list.append(ffmpegEntry(platform, homebrewSite, options));
    if (std::optional<Requirement> disk = diskEntry(platform, codeDir))
        list.append(*disk);
    return list;
}

}  // namespace Requirements
