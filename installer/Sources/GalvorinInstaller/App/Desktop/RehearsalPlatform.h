#pragma once

#include "App/Desktop/DesktopPlatform.h"
#include "Installer/Settings.h"

#include <optional>

// The rehearsal's simulated Mac: an arm64 Mac on macOS 15 whose home, Applications folder, user
// defaults and program bundle all lie inside a sandbox folder that ./run prepares:
//
//   SANDBOX/home            the home, with the sample game in its Steam library
//   SANDBOX/Applications    the Applications folder
//   SANDBOX/bin             the shims of the Mac's own commands
//   SANDBOX/sample/port     the sample port, cloned over file://
//   SANDBOX/game.sha256     the sample game's digest
class RehearsalPlatform : public DesktopPlatform {
public:
    explicit RehearsalPlatform(const QString& sandbox);

    // The program's settings for the sandbox; none, with the reason in `error`, when the folder is
    // not a prepared sandbox.
    static std::optional<Settings> settingsFor(const QString& sandbox, QString& error);

    QString machineName() const override;
    std::optional<int> macOSMajorVersion() const override;
    QString mainBundlePath() const override;
    QString homeFolder() const override;
    QString applicationsFolder() const override;
    QStringList pythonCandidates() const override;
    QStringList brewCandidates() const override;
    QString dataFolder() const override;  // the sandbox home's
    // Also printed on the standard error, so that whoever watches the rehearsal reads what a
    // screen reader would say.
    void announce(const QString& text) override;
    // Printed too: the desktop has no Dock to show it.
    void showProgress(std::optional<double> fraction) override;

private:
    QString m_sandbox;
};
