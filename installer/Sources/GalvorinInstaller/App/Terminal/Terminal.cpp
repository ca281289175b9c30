#include "App/Terminal/Terminal.h"

#include "App/Terminal/TerminalCommand.h"
#include "App/Terminal/TerminalOutput.h"
#include "App/Terminal/TerminalRun.h"
#include "App/Terminal/TerminalUpkeep.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <iostream>
#include <string>

namespace {

// The platform and the model live as long as the process, as the window's do: a script that the
// second Control-C left ending may still hand its last lines to the model. Held here, they stay
// reachable to the end.
Platform* keptPlatform = nullptr;
Installer* keptInstaller = nullptr;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Terminal)
};

int badUsage(TerminalOutput& output, const QString& reason, const QString& program)
{
    output.complain(reason);
    output.complain(Texts::tr("Run %1 --help to see the options.").arg(program));
    return TerminalRun::badUsage;
}

}  // namespace

int Terminal::run(const QStringList& arguments, const MakeLaunch& makeLaunch)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(GALVORIN_VERSION));
    TerminalOutput output;
    const QString program = QFileInfo(arguments.value(0)).fileName();
    QString error;
    const std::optional<TerminalCommand> command = TerminalCommand::parse(arguments, error);
    if (!command)
        return badUsage(output, error, program);
    std::optional<Launch> launch = makeLaunch(command->launchArguments, error);
    if (!launch)
        return badUsage(output, error, program);

    keptPlatform = launch->platform.release();
    keptInstaller = new Installer(*keptPlatform, launch->settings);
    Installer* installer = keptInstaller;
    if (command->codeFolder && installer->choices().embeddedCheckout() &&
        *command->codeFolder != *installer->choices().embeddedCheckout()) {
        return badUsage(output,
                        Texts::tr("This installer runs from the port's checkout, %1, which is its code folder: "
                                  "--code-folder can't change it.")
                            .arg(*installer->choices().embeddedCheckout()),
                        program);
    }

    if (command->mode == TerminalCommand::Mode::checkForUpdates || command->mode == TerminalCommand::Mode::remove) {
        if (command->codeFolder)
            installer->choices().setCodeDir(*command->codeFolder);
        TerminalUpkeep upkeep(*installer, output, [](QString& line) {
            std::string typed;
            if (!std::getline(std::cin, typed))
                return false;
            line = QString::fromStdString(typed);
            return true;
        });
        QObject::connect(&upkeep, &TerminalUpkeep::finished, &upkeep,
                         [](int status) { QCoreApplication::exit(status); }, Qt::QueuedConnection);
        if (command->mode == TerminalCommand::Mode::checkForUpdates)
            upkeep.checkForUpdates();
        else
            upkeep.remove(command->yes);
        return QCoreApplication::exec();
    }

    TerminalRun terminalRun(*installer, *command, output);
    // Queued: an end that comes before the loop runs would be lost.
    QObject::connect(&terminalRun, &TerminalRun::finished, &terminalRun,
                     [](int status) { QCoreApplication::exit(status); }, Qt::QueuedConnection);
    terminalRun.start();
    return QCoreApplication::exec();
}
