#pragma once

#include "Installer/Choices.h"
#include "Installer/InstallLog.h"
#include "Installer/InstalledGame.h"
#include "Installer/InstallRun.h"
#include "Installer/Settings.h"
#include "Installer/SystemChecks.h"
#include "Installer/Wizard.h"
#include "Platform/Platform.h"
#include "Shell/Command.h"

#include <QObject>
#include <functional>
#include <memory>

struct InstallerProbe;
class StepContext;

// The model: the owner of its five rooms, which it makes and wires. The views and the Terminal read
// the rooms and change them only through the commands below (the choices excepted, which are the
// user's to set); a step reads and does what its StepContext offers. Lives on the GUI thread.
class Installer : public QObject {
    Q_OBJECT

public:
    // Restores the user's last choices and starts one verification of the game.
    explicit Installer(Platform& platform, Settings settings = Settings::compiled(),
                       QObject* parent = nullptr);
    ~Installer() override;

    Platform& platform() const { return m_platform; }
    const Settings& settings() const { return m_settings; }

    // The page and the rules of Back and Continue.
    const Wizard& wizard() const { return *m_wizard; }
    // The game, the code folder and the options.
    const Choices& choices() const { return *m_choices; }
    Choices& choices() { return *m_choices; }
    // The requirements and the game's verdict.
    const SystemChecks& checks() const { return *m_checks; }
    // The steps of the install and how it runs.
    const InstallRun& installRun() const { return *m_run; }
    // What the install said: the lines, the file, the diagnosis.
    const InstallLog& log() const { return *m_log; }
    // The game a returning user has installed: its updates and its removal.
    const InstalledGame& installedGame() const { return *m_installed; }

    // Commands
    void goBack() { m_wizard->goBack(); }
    void goOn() { m_wizard->goOn(); }
    void checkRequirements() { m_checks->checkRequirements(); }
    // The Finder's open panel for the game, then its verification.
    void chooseGame();
    // Takes this bundle as the game and verifies it, even when it is the one chosen already: the
    // user may have fixed the copy meanwhile.
    void takeGame(const std::optional<QString>& bundle);
    // Asks macOS to show its own dialog that offers the developer tools.
    void askForDeveloperTools();
    // Saves the choices, makes the list of steps they want and runs it on the Install page.
    void startInstall();
    // Runs the steps not yet done: Try Again.
    void runSteps() { m_run->start(); }
    void stop() { m_run->stop(); }
    // As stop(), when the program ends at once; `reason`, when given, is said in the log first.
    void stopForQuit(const QString& reason = {});
    // The failure and the log's last lines, for whoever helps.
    void copyDetails() const { m_log->copyDetails(m_run->failure()); }
    // A returning user's: whether the port has a newer version; what a removal would move to the
    // Trash and keep; the removal itself, once the user has seen that list; and its Cancel.
    void checkForUpdates() { m_installed->checkForUpdates(); }
    void planRemoval();
    void removeGame() { m_installed->remove(); }
    void cancelRemoval() { m_installed->cancelRemoval(); }
    // The language the window shows, in English words, for Copy Details.
    void setWindowLanguage(const QString& description) { m_log->setWindowLanguage(description); }

private:
    friend class StepContext;
    friend struct InstallerProbe;

    void performStep(int index, InstallRun::Completion done);
    void runEnded();

    Platform& m_platform;
    Settings m_settings;
    std::unique_ptr<InstallLog> m_log;
    std::unique_ptr<Choices> m_choices;
    std::unique_ptr<InstallRun> m_run;
    std::unique_ptr<Wizard> m_wizard;
    // Last, so that they end first: the checks' pool waits for its tasks, which outlive no room they
    // read, and the installed game's results go nowhere once it is gone.
    std::unique_ptr<SystemChecks> m_checks;
    std::unique_ptr<InstalledGame> m_installed;
};
