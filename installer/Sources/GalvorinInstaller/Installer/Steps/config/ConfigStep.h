#pragma once

#include "Installer/Steps/InstallStep.h"

// Links the game's executable as orig.bin, lets the port check it and records the game's place
// for the app that will be built.
class ConfigStep : public InstallStep {
public:
    Step::Kind kind() const override { return Step::Kind::config; }
    QString title(const Installer&) const override { return Installer::tr("Connect to your game"); }
    int weight() const override { return 1; }
    void perform(Installer& installer, int index, Installer::Completion done) const override;

    static StepScript script(const QString& gameApp);
    // The executable inside a game bundle.
    static QString gameExecutable(const QString& gameApp);
};
