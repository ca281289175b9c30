#pragma once

#include "Installer/Installer.h"

// What the tests reach inside the model for, which the program itself never asks: the job that
// runs, how often the game was read, and a script of the test's own run as a step's would be.
struct InstallerProbe {
    static const std::shared_ptr<Job>& job(const Installer& installer) { return installer.m_job; }
    static int verificationsStarted(const Installer& installer) { return installer.m_verificationsStarted; }
    static void sh(Installer& installer, const QString& script, const std::optional<QString>& folder, int step,
                   Installer::ParseCallback parse, Installer::Completion done)
    {
        installer.runScript(script, {}, {}, folder, step, std::move(parse), std::move(done));
    }
};
