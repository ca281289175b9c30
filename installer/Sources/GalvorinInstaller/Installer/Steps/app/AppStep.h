#pragma once

#include "Installer/Steps/InstallStep.h"

// Runs the port's bundling script, which makes the finished app in the code folder; on a Mac it then
// signs the app ad hoc and checks the signature.
class AppStep : public InstallStep {
public:
    Step::Kind kind() const override { return Step::Kind::app; }
    QString title(const Installer&) const override { return englishText(QT_TRANSLATE_NOOP("Installer", "Make the app")); }
    QString generalFailure(const Step&) const override
    {
        return englishText(QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"make the app\". Click Try Again. "
                                                  "If it fails again, click Copy Details and send them to "
                                                  "whoever is helping you, or post them in an issue on the "
                                                  "project's GitHub page."));
    }
    int weight() const override { return 4; }
    void perform(Installer& installer, int index, Installer::Completion done) const override;

    static StepScript script();
    static StepScript signingScript();
};
