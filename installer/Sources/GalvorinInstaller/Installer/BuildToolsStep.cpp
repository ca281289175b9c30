#include "Checks/EnglishText.h"
#include "Checks/Requirements.h"
#include "Installer/StepParsers.h"
#include "Installer/StepScripts.h"
#include "Installer/StepWork.h"
#include "Shell/Shell.h"

namespace StepScripts {

QString buildTools(const PythonTool& python)
{
    // The path and the version are printed from their quoted form: inside double quotes a $( ) or a
    // backtick in either would run.
    const QString making = "Making .venv from " + python.path + " (Python " + python.version + ")";
    // The environment counts as made only once the whole step has finished: the mark is written
    // last. A stop at any moment before it (pip half unpacked, a module half installed) leaves no
    // mark, and the environment is made again; a finished one is used as it is, even without pip.
    return "set -e\n"
           "if [ ! -x .venv/bin/python3 ] || [ ! -e .venv/installer-finished ]; then echo " +
           Shell::quoted(making) + "; " + Shell::quoted(python.path) +
           " -m venv --clear .venv; fi\n"
           "if .venv/bin/python3 -c 'import capstone, lief' 2>/dev/null; then echo 'capstone and "
           "lief are installed'\n"
           "else rm -f .venv/installer-finished; .venv/bin/python3 -m pip install --progress-bar off -r "
           "requirements.txt; fi\n"
           "touch .venv/installer-finished";
}

QString homebrewInstall(const QString& brew)
{
    return Shell::quoted(brew) + " install ffmpeg pkg-config";
}

}  // namespace StepScripts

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

namespace StepWork {

void buildTools(Installer& installer, int index, Installer::Completion done)
{
    const std::optional<PythonTool> python = Requirements::python(installer.platform());
    if (!python) {
        installer.setFailure(englishText(QT_TRANSLATE_NOOP(
            "Installer", "Apple's developer tools are missing. Go back to Requirements and install them.")));
        done(false);
        return;
    }
    installer.sh(StepScripts::buildTools(*python), std::nullopt, index, nullptr, std::move(done));
}

void ffmpeg(Installer& installer, int index, Installer::Completion done)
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
            installer.sh(StepScripts::homebrewInstall(brew), std::nullopt, index, StepParsers::homebrewNote,
                         [&installer, index, done](bool ok) {
                             installer.updateStep(index, [](Step& step) { step.note.clear(); });
                             done(ok);
                         });
        });
}

}  // namespace StepWork
