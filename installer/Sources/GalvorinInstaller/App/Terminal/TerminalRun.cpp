#include "App/Terminal/TerminalRun.h"

#include "App/TerminationSignal.h"
#include "Checks/GameVerdict.h"
#include "Installer/ModelText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QMetaObject>
#include <cmath>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Terminal)
};

QString clock(const std::optional<QDateTime>& time)
{
    return (time ? *time : QDateTime::currentDateTime()).toString(QStringLiteral("HH:mm:ss"));
}

// Minutes and seconds, hours first past one: "0:28", "1:02:03".
QString duration(const Step& step)
{
    const qint64 ms = step.started && step.finished ? step.started->msecsTo(*step.finished) : 0;
    const qint64 s = std::max<qint64>(ms / 1000, 0);
    if (s < 3600)
        return QString::asprintf("%lld:%02lld", s / 60, s % 60);
    return QString::asprintf("%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
}

QString requirementLine(const Requirement& requirement)
{
    switch (requirement.state) {
    //: A requirement of the Mac that it meets: its title (%1) and what the check found (%2, a sentence).
    case Requirement::State::ok: return Texts::tr("Met: %1. %2").arg(requirement.title, requirement.detail);
    //: A requirement the Mac meets only in part, which doesn't stop the install: its title (%1) and what to know (%2).
    case Requirement::State::warning: return Texts::tr("Warning: %1. %2").arg(requirement.title, requirement.detail);
    //: A requirement the Mac doesn't meet: its title (%1) and what to do about it (%2, a sentence).
    case Requirement::State::missing: return Texts::tr("Missing: %1. %2").arg(requirement.title, requirement.detail);
    //: A requirement whose check couldn't finish: its title (%1) and what happened (%2, a sentence).
    case Requirement::State::unknown: return Texts::tr("Couldn't check: %1. %2").arg(requirement.title, requirement.detail);
    }
    return {};
}

// The line that says a step has ended, or none while it has not.
std::optional<QString> endLine(const Step& step)
{
    const QString title = ModelText::shown(step.title);
    switch (step.state) {
    case Step::State::done:
    //: A step of the install that is finished (%1, its title), and how long it took (%2, as 1:05).
    case Step::State::skipped: return Texts::tr("Done: %1 (%2)").arg(title, duration(step));
    //: A step of the install that went wrong (%1, its title), and how long it ran (%2, as 1:05).
    case Step::State::failed: return Texts::tr("Failed: %1 (%2)").arg(title, duration(step));
    //: A step of the install that Control-C stopped (%1, its title), and how long it ran (%2, as 1:05).
    case Step::State::stopped: return Texts::tr("Stopped: %1 (%2)").arg(title, duration(step));
    case Step::State::waiting:
    case Step::State::running: break;
    }
    return std::nullopt;
}

}  // namespace

TerminalRun::TerminalRun(Installer& installer, const TerminalCommand& command, TerminalOutput& output,
                         QObject* parent)
    : QObject(parent), m_installer(installer), m_command(command), m_output(output),
      m_interrupt(new TerminationSignal(SIGINT, this)), m_termination(new TerminationSignal(SIGTERM, this))
{
    connect(m_interrupt, &TerminationSignal::received, this, &TerminalRun::onInterrupt);
    connect(m_termination, &TerminationSignal::received, this, &TerminalRun::onTermination);
}

TerminalRun::~TerminalRun() = default;

void TerminalRun::start()
{
    Choices& choices = m_installer.choices();
    if (m_command.codeFolder)
        choices.setCodeDir(*m_command.codeFolder);
    choices.setInstallFFmpeg(m_command.installFFmpeg);
    choices.setCopyToApplications(m_command.copyToApplications);
    if (m_command.game)
        m_installer.takeGame(GameReport::gameApp(*m_command.game));

    // Heard once the check has begun, so that a verification's news before it is not its end.
    m_installer.checkRequirements();
    const SystemChecks& checks = m_installer.checks();
    for (auto signal : {&SystemChecks::checkingChanged, &SystemChecks::inspectingChanged})
        connect(&checks, signal, this, &TerminalRun::checked);
}

void TerminalRun::checked()
{
    const SystemChecks& checks = m_installer.checks();
    if (m_phase != Phase::checking || checks.checking() ||
        (m_command.mode == TerminalCommand::Mode::install && checks.inspecting()))
        return;
    m_phase = Phase::over;
    sayRequirements();
    if (!checks.requirementsMet()) {
        m_output.complain(Texts::tr("This Mac doesn't meet the requirements above yet."));
        finish(requirementsNotMet);
        return;
    }
    if (m_command.mode == TerminalCommand::Mode::check) {
        finish(done);
        return;
    }
    if (!gameIsTaken()) {
        finish(failed);
        return;
    }
    if (const std::optional<QString> problem = m_installer.choices().codeDirProblem()) {
        m_output.complain(ModelText::shown(*problem));
        m_output.complain(m_installer.choices().codeDir());
        finish(failed);
        return;
    }
    install();
}

void TerminalRun::sayRequirements()
{
    for (const Requirement& requirement : m_installer.checks().requirements())
        m_output.say(requirementLine(requirement));
}

bool TerminalRun::gameIsTaken()
{
    const std::optional<QString>& app = m_installer.choices().gameApp();
    const std::optional<GameReport>& game = m_installer.checks().game();
    if (!app || !game) {
        m_output.complain(Texts::tr("There's no copy of Galvorin Everline in your Steam libraries. Name the game "
                                    "with --game PATH."));
        return false;
    }
    if (!m_installer.checks().gameIsReady()) {
        m_output.complain(GameVerdict::headline(*game));
        m_output.complain(*app);
        m_output.complain(GameVerdict::explanation(*game));
        return false;
    }
    m_output.say(GameVerdict::headline(*game));
    m_output.say(*app);
    return true;
}

void TerminalRun::install()
{
    const InstallRun& run = m_installer.installRun();
    connect(&run, &InstallRun::stepsChanged, this, &TerminalRun::stepsChanged);
    connect(&run, &InstallRun::ended, this, &TerminalRun::runEnded);
    m_phase = Phase::installing;
    m_installer.startInstall();
    // Refused before it began: another install holds the code folder.
    if (!run.running()) {
        m_phase = Phase::over;
        m_output.complain(ModelText::shown(run.failure().value_or(QString())));
        finish(failed);
    }
}

void TerminalRun::stepsChanged()
{
    const QList<Step>& steps = m_installer.installRun().steps();
    if (m_shownStates.size() != steps.size())
        m_shownStates = QList<Step::State>(steps.size(), Step::State::waiting);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (step.state == m_shownStates[i])
            continue;
        m_shownStates[i] = step.state;
        if (step.state == Step::State::running) {
            //: A step of the install has begun; %1 is its title.
            m_output.say(clock(step.started) + "  " + Texts::tr("Started: %1").arg(ModelText::shown(step.title)));
        } else if (const std::optional<QString> line = endLine(step)) {
            m_output.say(clock(step.finished) + "  " + *line);
            if (!step.note.isEmpty())
                m_output.say(QStringLiteral("          ") + step.note);
        }
    }
    // Drawn once a turn of the event loop, however many lines the turn brought.
    if (m_progressPending)
        return;
    m_progressPending = true;
    QMetaObject::invokeMethod(this, &TerminalRun::showProgress, Qt::QueuedConnection);
}

void TerminalRun::showProgress()
{
    m_progressPending = false;
    const InstallRun& run = m_installer.installRun();
    if (m_phase != Phase::installing || !run.running())
        return;
    const int percent = static_cast<int>(std::floor(run.overallProgress() * 100));
    // Plain lines only as the percentage grows: a pipe or a file keeps every one.
    if (!m_output.inPlace() && percent == m_shownPercent)
        return;
    m_shownPercent = percent;
    const QString amount = QLocale().toString(percent);
    for (const Step& step : run.steps()) {
        if (step.state != Step::State::running)
            continue;
        const QString title = ModelText::shown(step.title);
        //: The install's progress line: how far it has got (%1 percent), the step that runs (%2, its title)
        //: and what that step says (%3).
        m_output.showProgress(step.note.isEmpty() ? Texts::tr("%1% · %2").arg(amount, title)
                                                  : Texts::tr("%1% · %2 · %3").arg(amount, title, step.note));
        return;
    }
}

void TerminalRun::runEnded()
{
    if (m_phase != Phase::installing)
        return;
    m_phase = Phase::over;
    stepsChanged();
    m_output.endProgress();
    const InstallRun& run = m_installer.installRun();
    if (!run.failure()) {
        const std::optional<QString> app = run.installedApp();
        m_output.say(app ? Texts::tr("The install is done: the app is at %1.").arg(*app)
                         : Texts::tr("The install is done."));
        finish(done);
        return;
    }
    if (m_terminating) {
        finish(terminated);
        return;
    }
    if (*run.failure() == InstallRun::stopMessage) {
        m_output.complain(Texts::tr("You stopped the install. Run the same command again to pick up where it "
                                    "left off."));
        finish(stopped);
        return;
    }
    m_output.complain(ModelText::shown(*run.failure()));
    m_output.complain(Texts::tr("The whole log is in %1.").arg(m_installer.log().fileURL()));
    finish(failed);
}

void TerminalRun::onInterrupt()
{
    const InstallRun& run = m_installer.installRun();
    if (m_phase != Phase::installing || !run.running()) {
        finish(stopped);
        return;
    }
    if (!run.stopping()) {
        m_output.complain(Texts::tr("Stopping the install… Press Control-C again to end at once."));
        m_installer.stop();
        return;
    }
    // The script was asked to end and has not yet: the log is told now, as the program ends.
    m_installer.stopForQuit();
    m_output.endProgress();
    m_output.complain(Texts::tr("You stopped the install. Run the same command again to pick up where it left off."));
    finish(stopped);
}

void TerminalRun::onTermination()
{
    const InstallRun& run = m_installer.installRun();
    if (m_phase != Phase::installing || !run.running() || m_terminating) {
        m_output.endProgress();
        finish(terminated);
        return;
    }
    // As the window's quit on SIGTERM, the install stops and the log says why at once; the program
    // ends once the script has, since what signals the script's processes runs off this thread.
    m_terminating = true;
    m_installer.stopForQuit(TerminationSignal::sigtermReason);
}

void TerminalRun::finish(Status status)
{
    m_phase = Phase::over;
    emit finished(status);
}
