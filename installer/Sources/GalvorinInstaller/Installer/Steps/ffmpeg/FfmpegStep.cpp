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
            installer.sh(script(brew), std::nullopt, index, StepParsers::homebrewNote,
                         [&installer, index, done](bool ok) {
                             installer.updateStep(index, [](Step& step) { step.note.clear(); });
                             done(ok);
                         });
        });
}

namespace StepParsers {

void homebrewNote(const QString& line, Step& step)
{
    constexpr qsizetype longest = 60;
    if (!line.startsWith(QLatin1String("==> Pouring ")) && !line.startsWith(QLatin1String("==> Fetching ")))
        return;
    const QStringView note = QStringView(line).sliced(4);
    qsizetype length = std::min(note.size(), longest);
    // A character outside the BMP is two units: it is kept whole or left out, never halved.
    if (length < note.size() && note[length - 1].isHighSurrogate() && note[length].isLowSurrogate())
        --length;
    step.note = note.first(length).toString();
}

}  // namespace StepParsers
