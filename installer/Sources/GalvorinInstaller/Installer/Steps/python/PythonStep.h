#pragma once

#include "Checks/Requirements.h"
#include "Installer/Steps/InstallStep.h"

// Gives the port a Python environment of its own with the recompiler's modules; reuses a whole one.
class PythonStep : public InstallStep {
public:
    static constexpr StepFacts facts{
        .kind = Step::Kind::python,
        //: A step the installer performs, shown in its progress list: name the action (a noun or an
        //: infinitive, as the language's progress lists do), not an order to the user.
        .title = QT_TRANSLATE_NOOP("Installer", "Set up the build tools"),
        .weight = 4,
        .touchesTheNetwork = true,
        .generalFailure = QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"set up the build tools\". Click Try Again. "
                                                   "If it fails again, click Copy Details and send them to "
                                                   "whoever is helping you, or post them in an issue on the "
                                                   "project's GitHub page."),
    };
    constexpr PythonStep() : InstallStep(facts) {}

    void perform(const StepContext& context, StepContext::Completion done) const override;

    static StepScript script(const PythonTool& python);
};
