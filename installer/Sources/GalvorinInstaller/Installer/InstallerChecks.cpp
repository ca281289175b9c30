#include "Installer/Installer.h"

#include "Checks/CodeFolder.h"
#include "Checks/FileLocation.h"
#include "Checks/Requirements.h"

#include <QFutureWatcher>
#include <QtConcurrent>

namespace {

// Runs `work` on the thread pool and hands its result to `done` on the model's thread. The watcher
// belongs to the model, so a result that arrives after the model is gone goes nowhere.
template <typename Work, typename Done>
void inBackground(QObject* model, Work work, Done done)
{
    using Result = std::invoke_result_t<Work>;
    auto* watcher = new QFutureWatcher<Result>(model);
    QObject::connect(watcher, &QFutureWatcherBase::finished, model, [watcher, done] {
        done(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

}  // namespace

void Installer::checkRequirements()
{
    // A check started while others run does not end `checking`; the one that set it does.
    const quint64 check = ++m_checksStarted;
    if (!m_checking)
        m_checkThatSetChecking = check;
    setChecking(true);

    const Platform* platform = &m_platform;
    const QString folder = m_codeDir;
    const QString site = m_settings.homebrewSite;
    inBackground(
        this, [platform, folder, site] { return Requirements::check(*platform, folder, site); },
        [this, check](const QList<Requirement>& list) {
            setRequirements(list);
            if (check == m_checkThatSetChecking)
                setChecking(false);
        });
}

bool Installer::canInstallFFmpeg() const
{
    for (const Requirement& requirement : m_requirements) {
        if (requirement.id == u"ffmpeg")
            return requirement.state == Requirement::State::warning &&
                   Requirements::brew(m_platform).has_value();
    }
    return false;
}

void Installer::inspectGame()
{
    if (!m_gameApp) {
        setGame(std::nullopt);
        // A verification still under way is of an earlier choice and will be dropped, so nothing
        // else would end `inspecting`.
        setInspecting(false);
        return;
    }
    ++m_verificationsStarted;
    setInspecting(true);
    const QString bundle = *m_gameApp;
    const QString digest = m_settings.gameDigest;
    inBackground(
        this, [bundle, digest] { return GameReport::inspect(bundle, digest); },
        [this, bundle](const GameReport& report) {
            // The user chose another game meanwhile: that choice's own verification reports.
            if (m_gameApp != bundle)
                return;
            setGame(report);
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
    panel.prompt = tr("Choose");
    if (m_gameApp)
        panel.directory = FileLocation::removingLastComponent(*m_gameApp);

    if (const std::optional<QString> chosen = m_platform.runOpenPanel(panel))
        setGameApp(GameReport::gameApp(*chosen));
}

std::optional<QString> Installer::codeDirProblem() const
{
    return codeFolderProblem(m_codeDir);
}

void Installer::chooseCodeFolder()
{
    OpenPanelSettings panel;
    panel.canChooseDirectories = true;
    panel.canChooseFiles = false;
    panel.canCreateDirectories = true;
    panel.message =
        tr("Choose where the port's code goes. A folder named galvorin-everline-recomp is made in it.");
    panel.prompt = tr("Choose");

    const std::optional<QString> chosen = m_platform.runOpenPanel(panel);
    if (!chosen)
        return;
    setCodeDir(isCheckout(*chosen) ? *chosen : FileLocation::appending(*chosen, defaultCodeFolderName));
}
