#pragma once

#include "Installer/Steps/InstallStep.h"

// Runs the port's bundling script, which makes the finished app in the code folder.
class AppStep : public InstallStep {
public:
    Step::Kind kind() const override { return Step::Kind::app; }
    QString title(const Installer&) const override { return Installer::tr("Make the app"); }
    int weight() const override { return 4; }
    void perform(Installer& installer, int index, Installer::Completion done) const override;

    static StepScript script();
};
