#include "Installer/Installer.h"

#include "Checks/CodeFolder.h"
#include "Checks/EnglishText.h"
#include "Checks/FileLocation.h"
#include "Shell/Leftovers.h"
#include "Installer/RunLock.h"
#include "Installer/Steps/StepList.h"

#include <QMetaObject>

namespace {

Step newStep(Step::Kind kind, const QString& title)
{
    Step step;
    step.kind = kind;
    step.title = title;
    return step;
}

}  // namespace

void Installer::startInstall()
{
    if (!m_gameApp)
        return;
    m_platform.setDefaultsString("gameApp", *m_gameApp);
    if (!m_embeddedCheckout)
        m_platform.setDefaultsString("codeDir", m_codeDir);

    // The titles stay in English in the model: the log names each step by its title.
    QList<Step> list;
    for (const InstallStep* step : installSteps()) {
        if (step->isWanted(StepContext(*this)))
            list.append(newStep(step->kind(), step->title(StepContext(*this))));
    }

    setSteps(list);
    // An earlier install's copy is not this one's: the list may not copy at all.
    setAppInApplications(std::nullopt);
    m_log->clear();
    m_wizard->setPage(Wizard::Page::install);
    run();
}

void Installer::run()
{
    if (m_running)
        return;
    // One install at a time in a code folder, whether the other is in this process or another.
    if (!m_runLock)
        m_runLock = std::make_unique<RunLock>();
    const QString caches = FileLocation::appending(m_platform.homeFolder(), {"Library", "Caches", "GalvorinInstaller"});
    if (m_runLock->take(m_codeDir, caches) != RunLock::Result::taken) {
        setFailure(m_runLock->refusal());
        return;
    }
    setRunning(true);
    setStopping(false);
    setFailure(std::nullopt);
    m_log->openFile();
    m_activity = m_platform.beginActivity(activityOptions, activityReason);
    // A script whose installer was killed may still be writing in the folder: it ends first.
    const std::optional<RunLock::Leftover> leftover = m_runLock->leftover();
    if (leftover) {
        Leftovers::end(
            leftover->mark, this,
            // Only the log says it, and the log stays English: no text for translators.
            [this] { append(QStringLiteral("Ending what an earlier install left running")); },
            [this] { startSteps(); });
        return;
    }
    startSteps();
}

void Installer::startSteps()
{
    const int count = static_cast<int>(m_steps.size());
    // The loop is a chain of continuations on this thread; it starts on the next turn.
    QMetaObject::invokeMethod(this, [this, count] { runStep(0, count); }, Qt::QueuedConnection);
}

void Installer::stop()
{
    if (!m_running || m_stopping)
        return;
    setStopping(true);
    if (m_job)
        m_job->stop();
}

void Installer::stopForQuit()
{
    if (!m_running)
        return;
    stop();
    m_log->writeEnd(stopMessage);
}

void Installer::runStep(int index, int count)
{
    // A Stop that came while no script ran, before the first step: nothing is left to end.
    if (m_stopping) {
        setFailure(stopMessage);
        finishRun();
        return;
    }
    while (index < count && (m_steps[index].state == Step::State::done ||
                             m_steps[index].state == Step::State::skipped))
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
    append("==> " + m_steps[index].title);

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
            setFailure(m_log->diagnose(m_steps[index], m_codeDir));
        finishRun();
    };
    perform(index, m_stepEnd);
}

void Installer::finishRun()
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
    m_log->closeFile(runEnding());
    if (!m_failure) {
        m_wizard->setPage(Wizard::Page::finish);
        m_platform.requestAttention();
    }
}

QString Installer::runEnding() const
{
    if (m_failure)
        return *m_failure;
    if (const std::optional<QString> app = installedApp())
        return QStringLiteral("The install is done: the app is at %1.").arg(*app);
    return QStringLiteral("The install is done.");
}

void Installer::copyDetails()
{
    m_log->copyDetails(m_failure);
}

double Installer::overallProgress() const
{
    // Never less than it has shown for this list: a failed step counts nothing and a running one
    // without progress counts a guess, so after a Stop and Try Again the sum alone would go back.
    return std::max(m_progressShown, progressOfTheSteps());
}

double Installer::progressOfTheSteps() const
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
