#pragma once

#include "Installer/Steps/InstallStep.h"

// Runs the port's recompiler over orig.bin, unless the conversion stamp shows that gen2 came from
// this copy of the game and no input of the recompiler changed since.
class ConvertStep : public InstallStep {
public:
    static constexpr StepFacts facts{
        .kind = Step::Kind::convert,
        //: A step the installer performs, shown in its progress list: name the action (a noun or an
        //: infinitive, as the language's progress lists do), not an order to the user.
        .title = QT_TRANSLATE_NOOP("Installer", "Convert the game"),
        .weight = 15,
        .generalFailure = QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"convert the game\". Click Try Again. "
                                                   "If it fails again, click Copy Details and send them to "
                                                   "whoever is helping you, or post them in an issue on the "
                                                   "project's GitHub page."),
    };
    constexpr ConvertStep() : InstallStep(facts) {}

    void perform(const StepContext& context, StepContext::Completion done) const override;

    static StepScript script(const QString& stampPath, const QString& gameDigest);
    // The conversion's stamp: which copy of the game gen2 came from, written once it was made.
    static QString stampPath(const QString& codeDir);
    static QString stampContents(const std::optional<QString>& gameApp, const QString& gameDigest);
    // Whether gen2 was converted from the copy the stamp names and no input of the recompiler changed since.
    static bool isCurrent(const QString& codeDir, const QString& stampContents);
    static bool hasConversion(const QString& codeDir);
    // What the user reads when Steam changed the game while it was converted.
    static QString gameChangedSentence();
};
