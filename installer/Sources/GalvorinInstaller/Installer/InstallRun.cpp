#include "Installer/InstallRun.h"

#include "Checks/FileLocation.h"
#include "Installer/Choices.h"
#include "Installer/InstallLog.h"
#include "Installer/RunLock.h"
#include "Installer/Steps/StepList.h"
#include "Shell/Leftovers.h"

#include <QMetaObject>

namespace {

// What the install asks the system not to do while it runs (sleep, App Nap), and why.
constexpr std::uint64_t activityOptions = 0x00FFFFFF;
const char* const activityReason = "Building Galvorin Everline";

}  // namespace

InstallRun::InstallRun(Platform& platform, const Choices& choices, InstallLog& log, Perform perform,
                       QObject* parent)
    : QObject(parent), m_platform(platform), m_choices(choices), m_log(log), m_perform(std::move(perform))
{
}

InstallRun::~InstallRun() = default;

void InstallRun::setSteps(const QList<Step>& list)
{
    m_steps = list;
    m_progressShown = progressOfTheSteps();
    m_stepState.clear();
    emit stepsChanged();
}

void InstallRun::updateStep(int index, const std::function<void(Step&)>& change)
{
    if (index < 0 || index >= m_steps.size())
        return;
    change(m_steps[index]);
    m_progressShown = std::max(m_progressShown, progressOfTheSteps());
    emit stepsChanged();
}

// Each setter notifies only on a real change, so that a view is not redrawn for nothing.
#define GALVORIN_SET(field, value, signal) \
    if (field == value)                    \
        return;                            \
    field = value;                         \
    emit signal();

void InstallRun::setRunning(bool on) { GALVORIN_SET(m_running, on, runningChanged) }
void InstallRun::setStopping(bool on) { GALVORIN_SET(m_stopping, on, stoppingChanged) }
void InstallRun::setFailure(const std::optional<QString>& message) { GALVORIN_SET(m_failure, message, failureChanged) }
void InstallRun::setBuiltApp(const std::optional<QString>& app) { GALVORIN_SET(m_builtApp, app, installedAppChanged) }
void InstallRun::setAppInApplications(const std::optional<QString>& app)
{
    GALVORIN_SET(m_appInApplications, app, installedAppChanged)
}

#undef GALVORIN_SET

std::shared_ptr<void>& InstallRun::stepState(int index)
{
    return m_stepState[m_steps.value(index).kind];
}

void InstallRun::begin(const QList<Step>& list)
{
    setSteps(list);
    setAppInApplications(std::nullopt);
}

void InstallRun::start()
{
    if (m_running)
        return;
    // One install at a time in a code folder, whether the other is in this process or another.
    if (!m_runLock)
        m_runLock = std::make_unique<RunLock>();
    const QString caches =
        FileLocation::appending(m_platform.homeFolder(), {"Library", "Caches", "GalvorinInstaller"});
    if (m_runLock->take(m_choices.codeDir(), caches) != RunLock::Result::taken) {
        setFailure(m_runLock->refusal());
        return;
    }
    setRunning(true);
    setStopping(false);
    setFailure(std::nullopt);
    m_log.openFile();
    m_activity = m_platform.beginActivity(activityOptions, QString::fromLatin1(activityReason));
    // A script whose installer was killed may still be writing in the folder: it ends first.
    const std::optional<RunLock::Leftover> leftover = m_runLock->leftover();
    if (leftover) {
        Leftovers::end(
            leftover->mark, this,
            // Only the log says it, and the log stays English: no text for translators.
            [this] { m_log.append(QStringLiteral("Ending what an earlier install left running")); },
            [this] { startSteps(); });
        return;
    }
    startSteps();
}

void InstallRun::startSteps()
{
    const int count = static_cast<int>(m_steps.size());
    // The loop is a chain of continuations on this thread; it starts on the next turn.
    QMetaObject::invokeMethod(this, [this, count] { runStep(0, count); }, Qt::QueuedConnection);
}

void InstallRun::stop()
{
    if (!m_running || m_stopping)
        return;
    setStopping(true);
    if (m_job)
        m_job->stop();
}

void InstallRun::stopForQuit()
{
    if (!m_running)
        return;
    stop();
    m_log.writeEnd(stopMessage);
}

void InstallRun::runStep(int index, int count)
{
    // A Stop that came while no script ran, before the first step: nothing is left to end.
    if (m_stopping) {
        setFailure(stopMessage);
        finishRun();
        return;
    }
    while (index < count &&
           (m_steps[index].state == Step::State::done || m_steps[index].state == Step::State::skipped))
        ++index;
    if (index >= count) {
        finishRun();
        return;
    }

    updateStep(index, [](Step& step) {
        step.state = Step::State::running;
        step.started = QDateTime::currentDateTime();
        step.finished.reset();
        step.note.clear();
        step.progress.reset();
    });
    m_log.append("==> " + m_steps[index].title);

    m_stepEnd = [this, index, count](bool ok) {
        updateStep(index, [](Step& step) { step.finished = QDateTime::currentDateTime(); });
        if (m_stopping || (m_job && m_job->stopped())) {
            updateStep(index, [](Step& step) { step.state = Step::State::stopped; });
            setFailure(stopMessage);
            finishRun();
            return;
        }
        if (ok) {
            updateStep(index, [](Step& step) {
                if (step.state == Step::State::running)
                    step.state = Step::State::done;
            });
            runStep(index + 1, count);
            return;
        }
        updateStep(index, [](Step& step) { step.state = Step::State::failed; });
        if (!m_failure)
            setFailure(m_log.diagnose(m_steps[index], m_choices.codeDir()));
        finishRun();
    };
    m_perform(index, m_stepEnd);
}

void InstallRun::finishRun()
{
    m_job.reset();
    m_stepEnd = nullptr;
    if (m_runLock)
        m_runLock->release();
    setRunning(false);
    setStopping(false);
    if (m_activity) {
        m_platform.endActivity(*m_activity);
        m_activity.reset();
    }
    m_log.closeFile(runEnding());
    emit ended();
}

QString InstallRun::runEnding() const
{
    if (m_failure)
        return *m_failure;
    if (const std::optional<QString> app = installedApp())
        return QStringLiteral("The install is done: the app is at %1.").arg(*app);
    return QStringLiteral("The install is done.");
}

double InstallRun::overallProgress() const
{
    // Never less than it has shown for this list: a failed step counts nothing and a running one
    // without progress counts a guess, so after a Stop and Try Again the sum alone would go back.
    return std::max(m_progressShown, progressOfTheSteps());
}

double InstallRun::progressOfTheSteps() const
{
    if (m_steps.isEmpty())
        return 0;
    double total = 0;
    double done = 0;
    for (const Step& step : m_steps) {
        const InstallStep& kind = installStep(step.kind);
        const int w = kind.weight();
        total += w;
        switch (step.state) {
        case Step::State::done:
        case Step::State::skipped: done += w; break;
        // A guess for a step that counts its own would hold the bar until its count passed it.
        case Step::State::running: done += w * step.progress.value_or(kind.countsItsProgress() ? 0 : 0.3); break;
        case Step::State::waiting:
        case Step::State::failed:
        case Step::State::stopped: break;
        }
    }
    if (total <= 0)
        return 0;
    return done / total;
}
