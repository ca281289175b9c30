// The parse callbacks of the download, the Homebrew and the compile steps, fed lines as the job
// hands them over: notes stay well-formed text of the shapes the steps show, the compile count
// follows the compiler lines and its progress stays between 0 and 1.

#include "FuzzInput.h"

#include "Installer/Steps/code/CodeStep.h"
#include "Installer/Steps/ffmpeg/FfmpegStep.h"
#include "Installer/Steps/compile/CompileStep.h"

#include <QRegularExpression>

namespace {

const QStringList prefixes{
    QStringLiteral("Receiving objects:"), QStringLiteral("Resolving deltas:"),
    QStringLiteral("Cloning into '"),     QStringLiteral("==> Pouring "),
    QStringLiteral("==> Fetching "),      QStringLiteral("cc -O2 -c gen2/"),
};

// A line as git, Homebrew or make might print it: often one of the prefixes the parsers look for,
// then text. Lines come from UTF-8 output, as the job makes them.
QString nextLine(FuzzInput& input)
{
    const uint8_t choice = input.byte();
    QString line = choice < 2 * prefixes.size() ? prefixes[choice % prefixes.size()] : QString();
    return line + QString::fromUtf8(input.bytes(input.byte()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const int total = input.upTo(3000) - 2;  // a few without a total, as when nothing needs compiling

    StepParsers::DownloadProgress download;
    StepParsers::CompileProgress compile(total);
    StepParsers::HomebrewProgress brew;
    Step downloadStep, brewStep, compileStep;
    int compilerLines = 0;
    static const QRegularExpression downloadNote(
        QStringLiteral("^(Downloading|Unpacking) (the port|the game engine): -?[0-9]+%$"));
    static const QRegularExpression compileNote(QStringLiteral("^([0-9]+) of ([0-9]+) files$"));

    while (!input.atEnd()) {
        const QString line = nextLine(input);
        const QString shown = "line: " + QString::fromLatin1(line.toUtf8().toPercentEncoding());

        const QString noteBefore = downloadStep.note;
        download(line, downloadStep);
        FUZZ_CHECK(!downloadStep.progress, shown);
        FUZZ_CHECK(downloadStep.note.isValidUtf16(), shown);
        FUZZ_CHECK(downloadStep.note == noteBefore || downloadNote.match(downloadStep.note).hasMatch(),
                   shown + "\n  note: " + downloadStep.note);

        const QString brewBefore = brewStep.note;
        brew(line, brewStep);
        FUZZ_CHECK(!brewStep.progress, shown);
        FUZZ_CHECK(brewStep.note.isValidUtf16(), shown + "\n  note: " + brewStep.note.toHtmlEscaped());
        if (brewStep.note != brewBefore) {
            // The installer's own words, never Homebrew's.
            FUZZ_CHECK(brewStep.note == QStringLiteral("Downloading Homebrew packages…") ||
                           brewStep.note == QStringLiteral("Homebrew packages installed: %1").arg(brew.poured()),
                       shown + "\n  note: " + brewStep.note.toHtmlEscaped());
        }

        if (total >= 1 && line.contains(QLatin1String(" -c gen2/")))
            ++compilerLines;
        compile(line, compileStep);
        FUZZ_CHECK(compile.compiled() == compilerLines, shown);
        if (compilerLines == 0) {
            FUZZ_CHECK(!compileStep.progress && compileStep.note.isEmpty(), shown);
            continue;
        }
        FUZZ_CHECK(compileStep.progress && *compileStep.progress > 0.0 && *compileStep.progress <= 1.0, shown);
        const QRegularExpressionMatch match = compileNote.match(compileStep.note);
        FUZZ_CHECK(match.hasMatch(), compileStep.note);
        FUZZ_CHECK(match.captured(1).toInt() == std::min(compilerLines, total) &&
                       match.captured(2).toInt() == total,
                   compileStep.note);
    }
    return 0;
}
