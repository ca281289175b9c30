#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks of the Terminal: an install, the requirements alone, or for a
// returning user Check for Updates or Remove; and the choices it makes in place of the window's pages.
struct TerminalCommand {
    enum class Mode { install, check, checkForUpdates, remove };

    Mode mode = Mode::install;
    std::optional<QString> game;        // absolute
    std::optional<QString> codeFolder;  // absolute
    bool installFFmpeg = true;
    bool copyToApplications = true;
    bool yes = false;  // a removal goes ahead without asking
    // The window's own launch, from which the platform is made: the program, and the rehearsal's
    // option where there is one.
    QStringList launchArguments;

    // Whether the command line is the Terminal's rather than the window's: it asks for --install,
    // --check, --check-for-updates, --remove, --help or --version. Read before there is any application.
    static bool isAskedFor(const QStringList& arguments);

    // None, with the reason in `error`, for a command line that asks for something impossible.
    // --help and --version are answered here, as QCommandLineParser answers them, and end the program.
    static std::optional<TerminalCommand> parse(const QStringList& arguments, QString& error);
};
