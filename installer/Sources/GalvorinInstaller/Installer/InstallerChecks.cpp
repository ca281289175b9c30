#include "Installer/Installer.h"

#include "Checks/CheckPool.h"
#include "Shell/Command.h"
#include "Checks/CodeFolder.h"
#include "Checks/FileLocation.h"
#include "Checks/Requirements.h"

void Installer::checkRequirements()
{
    setChecking(true);
    // One system check at a time: a request while one runs takes its result, so that probes that
    // hang cannot pile up. Only a code folder changed since it started asks for one more after it.
    if (m_systemCheckRunning) {
        m_systemCheckAsked = true;
        return;
    }
    startSystemCheck();
}

void Installer::startSystemCheck()
{
    m_systemCheckRunning = true;
    m_systemCheckAsked = false;
    const Platform* platform = &m_platform;
    const QString folder = m_codeDir;
    const QString site = m_settings.homebrewSite;
    const std::chrono::milliseconds limit = m_settings.probeTimeLimit;
    m_checkPool->run(
        this, {},
        [platform, folder, site, limit](Cancellation::Token stop) {
            return Requirements::check(*platform, folder, site, {limit, stop});
        },
        [this, folder](const QList<Requirement>& list) {
            m_systemCheckRunning = false;
            if (m_systemCheckAsked && m_codeDir != folder) {
                startSystemCheck();
                return;
            }
            setRequirements(list);
            setChecking(false);
        });
}

void Installer::probeInBackground(const QStringList& arguments, std::function<void(const CommandResult&)> done)
{
    const std::chrono::milliseconds limit = m_settings.probeTimeLimit;
    m_checkPool->run(
        this, {}, [arguments, limit](Cancellation::Token stop) { return Command::run(arguments, {limit, stop}); },
        std::move(done));
}

void Installer::moveToTrashInBackground(const QString& path, std::function<void(const TrashResult&)> done)
{
    Platform* platform = &m_platform;
    m_checkPool->run(
        this, {}, [platform, path](Cancellation::Token) { return platform->moveToTrash(path); }, std::move(done));
}

bool Installer::canInstallFFmpeg() const
{
    for (const Requirement& requirement : m_requirements) {
        if (requirement.kind == Requirement::Kind::ffmpeg)
            return requirement.state == Requirement::State::warning &&
                   Requirements::brew(m_platform).has_value();
    }
    return false;
}

void Installer::inspectGame()
{
    // Only the latest verification is applied, even of the same bundle: the file may have changed
    // since an earlier, slower one read it. That one is stopped, its verdict being of no use.
    const quint64 number = ++m_latestVerification;
    m_verificationStop.requestStop();
    if (!m_gameApp) {
        setGame(std::nullopt);
        setInspecting(false);
        return;
    }
    m_verificationStop = Cancellation::Source();
    setInspecting(true);
    verifyGame(*m_gameApp, number);
}

void Installer::verifyGame(const QString& bundle, quint64 number)
{
    ++m_verificationsStarted;
    const QString digest = m_settings.gameDigest;
    m_checkPool->run(
        this, m_verificationStop,
        [bundle, digest](Cancellation::Token stop) { return GameReport::inspect(bundle, digest, stop); },
        [this, number](const GameReport& report) {
            if (number != m_latestVerification)
                return;
            setGame(report);
            setInspecting(false);
        });
}

void Installer::findGameAtStartup(const std::optional<QString>& saved)
{
    // Numbered as a verification, so that a game the user chooses meanwhile wins and stops it.
    const quint64 number = ++m_latestVerification;
    m_verificationStop = Cancellation::Source();
    setInspecting(true);
    const QString home = m_platform.homeFolder();
    const QString digest = m_settings.gameDigest;
    m_checkPool->run(
        this, m_verificationStop,
        [saved, home, digest](Cancellation::Token stop) -> std::optional<GameSearch> {
            if (saved && FileLocation::exists(*saved))
                return GameSearch{*saved, std::nullopt};
            return GameReport::searchSteam(home, digest, stop);
        },
        [this, number](const std::optional<GameSearch>& found) {
            if (number != m_latestVerification)
                return;
            if (!found) {
                setInspecting(false);
                return;
            }
            // The one verification of start-up: the search's own reading of the copy when it had
            // to read it to choose, else a reading of its own.
            m_gameApp = found->bundle;
            emit gameAppChanged();
            if (!found->report) {
                verifyGame(found->bundle, number);
                return;
            }
            ++m_verificationsStarted;
            setGame(found->report);
            setInspecting(false);
        });
}

void Installer::chooseGame()
{
    OpenPanelSettings panel;
    panel.canChooseDirectories = true;
    panel.canChooseFiles = true;
    panel.treatsFilePackagesAsDirectories = false;  // the bundle is one item
    panel.message = tr("Choose Galvorin3.app, the game Steam installed (or the folder it is in).");
    //: The button of the Finder's open panel that takes the selected item.
    panel.prompt = tr("Choose");
    if (m_gameApp)
        panel.directory = FileLocation::removingLastComponent(*m_gameApp);

    if (const std::optional<QString> chosen = m_platform.runOpenPanel(panel))
        setGameApp(GameReport::gameApp(*chosen));
}

std::optional<QString> Installer::codeDirProblem() const
{
    return codeFolderProblem(m_codeDir, QStringLiteral("/Volumes"), m_settings.portURL);
}

std::optional<QString> Installer::codeDirWithoutSpaces() const
{
    return codeFolderWithoutSpaces(m_codeDir, m_platform.homeFolder(), QStringLiteral("/Volumes"), m_settings.portURL);
}

void Installer::chooseCodeFolder()
{
    OpenPanelSettings panel;
    panel.canChooseDirectories = true;
    panel.canChooseFiles = false;
    panel.canCreateDirectories = true;
    panel.message =
        tr("Choose where the port's code goes. A folder named galvorin-everline-recomp is made in it.");
    //: The button of the Finder's open panel that takes the selected item.
    panel.prompt = tr("Choose");

    const std::optional<QString> chosen = m_platform.runOpenPanel(panel);
    if (!chosen)
        return;
    setCodeDir(isPortCheckout(*chosen, m_settings.portURL) ? *chosen : FileLocation::appending(*chosen, defaultCodeFolderName));
}
