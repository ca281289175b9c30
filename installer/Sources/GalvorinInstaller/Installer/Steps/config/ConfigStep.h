#pragma once

#include "Installer/Steps/InstallStep.h"

// Links the game's executable as orig.bin, lets the port check it and records the game's place
// for the app that will be built.
class ConfigStep : public InstallStep {
public:
    static constexpr StepFacts facts{
        .kind = Step::Kind::config,
        //: A step the installer performs, shown in its progress list: name the action (a noun or an
        //: infinitive, as the language's progress lists do), not an order to the user.
        .title = QT_TRANSLATE_NOOP("Installer", "Connect to your game"),
        .weight = 1,
        .generalFailure = QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"connect to your game\". Click Try Again. "
                                                   "If it fails again, click Copy Details and send them to "
                                                   "whoever is helping you, or post them in an issue on the "
                                                   "project's GitHub page."),
    };
    constexpr ConfigStep() : InstallStep(facts) {}

    void perform(const StepContext& context, StepContext::Completion done) const override;

    static StepScript script(const QString& gameApp);
    // The executable inside a game bundle.
    static QString gameExecutable(const QString& gameApp);
};
