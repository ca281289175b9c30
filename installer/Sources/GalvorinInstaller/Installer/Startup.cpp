#include "Installer/Installer.h"

#include "Checks/CodeFolder.h"
#include "Checks/FileLocation.h"

namespace {

std::optional<QString> savedPath(const Platform& platform, const QString& key)
{
    std::optional<QString> path = platform.defaultsString(key);
    if (path && path->isEmpty())
        return std::nullopt;
    return path;
}

}  // namespace

// Runs in the constructor, once the fields hold their initial values. Writes nothing anywhere.
void Installer::restoreChoices()
{
    m_embeddedCheckout = enclosingCheckout(m_platform.mainBundlePath());

    // A saved folder is taken as it was saved, even if it is gone: the options page judges it.
    if (m_embeddedCheckout)
        m_codeDir = *m_embeddedCheckout;
    else if (const std::optional<QString> saved = savedPath(m_platform, "codeDir"))
        m_codeDir = *saved;
    else
        m_codeDir = FileLocation::appending(m_platform.homeFolder(), defaultCodeFolderName);

    // The saved game is looked at, or Steam searched, on the checks' pool, so that the window opens
    // at once whatever the Steam folder holds; the game page says "checking" meanwhile.
    findGameAtStartup(savedPath(m_platform, "gameApp"));
}
