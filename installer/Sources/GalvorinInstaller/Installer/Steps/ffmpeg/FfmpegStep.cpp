#include "Installer/Steps/ffmpeg/FfmpegStep.h"

#include "Checks/Requirements.h"

StepScript FfmpegStep::script(const QString& brew)
{
    return {QStringLiteral("ffmpeg/ffmpeg.sh"), {brew}, {}};
}

void FfmpegStep::perform(Installer& installer, int index, Installer::Completion done) const
{
    const auto skip = [&installer, index](const QString& note) {
        installer.updateStep(index, [&note](Step& step) {
            step.state = Step::State::skipped;
            step.note = note;
        });
    };
    const std::optional<QString> brew = Requirements::brew(installer.platform());
    if (!brew) {
        skip(Installer::tr("Homebrew isn't installed"));
        done(true);
        return;
    }
    // Off the GUI thread: a pkg-config that waits on a slow disk must not freeze the window.
    installer.probeInBackground(
        {"pkg-config", "--exists", "libavcodec", "libavformat", "libavutil"},
        [&installer, index, done, skip, brew = *brew](const CommandResult& found) {
            if (found.status == 0) {
                skip(Installer::tr("Already installed"));
                done(true);
                return;
            }
            installer.sh(script(brew), std::nullopt, index, StepParsers::HomebrewProgress(),
                         [&installer, index, done](bool ok) {
                             installer.updateStep(index, [](Step& step) { step.note.clear(); });
                             done(ok);
                         });
        });
}

namespace StepParsers {

void HomebrewProgress::operator()(const QString& line, Step& step)
{
    // Each bottle Homebrew unpacks is one package in place.
    if (line.startsWith(QLatin1String("==> Pouring "))) {
        ++m_poured;
        //: The FFmpeg step's note: how many packages Homebrew has put in place so far.
        step.note = Installer::tr("Homebrew packages installed: %1").arg(m_poured);
        return;
    }
    if (m_poured == 0 &&
        (line.startsWith(QLatin1String("==> Fetching ")) || line.startsWith(QLatin1String("==> Downloading "))))
        //: The FFmpeg step's note while Homebrew downloads what it will install.
        step.note = Installer::tr("Downloading Homebrew packages…");
}

}  // namespace StepParsers
