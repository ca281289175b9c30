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

// The older app goes to the Trash, where the user can take back what they kept inside it, and the
// new copy takes its place in one rename. Answers the failure, if any.
std::optional<QString> CopyStep::putInPlace(const StepContext& context, const QString& copy, const QString& target)
{
    QString inTrash;
    const QFileInfo older(target);
    if (older.exists() || older.isSymLink()) {
        if (!QFile::moveToTrash(target, &inTrash)) {
            QDir(copy).removeRecursively();
            // One whole sentence with no path in it, so that the window can show it translated; the
            // log names the folder.
            context.append(QStringLiteral("Couldn't move %1 to the Trash.").arg(target));
            return englishText(QT_TRANSLATE_NOOP("Installer", "The older copy of the app couldn't be moved to the "
                                                              "Trash. Move it to the Trash yourself, then click "
                                                              "Try Again."));
        }
        context.append(QStringLiteral("The older copy of the app is in the Trash: %1").arg(inTrash));
    }
    if (!QDir().rename(copy, target)) {
        // Where it was before, as far as the Trash gives it back.
        if (!inTrash.isEmpty())
            QDir().rename(inTrash, target);
        QDir(copy).removeRecursively();
        return std::nullopt;
    }
    context.append("Copied to " + target);
    return std::nullopt;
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
                     if (const std::optional<QString> failure = putInPlace(context, copyingPlace(target), target)) {
                         context.setFailure(failure);
                         done(false);
                         return;
                     }
                     if (!QFileInfo::exists(target)) {
                         done(false);
                         return;
                     }
                     context.setAppInApplications(target);
                     context.updateStep([&destination](Step& step) { step.note = destination; });
                     done(true);
                 });
}
