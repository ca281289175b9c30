#pragma once

#include "Installer/Steps/InstallStep.h"

#include <QSet>
#include <memory>

// Builds the game with make, counting the compiler lines against the generated files to compile.
class CompileStep : public InstallStep {
public:
    static constexpr StepFacts facts{
        .kind = Step::Kind::compile,
        //: A step the installer performs, shown in its progress list: name the action (a noun or an
        //: infinitive, as the language's progress lists do), not an order to the user.
        .title = QT_TRANSLATE_NOOP("Installer", "Build the game (the longest step)"),
        .weight = 60,
        .countsItsProgress = true,
        .generalFailure = QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"build the game (the longest step)\". Click Try Again. "
                                                   "If it fails again, click Copy Details and send them to "
                                                   "whoever is helping you, or post them in an issue on the "
                                                   "project's GitHub page."),
    };
    constexpr CompileStep() : InstallStep(facts) {}

    void perform(const StepContext& context, StepContext::Completion done) const override;

    static StepScript script(int processors);
    // The generated files whose object is missing or older than the file.
    static int objectsToBuild(const QString& codeDir);
};

namespace StepParsers {

// Counts the compiler lines of make against the number of generated files. `done`: the files
// already compiled before make starts. `counted`, when given: the files counted so far, shared with
// the earlier and later attempts of the step, each of which a line counts once.
class CompileProgress {
public:
    explicit CompileProgress(int total, int done = 0, std::shared_ptr<QSet<QString>> counted = nullptr);
    void operator()(const QString& line, Step& step);
    int compiled() const { return m_compiled; }

private:
    int m_total;
    int m_compiled = 0;
    std::shared_ptr<QSet<QString>> m_counted;
};

}  // namespace StepParsers
