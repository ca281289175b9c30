#pragma once

#include "Checks/CheckPool.h"
#include "Checks/GameReport.h"
#include "Checks/Requirement.h"
#include "Installer/Settings.h"
#include "Platform/Platform.h"
#include "Shell/Cancellation.h"
#include "Shell/Command.h"

#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class Choices;
struct InstallerProbe;

// What the installer found out about the Mac and the game: the requirements, the verification of the
// game the user chose, and the pool that does both off the GUI thread. It reads the choices and
// writes only its own fields, on the GUI thread.
class SystemChecks : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)
    Q_PROPERTY(bool inspecting READ inspecting NOTIFY inspectingChanged)

public:
    SystemChecks(Platform& platform, const Settings& settings, const Choices& choices, QObject* parent = nullptr);
    ~SystemChecks() override;

    const QList<Requirement>& requirements() const { return m_requirements; }
    bool checking() const { return m_checking; }
    bool requirementsMet() const;
    // The FFmpeg requirement is a warning that Homebrew can answer.
    bool canInstallFFmpeg() const;
    const std::optional<GameReport>& game() const { return m_game; }
    bool inspecting() const { return m_inspecting; }
    // Verified, found and the supported version.
    bool gameIsReady() const;

    void checkRequirements();
    // Verifies the chosen game (none: forgets the verdict). Only the latest verification is applied.
    void inspectGame(const std::optional<QString>& bundle);
    // At start-up: the saved game if it is still there, else Steam's copy; `found` gets the bundle
    // before its verdict is applied.
    void findGame(const std::optional<QString>& saved, std::function<void(const QString& bundle)> found);

    // A short command off the GUI thread with the probes' time limit; `done` gets its result here.
    void probeInBackground(const QStringList& arguments, std::function<void(const CommandResult&)> done);
    // Moves an item to the platform's Trash off the GUI thread; `done` gets the answer here.
    void moveToTrashInBackground(const QString& path, std::function<void(const TrashResult&)> done);
    // Other work of the model's that may block, on the same pool; `done` gets its result on
    // `context`'s thread, and nothing once `context` is gone.
    template <typename Work, typename Done>
    void inBackground(QObject* context, Work work, Done done)
    {
        m_checkPool->run(context, {}, std::move(work), std::move(done));
    }

signals:
    void requirementsChanged();
    void checkingChanged();
    void gameChanged();
    void inspectingChanged();

private:
    friend struct InstallerProbe;

    void startSystemCheck();
    void verifyGame(const QString& bundle, quint64 number);
    void setRequirements(const QList<Requirement>& list);
    void setChecking(bool on);
    void setGame(const std::optional<GameReport>& report);
    void setInspecting(bool on);

    Platform& m_platform;
    const Settings& m_settings;
    const Choices& m_choices;

    QList<Requirement> m_requirements;
    bool m_checking = false;
    std::optional<GameReport> m_game;
    bool m_inspecting = false;

    bool m_systemCheckRunning = false;
    bool m_systemCheckAsked = false;  // asked for again while it ran
    quint64 m_latestVerification = 0;  // the number of the one whose verdict is applied
    Cancellation::Source m_verificationStop;
    int m_verificationsStarted = 0;

    // Last, so that it ends first: no check outlives the fields it reports to.
    std::unique_ptr<CheckPool> m_checkPool;
};
