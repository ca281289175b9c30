#pragma once

#include "Installer/Steps/InstallStep.h"

// Runs the port's recompiler over orig.bin, unless the conversion stamp shows that gen2 came from
// this copy of the game and no input of the recompiler changed since.
class TranslateStep : public InstallStep {
public:
    Step::Kind kind() const override { return Step::Kind::translate; }
    QString title(const Installer&) const override { return Installer::tr("Convert the game"); }
    int weight() const override { return 15; }
    void perform(Installer& installer, int index, Installer::Completion done) const override;

    static StepScript script(const QString& stampPath, const QString& gameDigest);
    // What the user reads when Steam changed the game while it was converted.
    static QString gameChangedSentence();
};
