#pragma once

#include "Checks/GameReport.h"
#include "Checks/Requirement.h"
#include "Installer/Settings.h"
#include "Installer/Step.h"
#include "Installer/StepScript.h"
#include "Shell/Job.h"
#include "Platform/Platform.h"
#include "Shell/Shell.h"

#include <QFile>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include "Shell/Cancellation.h"

class CheckPool;

class RunLock;

// The program's one model: the wizard's page, the checks, the game, the code folder, the options,
// the steps of the install, its log and the handles of the install that runs. Lives on the GUI
// thread; every published field has a change signal.
class Installer : public QObject {
    Q_OBJECT

public:
    enum class Page { welcome = 0, requirements = 1, game = 2, options = 3, install = 4, finish = 5 };
    Q_ENUM(Page)

    static std::optional<Page> pageFromRawValue(int raw);
    static QList<Page> allPages();

    using Completion = std::function<void(bool ok)>;
    using ParseCallback = std::function<void(const QString& line, Step& step)>;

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

    // Published fields
    Page page() const { return m_page; }
    void setPage(Page page);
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
    bool translateAgain() const { return m_translateAgain; }
    void setTranslateAgain(bool on);
    const QList<Step>& steps() const { return m_steps; }
    const QStringList& log() const { return m_log; }
    bool running() const { return m_running; }
    // From a Stop until the run has ended.
    bool stopping() const { return m_stopping; }
    const std::optional<QString>& failure() const { return m_failure; }
    const std::optional<QString>& installedApp() const { return m_installedApp; }

    // Internal fields
    const std::optional<QString>& embeddedCheckout() const { return m_embeddedCheckout; }
    const std::shared_ptr<Job>& job() const { return m_job; }
    bool lastWasProgress() const { return m_lastWasProgress; }
    bool logIsOpen() const { return m_logHandle != nullptr; }
    int verificationsStarted() const { return m_verificationsStarted; }  // counted for the tests
    // The language the window shows, in English words ("German (de)"), which Copy Details names;
    // empty for English.
    const QString& windowLanguage() const { return m_windowLanguage; }
    void setWindowLanguage(const QString& description) { m_windowLanguage = description; }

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
    bool hasTranslation() const;
    void startInstall();
    void run();  // also Try Again
    double overallProgress() const;
    void copyDetails();
    QString logURL() const;
    // Stops the running install; the run ends once its script has.
    void stop();
    // As stop(), when the program ends at once: the log file is told now, not when the run has ended.
    void stopForQuit();

    // The longest part of a line the screen log keeps, followed by how much more the file has.
    static constexpr qsizetype shownLineLength = 10'000;

    // For the log view: the running number of log()[0] among every line ever added, and a count
    // that grows each time the last line is replaced in place.
    quint64 logFirstSerial() const { return m_logFirstSerial; }
    quint64 logLastLineRevision() const { return m_logLastLineRevision; }

    // The install's own work; public so that the step work and the tests can reach it.
    void perform(int index, Completion done);
    void sh(const QString& script, const std::optional<QString>& folder, int step,
            ParseCallback parse, Completion done);
    // A step's script file, with its values as arguments and environment.
    void sh(const StepScript& script, const std::optional<QString>& folder, int step, ParseCallback parse,
            Completion done);
    QString diagnose(const Step& step) const;
    void openLog();
    // `continues`: a piece of a long line whose next piece comes next (the job's OutputLine).
    void append(const QString& line, bool progress = false, bool continues = false);
    void updateStep(int index, const std::function<void(Step&)>& change);
    void setFailure(const std::optional<QString>& message);
    void setInstalledApp(const std::optional<QString>& app);

    // Changes that the model's own operations make; public so that the tests and the snapshots can
    // put the model in any state. Views never call them.
    void setRequirements(const QList<Requirement>& list);
    void setChecking(bool on);
    void setGame(const std::optional<GameReport>& report);
    void setInspecting(bool on);
    void setRunning(bool on);
    void setStopping(bool on);
    void setSteps(const QList<Step>& list);
    bool translationIsCurrent() const;
    QString stampContents() const;
    QString stampPath() const;
    int objectsToBuild() const;
    // The generated files that the compile counted in earlier attempts of this step list.
    const std::shared_ptr<QSet<QString>>& compileCounted() const { return m_compileCounted; }

signals:
    void pageChanged();
    void requirementsChanged();
    void checkingChanged();
    void gameAppChanged();
    void gameChanged();
    void inspectingChanged();
    void codeDirChanged();
    void installFFmpegChanged();
    void copyToApplicationsChanged();
    void translateAgainChanged();
    void stepsChanged();
    void logChanged();
    void runningChanged();
    void stoppingChanged();
    void failureChanged();
    void installedAppChanged();
    // Just before a step's script runs, in `folder`; for the benchmark, which runs the same again.
    void scriptStarting(const StepScript& script, const QString& folder);

private:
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
    void logRunEnd();
    QFile* logFileFor(bool progress);
    void logRunEnd(const QString& line);
    double progressOfTheSteps() const;
    void clearLog();

    Platform& m_platform;
    Settings m_settings;

    Page m_page = Page::welcome;
    QList<Requirement> m_requirements;
    bool m_checking = false;
    std::optional<QString> m_gameApp;
    std::optional<GameReport> m_game;
    bool m_inspecting = false;
    std::optional<QString> m_embeddedCheckout;
    QString m_codeDir;
    bool m_installFFmpeg = true;
    bool m_copyToApplications = true;
    bool m_translateAgain = false;
    QList<Step> m_steps;
    QStringList m_log;
    qsizetype m_logCharacters = 0;  // in m_log, for its bound in characters
    bool m_running = false;
    bool m_stopping = false;
    bool m_runEndLogged = false;  // the file has this run's last line already
    qint64 m_logBytesThisRun = 0;  // written to the file since the run's header
    qint64 m_logLinesLeftOut = 0;  // not written, this run having written its share
    qint64 m_logLineMore = -1;     // a line coming in pieces: its characters past the shown part; else -1
    bool m_logLineToFile = false;  // that line's pieces still go to the file
    bool m_logInBatch = false;     // a hand-off's lines: the file is flushed once they are all in
    std::optional<QString> m_failure;
    std::optional<QString> m_installedApp;
    std::shared_ptr<Job> m_job;
    std::optional<Platform::ActivityToken> m_activity;
    std::unique_ptr<QFile> m_logHandle;
    bool m_lastWasProgress = false;
    std::unique_ptr<RunLock> m_runLock;
    std::shared_ptr<QSet<QString>> m_compileCounted = std::make_shared<QSet<QString>>();
    double m_progressShown = 0;  // the most the overall progress has shown for this step list

    bool m_systemCheckRunning = false;
    bool m_systemCheckAsked = false;  // asked for again while it ran
    quint64 m_latestVerification = 0;  // the number of the one whose verdict is applied
    Cancellation::Source m_verificationStop;
    int m_verificationsStarted = 0;

    quint64 m_logFirstSerial = 0;
    quint64 m_logLastLineRevision = 0;
    QString m_logURL;
    QString m_windowLanguage;

    // Last, so that it ends first: no check outlives the fields it reports to.
    std::unique_ptr<CheckPool> m_checkPool;
};
