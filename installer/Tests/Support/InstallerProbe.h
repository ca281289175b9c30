#pragma once

#include "Installer/Installer.h"

// What the tests, the snapshots and the benchmarks reach inside the model for, which the program
// itself never asks: any room's state set directly, the job that runs, how often the game was read,
// and a script of the test's own run as a step's would be.
struct InstallerProbe {
    static Wizard& wizard(Installer& installer) { return *installer.m_wizard; }
    static InstallLog& log(Installer& installer) { return *installer.m_log; }
    static InstallRun& installRun(Installer& installer) { return *installer.m_run; }
    static SystemChecks& checks(Installer& installer) { return *installer.m_checks; }
    static InstalledGame& installedGame(Installer& installer) { return *installer.m_installed; }

    static void showPage(Installer& installer, Wizard::Page page) { installer.m_wizard->setPage(page); }

    static void setRequirements(Installer& installer, const QList<Requirement>& list)
    {
        installer.m_checks->setRequirements(list);
    }
    static void setChecking(Installer& installer, bool on) { installer.m_checks->setChecking(on); }
    static void setGame(Installer& installer, const std::optional<GameReport>& report)
    {
        installer.m_checks->setGame(report);
    }
    static void setInspecting(Installer& installer, bool on) { installer.m_checks->setInspecting(on); }
    static int verificationsStarted(const Installer& installer) { return installer.m_checks->m_verificationsStarted; }

    static void setSteps(Installer& installer, const QList<Step>& list) { installer.m_run->setSteps(list); }
    static void updateStep(Installer& installer, int index, const std::function<void(Step&)>& change)
    {
        installer.m_run->updateStep(index, change);
    }
    static void setRunning(Installer& installer, bool on) { installer.m_run->setRunning(on); }
    static void setStopping(Installer& installer, bool on) { installer.m_run->setStopping(on); }
    static void setFailure(Installer& installer, const std::optional<QString>& message)
    {
        installer.m_run->setFailure(message);
    }
    static void setBuiltApp(Installer& installer, const std::optional<QString>& app)
    {
        installer.m_run->setBuiltApp(app);
    }
    static void setAppInApplications(Installer& installer, const std::optional<QString>& app)
    {
        installer.m_run->setAppInApplications(app);
    }
    // The work of the list's step at `index`, as the run does it.
    static void perform(Installer& installer, int index, InstallRun::Completion done)
    {
        installer.performStep(index, std::move(done));
    }
    static const std::shared_ptr<Job>& job(const Installer& installer) { return installer.m_run->m_job; }
    static void sh(Installer& installer, const QString& script, const std::optional<QString>& folder, int step,
                   InstallRun::ParseCallback parse, InstallRun::Completion done)
    {
        installer.m_run->runScript(script, {}, {}, folder, step, std::move(parse), std::move(done));
    }
};
