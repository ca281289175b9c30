#pragma once

#include "Installer/Steps/InstallStep.h"

// Links the game's executable as orig.bin, lets the port check it and records the game's place
// for the app that will be built.
class ConfigStep : public InstallStep {
public:
    Step::Kind kind() const override { return Step::Kind::config; }
    QString title(const Installer&) const override { return englishText(QT_TRANSLATE_NOOP("Installer", "Connect to your game")); }
    QString generalFailure(const Step&) const override
    {
        return englishText(QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"connect to your game\". Click Try Again. "
                                                  "If it fails again, click Copy Details and send them to "
                                                  "whoever is helping you, or post them in an issue on the "
                                                  "project's GitHub page."));
    }
    int weight() const override { return 1; }
    void perform(Installer& installer, int index, Installer::Completion done) const override;

    static StepScript script(const QString& gameApp);
    // The executable inside a game bundle.
    static QString gameExecutable(const QString& gameApp);
};
