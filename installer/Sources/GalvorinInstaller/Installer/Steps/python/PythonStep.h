#pragma once

#include "Checks/Requirements.h"
#include "Installer/Steps/InstallStep.h"

// Gives the port a Python environment of its own with the recompiler's modules; reuses a whole one.
class PythonStep : public InstallStep {
public:
    Step::Kind kind() const override { return Step::Kind::python; }
    QString title(const Installer&) const override { return englishText(QT_TRANSLATE_NOOP("Installer", "Set up the build tools")); }
    QString generalFailure(const Step&) const override
    {
        return englishText(QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"set up the build tools\". Click Try Again. "
                                                  "If it fails again, click Copy Details and send them to "
                                                  "whoever is helping you, or post them in an issue on the "
                                                  "project's GitHub page."));
    }
    int weight() const override { return 4; }
    bool touchesTheNetwork() const override { return true; }
    void perform(Installer& installer, int index, Installer::Completion done) const override;

    static StepScript script(const PythonTool& python);
};
