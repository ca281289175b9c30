#include "Installer/Installer.h"

#include "Checks/CodeFolder.h"
#include "Checks/EnglishText.h"
#include "Shell/Leftovers.h"
#include "Installer/RunLock.h"

#include <QMetaObject>

namespace {

int weight(Step::Kind kind)
{
    switch (kind) {
    case Step::Kind::code: return 5;
    case Step::Kind::python: return 4;
    case Step::Kind::ffmpeg: return 10;
    case Step::Kind::config: return 1;
    case Step::Kind::translate: return 15;
    case Step::Kind::compile: return 60;
    case Step::Kind::app: return 4;
    case Step::Kind::copy: return 1;
    }
    return 0;
}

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
    const auto add = [&list](Step::Kind kind, const char* title) { list.append(newStep(kind, englishText(title))); };
    add(Step::Kind::code, isCheckout(m_codeDir) ? QT_TRANSLATE_NOOP("Installer", "Download the rest of the port")
                                                : QT_TRANSLATE_NOOP("Installer", "Download the port"));
    add(Step::Kind::python, QT_TRANSLATE_NOOP("Installer", "Set up the build tools"));
    if (m_installFFmpeg && canInstallFFmpeg())
        add(Step::Kind::ffmpeg, QT_TRANSLATE_NOOP("Installer", "Install FFmpeg, for the videos"));
    add(Step::Kind::config, QT_TRANSLATE_NOOP("Installer", "Connect to your game"));
    add(Step::Kind::translate, QT_TRANSLATE_NOOP("Installer", "Convert the game"));
    add(Step::Kind::compile, QT_TRANSLATE_NOOP("Installer", "Build the game (the longest step)"));
    add(Step::Kind::app, QT_TRANSLATE_NOOP("Installer", "Make the app"));
    if (m_copyToApplications)
        add(Step::Kind::copy, QT_TRANSLATE_NOOP("Installer", "Put it in your Applications folder"));

    setSteps(list);
    clearLog();
    setPage(Page::install);
    run();
}

void Installer::run()
{
    if (m_running)
        return;
    // One install at a time in a code folder, whether the other is in this process or another.
    if (!m_runLock)
        m_runLock = std::make_unique<RunLock>();
    if (m_runLock->take(m_codeDir) == RunLock::Result::heldByAnother) {
        setFailure(englishText(QT_TRANSLATE_NOOP("Installer", "Another installer is working in this folder.")));
        return;
    }
    setRunning(true);
    setStopping(false);
    setFailure(std::nullopt);
    openLog();
    m_activity = m_platform.beginActivity(activityOptions, activityReason);
    // A script whose installer was killed may still be writing in the folder: it ends first.
    const std::optional<RunLock::Leftover> leftover = m_runLock->leftover();
    if (leftover) {
        Leftovers::end(
            leftover->group, leftover->mark, this,
            [this] { append(englishText(QT_TRANSLATE_NOOP("Installer", "Ending what an earlier install left running"))); },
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
    logRunEnd(stopMessage);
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

    perform(index, [this, index, count](bool ok) {
        updateStep(index, [](Step& step) { step.finished = QDateTime::currentDateTime(); });
        if (m_stopping || (m_job && m_job->stopped())) {
            updateStep(index, [](Step& step) { step.state = Step::State::failed; });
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
            setFailure(diagnose(m_steps[index]));
        finishRun();
    });
}

void Installer::finishRun()
{
    m_job.reset();
    if (m_runLock)
        m_runLock->release();
    setRunning(false);
    setStopping(false);
    if (m_activity) {
        m_platform.endActivity(*m_activity);
        m_activity.reset();
    }
    if (m_logHandle) {
        logRunEnd();
        m_logHandle->close();
        m_logHandle.reset();
    }
    if (!m_failure) {
        setPage(Page::finish);
        m_platform.requestAttention();
    }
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
        const int w = weight(step.kind);
        total += w;
        switch (step.state) {
        case Step::State::done:
        case Step::State::skipped: done += w; break;
        case Step::State::running: done += w * step.progress.value_or(0.3); break;
        case Step::State::waiting:
        case Step::State::failed: break;
        }
    }
    if (total <= 0)
        return 0;
    return done / total;
}
