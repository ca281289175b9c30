#include "Installer/Steps/copy/CopyStep.h"

#include "Checks/FileLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString CopyStep::copyingPlace(const QString& target)
{
    return FileLocation::appending(FileLocation::removingLastComponent(target),
                                   '.' + FileLocation::lastComponent(target) + ".copying");
}

StepScript CopyStep::script(const QString& source, const QString& destinationFolder)
{
    const QString target = FileLocation::appending(destinationFolder, FileLocation::lastComponent(source));
    return {QStringLiteral("copy/copy.sh"), {source, destinationFolder, copyingPlace(target)}, {}};
}

// The new copy takes the app's place in one rename; the older app, if any, is in the Trash by now,
// where the user can take back what they kept inside it.
void CopyStep::putInPlace(Installer& installer, int index, const QString& destination, const QString& target,
                          const std::optional<QString>& inTrash, const Installer::Completion& done)
{
    const QString copy = copyingPlace(target);
    if (!QDir().rename(copy, target)) {
        // Where it was before, as far as the Trash gives it back.
        if (inTrash)
            QDir().rename(*inTrash, target);
        QDir(copy).removeRecursively();
        done(false);
        return;
    }
    installer.append("Copied to " + target);
    installer.setInstalledApp(target);
    installer.updateStep(index, [&destination](Step& step) { step.note = destination; });
    done(true);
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
                     if (!ok) {
                         done(false);
                         return;
                     }
                     const QFileInfo older(target);
                     if (!older.exists() && !older.isSymLink()) {
                         putInPlace(installer, index, destination, target, std::nullopt, done);
                         return;
                     }
                     installer.moveToTrashInBackground(target, [&installer, index, done, destination,
                                                                target](const TrashResult& trashed) {
                         if (!trashed.place) {
                             QDir(copyingPlace(target)).removeRecursively();
                             // One whole sentence with no path in it, so that the window can show it
                             // translated; the log names the folder and the reason.
                             installer.append(
                                 QStringLiteral("Couldn't move %1 to the Trash: %2").arg(target, trashed.error));
                             installer.setFailure(englishText(QT_TRANSLATE_NOOP(
                                 "Installer", "The older copy of the app couldn't be moved to the Trash. Move it to "
                                              "the Trash yourself, then click Try Again.")));
                             done(false);
                             return;
                         }
                         installer.append("The older copy of the app is in the Trash: " + *trashed.place);
                         putInPlace(installer, index, destination, target, trashed.place, done);
                     });
                 });
}
