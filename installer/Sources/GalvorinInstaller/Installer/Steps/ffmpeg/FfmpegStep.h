#pragma once

#include "Installer/Steps/InstallStep.h"

// Installs FFmpeg with Homebrew for the game's videos; skipped without Homebrew or when it is there.
class FfmpegStep : public InstallStep {
public:
    static constexpr StepFacts facts{
        .kind = Step::Kind::ffmpeg,
        //: A step the installer performs, shown in its progress list: name the action (a noun or an
        //: infinitive, as the language's progress lists do), not an order to the user.
        .title = QT_TRANSLATE_NOOP("Installer", "Install FFmpeg, for the videos"),
        .weight = 10,
        .touchesTheNetwork = true,
        .generalFailure = QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"install FFmpeg, for the videos\". Click Try Again. "
                                                   "If it fails again, click Copy Details and send them to "
                                                   "whoever is helping you, or post them in an issue on the "
                                                   "project's GitHub page."),
        .wanted = [](const StepContext& context) { return context.installFFmpeg() && context.canInstallFFmpeg(); },
    };
    constexpr FfmpegStep() : InstallStep(facts) {}

    void perform(const StepContext& context, StepContext::Completion done) const override;

    static StepScript script(const QString& brew);
};

namespace StepParsers {

// Homebrew's progress in the installer's own words, in the window's language: downloading, then how
// many packages it has put in place. Its own lines, in English, stay in the log.
class HomebrewProgress {
public:
    void operator()(const QString& line, Step& step);
    int poured() const { return m_poured; }

private:
    int m_poured = 0;
};

}  // namespace StepParsers
