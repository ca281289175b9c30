#include "Installer/Installer.h"

#include "Installer/StepContext.h"
#include "Installer/Steps/StepList.h"

Settings Settings::compiled()
{
    return {QStringLiteral(GALVORIN_PORT_URL), QStringLiteral(GALVORIN_GAME_SHA256),
            QStringLiteral(GALVORIN_HOMEBREW_SITE)};
}

Installer::Installer(Platform& platform, Settings settings, QObject* parent)
    : QObject(parent), m_platform(platform), m_settings(std::move(settings)),
      m_log(std::make_unique<InstallLog>(platform, m_settings)),
      m_choices(std::make_unique<Choices>(platform, m_settings)),
      m_run(std::make_unique<InstallRun>(platform, *m_choices, *m_log,
                                         [this](int index, InstallRun::Completion done) {
                                             performStep(index, std::move(done));
                                         })),
      m_checks(std::make_unique<SystemChecks>(platform, m_settings, *m_choices)),
      m_installed(std::make_unique<InstalledGame>(platform, m_settings, *m_choices, *m_checks))
{
    m_wizard = std::make_unique<Wizard>(Wizard::Facts{
        [this] { return m_checks->requirementsMet(); },
        [this] { return m_checks->gameIsReady(); },
        [this] { return m_run->running(); },
    });
    for (auto signal : {&SystemChecks::requirementsChanged, &SystemChecks::gameChanged,
                        &SystemChecks::inspectingChanged})
        connect(m_checks.get(), signal, m_wizard.get(), &Wizard::rulesChanged);
    connect(m_run.get(), &InstallRun::runningChanged, m_wizard.get(), &Wizard::rulesChanged);
    connect(m_run.get(), &InstallRun::ended, this, &Installer::runEnded);
    // Another code folder may hold no install, or another.
    connect(m_choices.get(), &Choices::codeDirChanged, m_installed.get(), &InstalledGame::refresh);
    // The game gone, its verdict goes too.
    connect(m_installed.get(), &InstalledGame::removed, this, [this] { m_checks->inspectGame(std::nullopt); });

    // The saved game is looked at, or Steam searched, on the checks' pool, so that the window opens
    // at once whatever the Steam folder holds; the game page says "checking" meanwhile.
    m_checks->findGame(m_choices->savedGameApp(), [this](const QString& bundle) { m_choices->setGameApp(bundle); });
}

Installer::~Installer() = default;

void Installer::chooseGame()
{
    if (const std::optional<QString> bundle = m_choices->askForGame())
        takeGame(bundle);
}

void Installer::takeGame(const std::optional<QString>& bundle)
{
    m_choices->setGameApp(bundle);
    m_checks->inspectGame(bundle);
}

void Installer::askForDeveloperTools()
{
    // Off the GUI thread all the same, since a system that is slow to answer must not freeze the
    // window; its answer tells nothing.
    m_checks->probeInBackground({QStringLiteral("xcode-select"), QStringLiteral("--install")},
                                [](const CommandResult&) {});
}

void Installer::startInstall()
{
    if (!m_choices->gameApp())
        return;
    m_choices->save();

    // The titles stay in English in the model: the log names each step by its title.
    QList<Step> list;
    for (const InstallStep* step : installSteps()) {
        if (step->isWanted(StepContext(*this))) {
            Step entry;
            entry.kind = step->kind();
            entry.title = step->title(StepContext(*this));
            list.append(entry);
        }
    }
    m_run->begin(list);
    m_log->clear();
    m_wizard->setPage(Wizard::Page::install);
    m_run->start();
}

void Installer::planRemoval()
{
    // Not while this installer's own run works in the folder.
    if (!m_run->running())
        m_installed->planRemoval();
}

void Installer::stopForQuit(const QString& reason)
{
    if (!m_run->running())
        return;
    if (!reason.isEmpty())
        m_log->append(reason);
    m_run->stopForQuit();
}

void Installer::performStep(int index, InstallRun::Completion done)
{
    installStep(m_run->steps()[index].kind).perform(StepContext(*this, index), std::move(done));
}

void Installer::runEnded()
{
    if (m_run->failure())
        return;
    if (const std::optional<QString> app = m_run->installedApp())
        m_choices->saveInstalledApp(*app);
    m_installed->refresh();
    m_wizard->setPage(Wizard::Page::finish);
    m_platform.requestAttention();
}
