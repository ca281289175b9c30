#pragma once

#include "Checks/GameReport.h"
#include "Checks/Requirement.h"
#include "Installer/InstallLog.h"
#include "Installer/Settings.h"
#include "Installer/Step.h"
#include "Installer/StepContext.h"
#include "Installer/StepScript.h"
#include "Installer/Wizard.h"
#include "Shell/Job.h"
#include "Platform/Platform.h"
#include "Shell/Shell.h"

#include <QFile>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include "Shell/Cancellation.h"

class CheckPool;

class RunLock;

// The program's one model and the owner of its rooms: the Wizard (the page and its rules) and the
// InstallLog (the lines, the file, the diagnosis) are rooms of their own, made and wired here; the
// checks, the game, the code folder, the options, the steps of the install and the handles of the
// install that runs are still its own fields. Lives on the GUI thread; every published field has a
// change signal.
class Installer : public QObject {
    Q_OBJECT

public:
    using Completion = StepContext::Completion;
    using ParseCallback = StepContext::ParseCallback;

    static constexpr std::uint64_t activityOptions = 0x00FFFFFF;
    static inline const QString activityReason = QStringLiteral("Building Galvorin Everline");
    // In English, as the log file and Copy Details keep it; the window shows it translated.
    static inline const QString stopMessage = QString::fromUtf8(QT_TRANSLATE_NOOP(
        "Installer", "You stopped the install. Click Try Again to pick up where it left off."));

    // Restores the user's last choices and starts one verification of the game.
    explicit Installer(Platform& platform, Settings settings = Settings::compiled(),
                       QObject* parent = nullptr);
    ~Installer() override;

    Platform& platform() const { return m_platform; }
    const Settings& settings() const { return m_settings; }

    // The page and the rules of Back and Continue.
    Wizard& wizard() { return *m_wizard; }
    const Wizard& wizard() const { return *m_wizard; }

    // Published fields
    const QList<Requirement>& requirements() const { return m_requirements; }
    bool checking() const { return m_checking; }
    const std::optional<QString>& gameApp() const { return m_gameApp; }
    void setGameApp(const std::optional<QString>& bundle);  // starts inspectGame()
    const std::optional<GameReport>& game() const { return m_game; }
    bool inspecting() const { return m_inspecting; }
    const QString& codeDir() const { return m_codeDir; }
    void setCodeDir(const QString& folder);
    bool installFFmpeg() const { return m_installFFmpeg; }
    void setInstallFFmpeg(bool on);
    bool copyToApplications() const { return m_copyToApplications; }
    void setCopyToApplications(bool on);
    bool convertAgain() const { return m_convertAgain; }
    void setConvertAgain(bool on);
    const QList<Step>& steps() const { return m_steps; }
    // What the install said: the lines, the file, the diagnosis.
    InstallLog& log() { return *m_log; }
    const InstallLog& log() const { return *m_log; }
    bool running() const { return m_running; }
    // From a Stop until the run has ended.
    bool stopping() const { return m_stopping; }
    const std::optional<QString>& failure() const { return m_failure; }
    // The app this install's build made, in the code folder, and its copy in an Applications folder.
    const std::optional<QString>& builtApp() const { return m_builtApp; }
    const std::optional<QString>& appInApplications() const { return m_appInApplications; }
    // Where the finished app is: its copy when it was copied, else the one the build made.
    std::optional<QString> installedApp() const { return m_appInApplications ? m_appInApplications : m_builtApp; }

    // Internal fields
    const std::optional<QString>& embeddedCheckout() const { return m_embeddedCheckout; }

    // Operations
    bool requirementsMet() const;
    void checkRequirements();
    // Runs a short command off the GUI thread with the probes' time limit; `done` gets its result
    // on this thread.
    void probeInBackground(const QStringList& arguments, std::function<void(const CommandResult&)> done);
    // Moves an item to the platform's Trash off the GUI thread; `done` gets the answer on this thread.
    void moveToTrashInBackground(const QString& path, std::function<void(const TrashResult&)> done);
    bool canInstallFFmpeg() const;
    void inspectGame();
    void chooseGame();
    std::optional<QString> codeDirProblem() const;
    // A folder without spaces to offer when the code folder's problem is the spaces in its path.
    std::optional<QString> codeDirWithoutSpaces() const;
    void chooseCodeFolder();
    bool hasConversion() const;
    void startInstall();
    void run();  // also Try Again
    double overallProgress() const;
    // The failure and the log's last lines, for whoever helps.
    void copyDetails();
    // Stops the running install; the run ends once its script has.
    void stop();
    // As stop(), when the program ends at once: the log file is told now, not when the run has ended.
    void stopForQuit();

    // The install's own work; public so that the step work and the tests can reach it.
    void perform(int index, Completion done);
    // A step's script file, with its values as arguments and environment. The one way a step's script
    // starts: once Stop was pressed it starts none, and the step ends stopped without `done`.
    void sh(const StepScript& script, const std::optional<QString>& folder, int step, ParseCallback parse,
            Completion done);
    // `continues`: a piece of a long line whose next piece comes next (the job's OutputLine).
    void append(const QString& line, bool progress = false, bool continues = false)
    {
        m_log->append(line, progress, continues);
    }
    void updateStep(int index, const std::function<void(Step&)>& change);
    void setFailure(const std::optional<QString>& message);
    void setBuiltApp(const std::optional<QString>& app);
    void setAppInApplications(const std::optional<QString>& app);

    // Changes that the model's own operations make; public so that the tests and the snapshots can
    // put the model in any state. Views never call them.
    void setRequirements(const QList<Requirement>& list);
    void setChecking(bool on);
    void setGame(const std::optional<GameReport>& report);
    void setInspecting(bool on);
    void setRunning(bool on);
    void setStopping(bool on);
    void setSteps(const QList<Step>& list);

signals:
    void requirementsChanged();
    void checkingChanged();
    void gameAppChanged();
    void gameChanged();
    void inspectingChanged();
    void codeDirChanged();
    void installFFmpegChanged();
    void copyToApplicationsChanged();
    void convertAgainChanged();
    void stepsChanged();
    void runningChanged();
    void stoppingChanged();
    void failureChanged();
    void installedAppChanged();
    // Just before a step's script runs, in `folder`; for the benchmark, which runs the same again.
    void scriptStarting(const StepScript& script, const QString& folder);

private:
    friend class StepContext;
    friend struct InstallerProbe;

    void runScript(const QString& script, const QStringList& arguments,
                   const QList<std::pair<QString, QString>>& environment, const std::optional<QString>& folder,
                   int step, ParseCallback parse, Completion done);
    void restoreChoices();
    void findGameAtStartup(const std::optional<QString>& saved);
    void verifyGame(const QString& bundle, quint64 number);
    void startSystemCheck();
    void startSteps();
    void runStep(int index, int count);
    void finishRun();
    QString runEnding() const;
    double progressOfTheSteps() const;

    Platform& m_platform;
    Settings m_settings;
    std::unique_ptr<InstallLog> m_log;
    std::unique_ptr<Wizard> m_wizard;

    QList<Requirement> m_requirements;
    bool m_checking = false;
    std::optional<QString> m_gameApp;
    std::optional<GameReport> m_game;
    bool m_inspecting = false;
    std::optional<QString> m_embeddedCheckout;
    QString m_codeDir;
    bool m_installFFmpeg = true;
    bool m_copyToApplications = true;
    bool m_convertAgain = false;
    QList<Step> m_steps;
    bool m_running = false;
    bool m_stopping = false;
    std::optional<QString> m_failure;
    std::optional<QString> m_builtApp;
    std::optional<QString> m_appInApplications;
    std::shared_ptr<Job> m_job;
    Completion m_stepEnd;  // the driver's end of the step that runs
    std::optional<Platform::ActivityToken> m_activity;
    std::unique_ptr<RunLock> m_runLock;
    // Each step's own state for this list (StepContext::ownState).
    std::map<Step::Kind, std::shared_ptr<void>> m_stepState;
    double m_progressShown = 0;  // the most the overall progress has shown for this step list

    bool m_systemCheckRunning = false;
    bool m_systemCheckAsked = false;  // asked for again while it ran
    quint64 m_latestVerification = 0;  // the number of the one whose verdict is applied
    Cancellation::Source m_verificationStop;
    int m_verificationsStarted = 0;


    // Last, so that it ends first: no check outlives the fields it reports to.
    std::unique_ptr<CheckPool> m_checkPool;
};
