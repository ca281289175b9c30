#include "Installer/Steps/copy/CopyStep.h"

#include "Checks/FileLocation.h"

#include <QFileInfo>

StepScript CopyStep::script(const QString& source, const QString& destinationFolder)
{
    const QString target = FileLocation::appending(destinationFolder, FileLocation::lastComponent(source));
    return {QStringLiteral("copy/copy.sh"), {source, destinationFolder, target}, {}};
}

void CopyStep::perform(Installer& installer, int index, Installer::Completion done) const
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
    installer.sh(script(source, destination), std::nullopt, index, nullptr,
                 [&installer, index, done, destination, target](bool ok) {
                     if (ok) {
                         installer.setInstalledApp(target);
                         installer.updateStep(index, [&destination](Step& step) { step.note = destination; });
                     }
                     done(ok);
                 });
}
