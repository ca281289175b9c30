#include "Installer/Installer.h"

#include "Checks/CheckPool.h"
#include "Checks/FileLocation.h"
#include "Checks/Product.h"
#include "Installer/RunLock.h"
#include "Installer/Steps/convert/ConvertStep.h"

Settings Settings::compiled()
{
    return {QStringLiteral(GALVORIN_PORT_URL), QStringLiteral(GALVORIN_GAME_SHA256),
            QStringLiteral(GALVORIN_HOMEBREW_SITE)};
}

Installer::Installer(Platform& platform, Settings settings, QObject* parent)
    : QObject(parent), m_platform(platform), m_settings(std::move(settings)),
      m_log(std::make_unique<InstallLog>(platform, m_settings)), m_checkPool(std::make_unique<CheckPool>())
{
    m_wizard = std::make_unique<Wizard>(Wizard::Facts{
        [this] { return requirementsMet(); },
        [this] { return !m_inspecting && m_game && m_game->found && m_game->matches; },
        [this] { return m_running; },
    });
    for (auto signal : {&Installer::requirementsChanged, &Installer::gameChanged, &Installer::inspectingChanged,
                        &Installer::runningChanged})
        connect(this, signal, m_wizard.get(), &Wizard::rulesChanged);
    m_codeDir = FileLocation::appending(m_platform.homeFolder(), Product::codeFolderName);
    restoreChoices();
}

Installer::~Installer() = default;

// Each setter notifies only on a real change, so that a view is not redrawn for nothing.
#define GALVORIN_SET(field, value, signal) \
    if (field == value)                    \
        return;                            \
    field = value;                         \
    emit signal();

void Installer::setCodeDir(const QString& folder) { GALVORIN_SET(m_codeDir, folder, codeDirChanged) }
void Installer::setInstallFFmpeg(bool on) { GALVORIN_SET(m_installFFmpeg, on, installFFmpegChanged) }
void Installer::setCopyToApplications(bool on)
{
    GALVORIN_SET(m_copyToApplications, on, copyToApplicationsChanged)
}
void Installer::setConvertAgain(bool on) { GALVORIN_SET(m_convertAgain, on, convertAgainChanged) }
void Installer::setRequirements(const QList<Requirement>& list)
{
    m_requirements = list;
    emit requirementsChanged();
}
void Installer::setChecking(bool on) { GALVORIN_SET(m_checking, on, checkingChanged) }
void Installer::setGame(const std::optional<GameReport>& report) { GALVORIN_SET(m_game, report, gameChanged) }
void Installer::setInspecting(bool on) { GALVORIN_SET(m_inspecting, on, inspectingChanged) }
void Installer::setRunning(bool on) { GALVORIN_SET(m_running, on, runningChanged) }
void Installer::setStopping(bool on) { GALVORIN_SET(m_stopping, on, stoppingChanged) }
void Installer::setFailure(const std::optional<QString>& message)
{
    GALVORIN_SET(m_failure, message, failureChanged)
}
void Installer::setBuiltApp(const std::optional<QString>& app)
{
    GALVORIN_SET(m_builtApp, app, installedAppChanged)
}
void Installer::setAppInApplications(const std::optional<QString>& app)
{
    GALVORIN_SET(m_appInApplications, app, installedAppChanged)
}

#undef GALVORIN_SET

void Installer::setGameApp(const std::optional<QString>& bundle)
{
    // Every assignment verifies, even of the same bundle: the user may have fixed the copy meanwhile.
    if (m_gameApp != bundle) {
        m_gameApp = bundle;
        emit gameAppChanged();
    }
    inspectGame();
}

void Installer::setSteps(const QList<Step>& list)
{
    m_steps = list;
    m_progressShown = progressOfTheSteps();
    m_stepState.clear();
    emit stepsChanged();
}

void Installer::updateStep(int index, const std::function<void(Step&)>& change)
{
    if (index < 0 || index >= m_steps.size())
        return;
    change(m_steps[index]);
    m_progressShown = std::max(m_progressShown, progressOfTheSteps());
    emit stepsChanged();
}

bool Installer::hasConversion() const
{
    return ConvertStep::hasConversion(m_codeDir);
}

bool Installer::requirementsMet() const
{
    if (m_requirements.isEmpty())
        return false;
    for (const Requirement& requirement : m_requirements) {
        if (requirement.state == Requirement::State::missing || requirement.state == Requirement::State::unknown)
            return false;
    }
    return true;
}
