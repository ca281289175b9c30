#pragma once

#include "Installer/Steps/InstallStep.h"

// Copies the made app into /Applications, or into the user's own Applications folder when that
// cannot be written: beside the older app first, which then goes to the Trash.
class CopyStep : public InstallStep {
public:
    static constexpr StepFacts facts{
        .kind = Step::Kind::copy,
        //: A step the installer performs, shown in its progress list: name the action (a noun or an
        //: infinitive, as the language's progress lists do), not an order to the user.
        //: Here "it" is the game's app the installer made.
        .title = QT_TRANSLATE_NOOP("Installer", "Put it in your Applications folder"),
        .weight = 1,
        .generalFailure = QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"put it in your Applications folder\". Click Try Again. "
                                                   "If it fails again, click Copy Details and send them to "
                                                   "whoever is helping you, or post them in an issue on the "
                                                   "project's GitHub page."),
        .wanted = [](const StepContext& context) { return context.copyToApplications(); },
    };
    constexpr CopyStep() : InstallStep(facts) {}

    void perform(const StepContext& context, StepContext::Completion done) const override;

    static StepScript script(const QString& source, const QString& destinationFolder);
    // The hidden place beside `target` where the new copy is made.
    static QString copyingPlace(const QString& target);

private:
    static void putInPlace(const StepContext& context, const QString& destination, const QString& target,
                           const std::optional<QString>& inTrash, const StepContext::Completion& done);
};
