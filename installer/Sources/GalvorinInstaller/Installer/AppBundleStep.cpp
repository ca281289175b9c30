#include "Checks/FileLocation.h"
#include "Installer/StepScripts.h"
#include "Installer/StepWork.h"
#include "Shell/Shell.h"

#include <QFileInfo>

namespace StepScripts {

QString bundleApp()
{
    // The app of an earlier build goes first, so that the test after the bundling sees only what this
    // run made: a bundling that ends well and makes nothing must not pass on an old app.
    return "rm -rf build/GalvorinEverlineRecomp.app && bash scripts/bundle.sh && "
           "[ -d build/GalvorinEverlineRecomp.app ] || { echo 'the app was not made: see logs/bundle.log'; "
           "exit 1; }";
}

QString copyApp(const QString& source, const QString& destinationFolder)
{
    const QString target = FileLocation::appending(destinationFolder, FileLocation::lastComponent(source));
    return QStringList{
        "set -e",
        "mkdir -p " + Shell::quoted(destinationFolder),
        "rm -rf " + Shell::quoted(target),
        "ditto " + Shell::quoted(source) + ' ' + Shell::quoted(target),
        "echo " + Shell::quoted("Copied to " + target),
    }.join('\n');
}

}  // namespace StepScripts

namespace StepWork {

void bundleApp(Installer& installer, int index, Installer::Completion done)
{
    const QString app = FileLocation::appending(installer.codeDir(), {"build", "GalvorinEverlineRecomp.app"});
    installer.sh(StepScripts::bundleApp(), std::nullopt, index, nullptr, [&installer, app, done](bool ok) {
        if (ok)
            installer.setInstalledApp(app);
        done(ok);
    });
}

void copyApp(Installer& installer, int index, Installer::Completion done)
{
    // Without a made app the driver explains the failure.
    if (!installer.installedApp()) {
        done(false);
        return;
    }
    const QString source = *installer.installedApp();
    const Platform& platform = installer.platform();
    QString destination = platform.applicationsFolder();
    if (!QFileInfo(destination).isWritable())
        destination = FileLocation::appending(platform.homeFolder(), "Applications");
    const QString target = FileLocation::appending(destination, FileLocation::lastComponent(source));
    installer.sh(StepScripts::copyApp(source, destination), std::nullopt, index, nullptr,
                 [&installer, index, done, destination, target](bool ok) {
                     if (ok) {
                         installer.setInstalledApp(target);
                         installer.updateStep(index, [&destination](Step& step) { step.note = destination; });
                     }
                     done(ok);
                 });
}

}  // namespace StepWork
