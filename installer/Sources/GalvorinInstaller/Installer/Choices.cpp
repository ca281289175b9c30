#include "Installer/Choices.h"

#include "Checks/CodeFolder.h"
#include "Checks/FileLocation.h"
#include "Checks/GameReport.h"
#include "Installer/Steps/convert/ConvertStep.h"

#include <QCoreApplication>

namespace {

const char* const gameKey = "gameApp";
const char* const codeDirKey = "codeDir";
const char* const installedAppKey = "installedApp";

std::optional<QString> savedPath(const Platform& platform, const QString& key)
{
    std::optional<QString> path = platform.defaultsString(key);
    if (path && path->isEmpty())
        return std::nullopt;
    return path;
}

}  // namespace

Choices::Choices(Platform& platform, const Settings& settings, QObject* parent)
    : QObject(parent), m_platform(platform), m_settings(settings),
      m_embeddedCheckout(enclosingCheckout(platform.mainBundlePath()))
{
    // A saved folder is taken as it was saved, even if it is gone: the options page judges it.
    if (m_embeddedCheckout)
        m_codeDir = *m_embeddedCheckout;
    else if (const std::optional<QString> saved = savedPath(m_platform, codeDirKey))
        m_codeDir = *saved;
    else
        m_codeDir = FileLocation::appending(m_platform.homeFolder(), defaultCodeFolderName);
}

std::optional<QString> Choices::savedGameApp() const
{
    return savedPath(m_platform, gameKey);
}

// Each setter notifies only on a real change, so that a view is not redrawn for nothing.
template <class T>
static bool assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

void Choices::setGameApp(const std::optional<QString>& bundle)
{
    if (assign(m_gameApp, bundle))
        emit gameAppChanged();
}

void Choices::setCodeDir(const QString& folder)
{
    if (assign(m_codeDir, folder))
        emit codeDirChanged();
}

void Choices::setInstallFFmpeg(bool on)
{
    if (assign(m_installFFmpeg, on))
        emit installFFmpegChanged();
}

void Choices::setCopyToApplications(bool on)
{
    if (assign(m_copyToApplications, on))
        emit copyToApplicationsChanged();
}

void Choices::setConvertAgain(bool on)
{
    if (assign(m_convertAgain, on))
        emit convertAgainChanged();
}

std::optional<QString> Choices::codeDirProblem() const
{
    return codeFolderProblem(m_codeDir, QStringLiteral("/Volumes"), m_settings.portURL);
}

std::optional<QString> Choices::codeDirWithoutSpaces() const
{
    return codeFolderWithoutSpaces(m_codeDir, m_platform.homeFolder(), QStringLiteral("/Volumes"),
                                   m_settings.portURL);
}

bool Choices::hasConversion() const
{
    return ConvertStep::hasConversion(m_codeDir);
}

// The model's texts share one context for translators, the steps' included.
std::optional<QString> Choices::askForGame() const
{
    OpenPanelSettings panel;
    panel.canChooseDirectories = true;
    panel.canChooseFiles = true;
    panel.treatsFilePackagesAsDirectories = false;  // the bundle is one item
    panel.message = QCoreApplication::translate(
        "Installer", "Choose Galvorin3.app, the game Steam installed (or the folder it is in).");
    //: The button of the Finder's open panel that takes the selected item.
    panel.prompt = QCoreApplication::translate("Installer", "Choose");
    if (m_gameApp)
        panel.directory = FileLocation::removingLastComponent(*m_gameApp);

    if (const std::optional<QString> chosen = m_platform.runOpenPanel(panel))
        return GameReport::gameApp(*chosen);
    return std::nullopt;
}

void Choices::chooseCodeFolder()
{
    OpenPanelSettings panel;
    panel.canChooseDirectories = true;
    panel.canChooseFiles = false;
    panel.canCreateDirectories = true;
    panel.message = QCoreApplication::translate(
        "Installer", "Choose where the port's code goes. A folder named galvorin-everline-recomp is made in it.");
    //: The button of the Finder's open panel that takes the selected item.
    panel.prompt = QCoreApplication::translate("Installer", "Choose");

    const std::optional<QString> chosen = m_platform.runOpenPanel(panel);
    if (!chosen)
        return;
    setCodeDir(isPortCheckout(*chosen, m_settings.portURL) ? *chosen
                                                           : FileLocation::appending(*chosen, defaultCodeFolderName));
}

std::optional<QString> Choices::savedInstalledApp() const
{
    return savedPath(m_platform, installedAppKey);
}

void Choices::saveInstalledApp(const QString& app) const
{
    m_platform.setDefaultsString(installedAppKey, app);
}

void Choices::forgetInstall()
{
    // An empty value reads as none saved: the platform's defaults have no removal.
    for (const char* key : {gameKey, codeDirKey, installedAppKey})
        m_platform.setDefaultsString(key, QString());
    setGameApp(std::nullopt);
    if (!m_embeddedCheckout)
        setCodeDir(FileLocation::appending(m_platform.homeFolder(), defaultCodeFolderName));
}

void Choices::save() const
{
    if (m_gameApp)
        m_platform.setDefaultsString(gameKey, *m_gameApp);
    if (!m_embeddedCheckout)
        m_platform.setDefaultsString(codeDirKey, m_codeDir);
}
