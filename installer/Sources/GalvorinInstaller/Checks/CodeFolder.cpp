#include "Checks/CodeFolder.h"

#include "Checks/FileLocation.h"

#include <QCoreApplication>
#include <QDir>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CodeFolder)
};

}  // namespace

bool isCheckout(const QString& folder)
{
    for (const QString& mark : Product::checkoutMarks) {
        if (!FileLocation::exists(FileLocation::appending(folder, mark)))
            return false;
    }
    return true;
}

std::optional<QString> enclosingCheckout(const QString& mainBundlePath)
{
    QString folder = FileLocation::removingLastComponent(mainBundlePath);
    while (folder != "/" && !folder.isEmpty()) {
        if (isCheckout(folder))
            return folder;
        folder = FileLocation::removingLastComponent(folder);
    }
    return std::nullopt;
}

std::optional<QString> codeFolderProblem(const QString& codeDir, const QString& volumes)
{
    // A restored choice on a disk that has since been taken away: nothing of it can be made.
    const QString path = QDir::cleanPath(codeDir);
    const QString disks = QDir::cleanPath(volumes) + '/';
    if (path.startsWith(disks)) {
        const QString disk = path.mid(disks.size()).section('/', 0, 0);
        if (!disk.isEmpty() && !FileLocation::exists(disks + disk))
            return Texts::tr("The disk this folder is on isn't connected. Connect it, or choose another "
                             "folder.");
    }
    // The tools split their search paths at colons, so even a checkout cannot build there.
    if (codeDir.contains(':'))
        return Texts::tr("The build can't work in a folder whose path has a colon in it.");
    if (isCheckout(codeDir))
        return std::nullopt;
    if (FileLocation::exists(codeDir)) {
        if (!FileLocation::isFolder(codeDir))
            return Texts::tr("There is a file with that name.");
        const QStringList entries =
            QDir(codeDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            if (entry != ".DS_Store")
                return Texts::tr(
                    "This folder has other things in it. Choose an empty folder, or a new one.");
        }
    }
    if (codeDir.contains(' '))
        return Texts::tr("The build can't work in a folder whose path has spaces in it.");
    return std::nullopt;
}
