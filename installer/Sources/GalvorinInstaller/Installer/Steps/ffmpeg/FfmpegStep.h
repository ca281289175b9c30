#pragma once

#include "Installer/Steps/InstallStep.h"

// Installs FFmpeg with Homebrew for the game's videos; skipped without Homebrew or when it is there.
class FfmpegStep : public InstallStep {
public:
    Step::Kind kind() const override { return Step::Kind::ffmpeg; }
    QString title(const Installer&) const override { return Installer::tr("Install FFmpeg, for the videos"); }
    int weight() const override { return 10; }
    bool touchesTheNetwork() const override { return true; }
    bool isWanted(const Installer& installer) const override
    {
        return installer.installFFmpeg() && installer.canInstallFFmpeg();
    }
    void perform(Installer& installer, int index, Installer::Completion done) const override;

    static StepScript script(const QString& brew);
};

namespace StepParsers {

// Homebrew's fetching and pouring lines, shown as they are.
void homebrewNote(const QString& line, Step& step);

}  // namespace StepParsers
