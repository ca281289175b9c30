#pragma once

#include "Installer/Steps/InstallStep.h"

// Runs the port's recompiler over orig.bin, unless the conversion stamp shows that gen2 came from
// this copy of the game and no input of the recompiler changed since.
class ConvertStep : public InstallStep {
public:
    Step::Kind kind() const override { return Step::Kind::convert; }
    QString title(const Installer&) const override { return englishText(QT_TRANSLATE_NOOP("Installer", "Convert the game")); }
    QString generalFailure(const Step&) const override
    {
        return englishText(QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"convert the game\". Click Try Again. "
                                                  "If it fails again, click Copy Details and send them to "
                                                  "whoever is helping you, or post them in an issue on the "
                                                  "project's GitHub page."));
    }
    int weight() const override { return 15; }
    void perform(Installer& installer, int index, Installer::Completion done) const override;

    static StepScript script(const QString& stampPath, const QString& gameDigest);
    // What the user reads when Steam changed the game while it was converted.
    static QString gameChangedSentence();
};
