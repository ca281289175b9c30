#include "Installer/SystemChecks.h"

#include "Checks/FileLocation.h"
#include "Checks/Requirements.h"
#include "Installer/Choices.h"

SystemChecks::SystemChecks(Platform& platform, const Settings& settings, const Choices& choices, QObject* parent)
    : QObject(parent), m_platform(platform), m_settings(settings), m_choices(choices),
      m_checkPool(std::make_unique<CheckPool>())
{
}

SystemChecks::~SystemChecks() = default;

void SystemChecks::setRequirements(const QList<Requirement>& list)
{
    m_requirements = list;
    emit requirementsChanged();
}

void SystemChecks::setChecking(bool on)
{
    if (m_checking != on) {
        m_checking = on;
        emit checkingChanged();
    }
}

void SystemChecks::setGame(const std::optional<GameReport>& report)
{
    if (m_game != report) {
        m_game = report;
        emit gameChanged();
    }
}

void SystemChecks::setInspecting(bool on)
{
    if (m_inspecting != on) {
        m_inspecting = on;
        emit inspectingChanged();
    }
}

bool SystemChecks::requirementsMet() const
{
    if (m_requirements.isEmpty())
        return false;
    for (const Requirement& requirement : m_requirements) {
        if (requirement.state == Requirement::State::missing || requirement.state == Requirement::State::unknown)
            return false;
    }
    return true;
}

bool SystemChecks::canInstallFFmpeg() const
{
    for (const Requirement& requirement : m_requirements) {
        if (requirement.kind == Requirement::Kind::ffmpeg)
            return requirement.state == Requirement::State::warning && Requirements::brew(m_platform).has_value();
    }
    return false;
}

bool SystemChecks::gameIsReady() const
{
    return !m_inspecting && m_game && m_game->found && m_game->matches;
}

void SystemChecks::checkRequirements()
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

void SystemChecks::startSystemCheck()
{
    m_systemCheckRunning = true;
    m_systemCheckAsked = false;
    const Platform* platform = &m_platform;
    const QString folder = m_choices.codeDir();
    const QString site = m_settings.homebrewSite;
    const std::chrono::milliseconds limit = m_settings.probeTimeLimit;
    m_checkPool->run(
        this, {},
        [platform, folder, site, limit](Cancellation::Token stop) {
            return Requirements::check(*platform, folder, site, {limit, stop});
        },
        [this, folder](const QList<Requirement>& list) {
            m_systemCheckRunning = false;
            if (m_systemCheckAsked && m_choices.codeDir() != folder) {
                startSystemCheck();
                return;
            }
            setRequirements(list);
            setChecking(false);
        });
}

void SystemChecks::probeInBackground(const QStringList& arguments, std::function<void(const CommandResult&)> done)
{
    const std::chrono::milliseconds limit = m_settings.probeTimeLimit;
    inBackground(
        this, [arguments, limit](Cancellation::Token stop) { return Command::run(arguments, {limit, stop}); },
        std::move(done));
}

void SystemChecks::moveToTrashInBackground(const QString& path, std::function<void(const TrashResult&)> done)
{
    Platform* platform = &m_platform;
    inBackground(this, [platform, path](Cancellation::Token) { return platform->moveToTrash(path); }, std::move(done));
}

void SystemChecks::inspectGame(const std::optional<QString>& bundle)
{
    // Only the latest verification is applied, even of the same bundle: the file may have changed
    // since an earlier, slower one read it. That one is stopped, its verdict being of no use.
    const quint64 number = ++m_latestVerification;
    m_verificationStop.requestStop();
    if (!bundle) {
        setGame(std::nullopt);
        setInspecting(false);
        return;
    }
    m_verificationStop = Cancellation::Source();
    setInspecting(true);
    verifyGame(*bundle, number);
}

void SystemChecks::verifyGame(const QString& bundle, quint64 number)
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

void SystemChecks::findGame(const std::optional<QString>& saved, std::function<void(const QString& bundle)> found)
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
        [this, number, found = std::move(found)](const std::optional<GameSearch>& search) {
            if (number != m_latestVerification)
                return;
            if (!search) {
                setInspecting(false);
                return;
            }
            found(search->bundle);
            // The one verification of start-up: the search's own reading of the copy when it had
            // to read it to choose, else a reading of its own.
            if (!search->report) {
                verifyGame(search->bundle, number);
                return;
            }
            ++m_verificationsStarted;
            setGame(search->report);
            setInspecting(false);
        });
}
