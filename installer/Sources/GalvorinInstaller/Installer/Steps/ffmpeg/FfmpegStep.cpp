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
            context.sh(script(brew), std::nullopt, StepParsers::homebrewNote,
                         [context, done](bool ok) {
                             context.updateStep([](Step& step) { step.note.clear(); });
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
