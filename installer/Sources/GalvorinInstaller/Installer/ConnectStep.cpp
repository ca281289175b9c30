#include "Checks/FileLocation.h"
#include "Installer/StepScripts.h"
#include "Installer/StepWork.h"
#include "Shell/Shell.h"

namespace StepScripts {

QString gameExecutable(const QString& gameApp)
{
    return FileLocation::appending(gameApp, {"Contents", "MacOS", "Galvorin3"});
}

QString connectGame(const QString& gameApp)
{
    const QString executable = gameExecutable(gameApp);
    return QStringList{
        "set -e",
        "ln -sfn " + Shell::quoted(executable) + " orig.bin",
        "echo " + Shell::quoted("orig.bin -> " + executable),
        "source scripts/_common.sh",
        "check_game_binary",
        "defaults write local.recomp.galvorineverline GamePath " + Shell::quoted(gameApp),
    }.join('\n');
}

}  // namespace StepScripts

namespace StepWork {

void connectGame(Installer& installer, int index, Installer::Completion done)
{
    // Without a game the driver explains the failure.
    if (!installer.gameApp()) {
        done(false);
        return;
    }
    installer.sh(StepScripts::connectGame(*installer.gameApp()), std::nullopt, index, nullptr,
                 std::move(done));
}

}  // namespace StepWork
