#include "Installer/Steps/ffmpeg/FfmpegStep.h"

#include "Checks/Requirements.h"

#include <QCoreApplication>

StepScript FfmpegStep::script(const QString& brew)
{
    return {QStringLiteral("ffmpeg/ffmpeg.sh"), {brew}, {}};
}

void FfmpegStep::perform(const StepContext& context, StepContext::Completion done) const
{
    const auto skip = [context](const QString& note) {
        context.updateStep([&note](Step& step) {
            step.state = Step::State::skipped;
            step.note = note;
        });
    };
    const std::optional<QString> brew = Requirements::brew(context.platform());
    if (!brew) {
        skip(QCoreApplication::translate("Installer", "Homebrew isn't installed"));
        done(true);
        return;
    }
    // Off the GUI thread: a pkg-config that waits on a slow disk must not freeze the window.
    context.probeInBackground(
        {"pkg-config", "--exists", "libavcodec", "libavformat", "libavutil"},
        [context, done, skip, brew = *brew](const CommandResult& found) {
            if (found.status == 0) {
                skip(QCoreApplication::translate("Installer", "Already installed"));
                done(true);
                return;
            }
            context.sh(script(brew), std::nullopt, StepParsers::HomebrewProgress(),
                         [context, done](bool ok) {
                             context.updateStep([](Step& step) { step.note.clear(); });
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
        step.note = QCoreApplication::translate("Installer", "Homebrew packages installed: %1").arg(m_poured);
        return;
    }
    if (m_poured == 0 &&
        (line.startsWith(QLatin1String("==> Fetching ")) || line.startsWith(QLatin1String("==> Downloading "))))
        //: The FFmpeg step's note while Homebrew downloads what it will install.
        step.note = QCoreApplication::translate("Installer", "Downloading Homebrew packages…");
}

}  // namespace StepParsers
