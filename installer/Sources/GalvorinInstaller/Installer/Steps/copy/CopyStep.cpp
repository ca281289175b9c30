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
void CopyStep::putInPlace(const StepContext& context, const QString& destination, const QString& target,
                          const std::optional<QString>& inTrash, const StepContext::Completion& done)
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
    context.append("Copied to " + target);
    context.setAppInApplications(target);
    context.updateStep([&destination](Step& step) { step.note = destination; });
    done(true);
}

void CopyStep::perform(const StepContext& context, StepContext::Completion done) const
{
    // Without a made app the driver explains the failure.
    if (!context.builtApp()) {
        done(false);
        return;
    }
    const QString source = *context.builtApp();
    const Platform& platform = context.platform();
    QString destination = platform.applicationsFolder();
    if (!QFileInfo(destination).isWritable())
        destination = FileLocation::appending(platform.homeFolder(), "Applications");
    const QString target = FileLocation::appending(destination, FileLocation::lastComponent(source));
    context.sh(script(source, destination), std::nullopt, nullptr,
                 [context, done, destination, target](bool ok) {
                     if (!ok) {
                         done(false);
                         return;
                     }
                     const QFileInfo older(target);
                     if (!older.exists() && !older.isSymLink()) {
                         putInPlace(context, destination, target, std::nullopt, done);
                         return;
                     }
                     context.moveToTrashInBackground(target, [context, done, destination,
                                                              target](const TrashResult& trashed) {
                         if (!trashed.place) {
                             QDir(copyingPlace(target)).removeRecursively();
                             // One whole sentence with no path in it, so that the window can show it
                             // translated; the log names the folder and the reason.
                             context.append(
                                 QStringLiteral("Couldn't move %1 to the Trash: %2").arg(target, trashed.error));
                             context.setFailure(englishText(QT_TRANSLATE_NOOP(
                                 "Installer", "The older copy of the app couldn't be moved to the Trash. Move it to "
                                              "the Trash yourself, then click Try Again.")));
                             done(false);
                             return;
                         }
                         context.append("The older copy of the app is in the Trash: " + *trashed.place);
                         putInPlace(context, destination, target, trashed.place, done);
                     });
                 });
}
