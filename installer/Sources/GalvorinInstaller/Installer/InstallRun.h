#pragma once

#include "Installer/Settings.h"
#include "Installer/Step.h"
#include "Installer/StepScript.h"
#include "Platform/Platform.h"
#include "Shell/Job.h"

#include <QList>
#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class Choices;
class InstallLog;
class RunLock;
class StepContext;
struct InstallerProbe;

// One install: its list of steps and the run through them, Stop, the failure, the app it made, the
// job of the script that runs and the lock on the code folder. The one place that starts a step's
// script; once Stop was pressed it starts none. Lives on the GUI thread; the loop is a chain of
// continuations on it.
class InstallRun : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool stopping READ stopping NOTIFY stoppingChanged)
    Q_PROPERTY(double overallProgress READ overallProgress NOTIFY stepsChanged)

public:
    using Completion = std::function<void(bool ok)>;
    using ParseCallback = std::function<void(const QString& line, Step& step)>;
    // Does the work of the list's step at `index`, then calls `done`.
    using Perform = std::function<void(int index, Completion done)>;

    // In English, as the log file and Copy Details keep it; the window shows it translated.
    static inline const QString stopMessage = QString::fromUtf8(QT_TRANSLATE_NOOP(
        "Installer", "You stopped the install. Click Try Again to pick up where it left off."));

    InstallRun(Platform& platform, const Choices& choices, InstallLog& log, Perform perform,
               QObject* parent = nullptr);
    ~InstallRun() override;

    const QList<Step>& steps() const { return m_steps; }
    bool running() const { return m_running; }
    // From a Stop until the run has ended.
    bool stopping() const { return m_stopping; }
    const std::optional<QString>& failure() const { return m_failure; }
    // The app this install's build made, in the code folder, and its copy in an Applications folder.
    const std::optional<QString>& builtApp() const { return m_builtApp; }
    const std::optional<QString>& appInApplications() const { return m_appInApplications; }
    // Where the finished app is: its copy when it was copied, else the one the build made.
    std::optional<QString> installedApp() const { return m_appInApplications ? m_appInApplications : m_builtApp; }
    // 0 to 1, from the steps' weights; it never goes back within one list.
    double overallProgress() const;

    // A new install of these steps; an earlier install's copy in Applications is not this one's.
    void begin(const QList<Step>& list);
    // Runs the steps not yet done (also Try Again): in turn, until one fails or Stop.
    void start();
    // Stops the running install; the run ends once its script has.
    void stop();
    // As stop(), when the program ends at once: the log file is told now, not when the run has ended.
    void stopForQuit();

signals:
    void stepsChanged();
    void runningChanged();
    void stoppingChanged();
    void failureChanged();
    void installedAppChanged();
    // The run has ended: done when there is no failure.
    void ended();
    // Just before a step's script runs, in `folder`; for the benchmark, which runs the same again.
    void scriptStarting(const StepScript& script, const QString& folder);

private:
    friend class StepContext;
    friend struct InstallerProbe;

    // A step's script file, with its values as arguments and environment. Once Stop was pressed it
    // starts none, and the step ends stopped without `done`.
    void sh(const StepScript& script, const std::optional<QString>& folder, int step, ParseCallback parse,
            Completion done);
    void runScript(const QString& script, const QStringList& arguments,
                   const QList<std::pair<QString, QString>>& environment, const std::optional<QString>& folder,
                   int step, ParseCallback parse, Completion done);
    void updateStep(int index, const std::function<void(Step&)>& change);
    void setSteps(const QList<Step>& list);
    void setRunning(bool on);
    void setStopping(bool on);
    void setFailure(const std::optional<QString>& message);
    void setBuiltApp(const std::optional<QString>& app);
    void setAppInApplications(const std::optional<QString>& app);
    std::shared_ptr<void>& stepState(int index);

    void startSteps();
    void runStep(int index, int count);
    void finishRun();
    QString runEnding() const;
    double progressOfTheSteps() const;

    Platform& m_platform;
    const Choices& m_choices;
    InstallLog& m_log;
    Perform m_perform;

    QList<Step> m_steps;
    bool m_running = false;
    bool m_stopping = false;
    std::optional<QString> m_failure;
    std::optional<QString> m_builtApp;
    std::optional<QString> m_appInApplications;
    std::shared_ptr<Job> m_job;
    Completion m_stepEnd;  // the loop's end of the step that runs
    std::optional<Platform::ActivityToken> m_activity;
    std::unique_ptr<RunLock> m_runLock;
    // Each step's own state for this list (StepContext::ownState).
    std::map<Step::Kind, std::shared_ptr<void>> m_stepState;
    double m_progressShown = 0;  // the most the overall progress has shown for this step list
};
