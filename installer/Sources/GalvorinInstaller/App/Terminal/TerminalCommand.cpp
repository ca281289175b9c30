#include "App/Terminal/TerminalCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Terminal)
};

QString absolute(const QString& path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

}  // namespace

bool TerminalCommand::isAskedFor(const QStringList& arguments)
{
    static const QStringList terminalOptions = {"--install", "--check", "--check-for-updates", "--remove",
                                                "--help", "-h", "--help-all", "--version", "-v"};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            break;
        if (terminalOptions.contains(arguments[i]))
            return true;
    }
    return false;
}

std::optional<TerminalCommand> TerminalCommand::parse(const QStringList& arguments, QString& error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Texts::tr("Turns your Steam copy of Galvorin Everline into an app for Macs with an Apple chip. "
                  "Without --install, --check, --check-for-updates or --remove it opens the installer's window."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption install(QStringLiteral("install"),
                                     Texts::tr("Install the game from the Terminal, without a window."));
    const QCommandLineOption check(QStringLiteral("check"),
                                   Texts::tr("Check this Mac's requirements, print them and end."));
    const QCommandLineOption updates(QStringLiteral("check-for-updates"),
                                     Texts::tr("Ask the port's origin whether it has a newer version of the installed "
                                               "game, say so and end."));
    const QCommandLineOption remove(QStringLiteral("remove"),
                                    Texts::tr("Move the installed game and its code folder to the Trash, after "
                                              "listing them and asking."));
    const QCommandLineOption yes(QStringLiteral("yes"), Texts::tr("With --remove: don't ask."));
    const QCommandLineOption game(QStringLiteral("game"),
                                  Texts::tr("The game to convert: Galvorin3.app, or the folder Steam installed it "
                                            "in. By default the one the last install used, or Steam's copy."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption codeFolder(
        QStringLiteral("code-folder"),
        Texts::tr("The folder the port is downloaded and built in. By default the one the last install used."),
        QStringLiteral("PATH"));
    const QCommandLineOption noFFmpeg(QStringLiteral("no-ffmpeg"),
                                      Texts::tr("Don't install FFmpeg, for the game's videos, with Homebrew."));
    const QCommandLineOption keep(QStringLiteral("keep-in-build-folder"),
                                  Texts::tr("Leave the app in the code folder's build folder instead of copying it "
                                            "into Applications."));
    parser.addOptions({install, check, updates, remove, yes, game, codeFolder, noFFmpeg, keep});
#ifndef Q_OS_MACOS
    // The rehearsal's simulated Mac is made where the window's launch makes it; a Mac has none.
    const QCommandLineOption rehearsal(QStringLiteral("rehearsal"),
                                       Texts::tr("Rehearse the install on a simulated Mac inside SANDBOX (see ./run)."),
                                       QStringLiteral("SANDBOX"));
    parser.addOption(rehearsal);
#endif

    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty()) {
        error = Texts::tr("Unexpected argument: %1").arg(parser.positionalArguments().first());
        return std::nullopt;
    }
    const std::pair<const QCommandLineOption*, Mode> modes[] = {
        {&install, Mode::install}, {&check, Mode::check}, {&updates, Mode::checkForUpdates}, {&remove, Mode::remove}};
    int asked = 0;
    TerminalCommand command;
    for (const auto& [option, mode] : modes) {
        if (parser.isSet(*option)) {
            ++asked;
            command.mode = mode;
        }
    }
    if (asked != 1) {
        error = Texts::tr("Choose one of --install, --check, --check-for-updates and --remove.");
        return std::nullopt;
    }
    if (command.mode != Mode::install) {
        for (const QCommandLineOption* option : {&game, &noFFmpeg, &keep}) {
            if (parser.isSet(*option)) {
                error = Texts::tr("--%1 goes with --install.").arg(option->names().constFirst());
                return std::nullopt;
            }
        }
    }
    if (command.mode != Mode::remove && parser.isSet(yes)) {
        error = Texts::tr("--yes goes with --remove.");
        return std::nullopt;
    }
    command.yes = parser.isSet(yes);
    if (parser.isSet(game))
        command.game = absolute(parser.value(game));
    if (parser.isSet(codeFolder))
        command.codeFolder = absolute(parser.value(codeFolder));
    command.installFFmpeg = !parser.isSet(noFFmpeg);
    command.copyToApplications = !parser.isSet(keep);
    command.launchArguments = QStringList{arguments.value(0)};
#ifndef Q_OS_MACOS
    if (parser.isSet(rehearsal))
        command.launchArguments << QStringLiteral("--rehearsal") << parser.value(rehearsal);
#endif
    return command;
}
