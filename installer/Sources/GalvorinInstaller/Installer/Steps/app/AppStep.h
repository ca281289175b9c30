#pragma once

#include "Installer/Steps/InstallStep.h"

// Runs the port's bundling script, which makes the finished app in the code folder; on a Mac it then
// signs the app ad hoc and checks the signature.
class AppStep : public InstallStep {
public:
    static constexpr StepFacts facts{
        .kind = Step::Kind::app,
        //: A step the installer performs, shown in its progress list: name the action (a noun or an
        //: infinitive, as the language's progress lists do), not an order to the user.
        .title = QT_TRANSLATE_NOOP("Installer", "Make the app"),
        .weight = 4,
        .generalFailure = QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"make the app\". Click Try Again. "
                                                   "If it fails again, click Copy Details and send them to "
                                                   "whoever is helping you, or post them in an issue on the "
                                                   "project's GitHub page."),
    };
    constexpr AppStep() : InstallStep(facts) {}

    void perform(const StepContext& context, StepContext::Completion done) const override;

    static StepScript script();
    static StepScript signingScript();
};
