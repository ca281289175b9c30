// bench-stream N: streams N lines of one script (one in ten a progress line) through Installer::sh
// into the model's log with the log file open, then the same script piped into
// grep --line-buffered '' >> file, the cheapest tool that also writes one line at a time.
// Prints both times, ours first, the peak resident memory, "left-out-lines:" (lines the log file
// lacks; the model is given a share of the file large enough for what the bench sends, so 0), and
// last "ratio: X".
// With --window the Install page is shown (offscreen unless a platform is set) with its details
// open, and "stall-ms: X" gives the longest time the GUI thread went without turning its event loop.
//
// bench-stream --line MB: one line of MB megabytes without a line end, through the same path, and
// "ratio:" is its time over the time of the same bytes in lines of 100 bytes. Prints "stall-ms:"
// (during the long line) and "peak-mb:" (the process's peak resident memory, taken before the
// 100-byte lines run). With --window, also "open-ms:": how long a new Install page takes to open its
// details on the log the line left, up to its first paint.

#include "InstallerProbe.h"
#include "FakePlatform.h"
#include "BenchSupport.h"
#include "Installer/Installer.h"
#include "Shell/Shell.h"
#include "Views/Pages/ContentView.h"
#include "Views/Pages/InstallPage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace {

struct Options {
    qint64 lines = 200'000;
    qint64 lineMegabytes = 0;  // the long-line mode when above 0
    bool window = false;
};

std::optional<Options> parseOptions(int argc, char** argv)
{
    Options options;
    bool haveLines = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == "--window") {
            options.window = true;
            continue;
        }
        bool ok = false;
        if (argument == "--line") {
            if (++i >= argc || haveLines)
                return std::nullopt;
            options.lineMegabytes = QString::fromLocal8Bit(argv[i]).toLongLong(&ok);
            if (!ok || options.lineMegabytes < 1)
                return std::nullopt;
            haveLines = true;
            continue;
        }
        options.lines = argument.toLongLong(&ok);
        if (!ok || options.lines < 10 || haveLines)
            return std::nullopt;
        haveLines = true;
    }
    if (!haveLines)
        return std::nullopt;
    return options;
}

// The longest gap between two turns of the event loop: a zero-time timer fires once a turn.
class StallMeter {
public:
    StallMeter()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
        m_timer.start();
    }
    double longestMilliseconds() const { return m_longest / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// The Install page as the user sees it during the compile, with the log shown.
std::unique_ptr<ContentView> showInstallPage(Installer& installer)
{
    InstallerProbe::setRunning(installer, true);
    InstallerProbe::showPage(installer, Wizard::Page::install);
    auto view = std::make_unique<ContentView>(installer);
    view->resize(780, 540);
    view->show();
    QCoreApplication::processEvents();
    if (auto* page = view->findChild<InstallPage*>())
        page->setShowDetails(true);
    QCoreApplication::processEvents();
    return view;
}

// Compiler-like lines; every tenth is a progress line ended by a lone carriage return. awk writes in
// large blocks, so that the reading side, not the script, sets the pace.
QString streamScript(qint64 lines)
{
    const QString program =
        "BEGIN { n = " + QString::number(lines) +
        "; for (i = 1; i <= n; i++) "
        "if (i % 10 == 0) printf \"[%d/%d] %d%%\\r\", i, n, int(i * 100 / n); "
        "else printf \"cc -O2 -c gen2/tables_%07d.c -o build/gen2/tables_%07d.o\\n\", i, i }";
    return "awk " + Shell::quoted(program);
}

// The model's settings, with a run's share of the log file large enough for `bytes` of output:
// the compiled share would cut what the bench checks for.
Settings settingsFor(qint64 bytes)
{
    Settings settings = Settings::compiled();
    settings.logBytesPerRun = std::max(settings.logBytesPerRun, bytes + (qint64(1) << 20));
    return settings;
}

// The model as an install has it: a temporary home, the log file open, one running step.
struct StreamModel {
    QTemporaryDir root;
    FakePlatform platform{root.path()};
    Installer installer;

    explicit StreamModel(qint64 bytes) : installer(platform, settingsFor(bytes))
    {
        Step step;
        step.kind = Step::Kind::compile;
        step.title = QStringLiteral("Build the game (the longest step)");
        step.state = Step::State::running;
        InstallerProbe::setSteps(installer, {step});
        InstallerProbe::log(installer).openFile();
    }
};

// A model whose log file takes `bytes` of output whole.
std::unique_ptr<StreamModel> makeModel(qint64 bytes)
{
    return std::make_unique<StreamModel>(bytes);
}

// How many of `expected` lines the log file lacks, said when any: what a cap left out.
qint64 linesLeftOut(const QString& file, qint64 expected)
{
    const qint64 missing = expected - lineFeeds(file);
    std::printf("left-out-lines: %lld\n", static_cast<long long>(missing));
    return missing;
}

// A parse callback of the kind the steps use: it reads progress out of some lines.
void parseProgress(const QString& line, Step& step)
{
    if (!line.startsWith('['))
        return;
    const qsizetype slash = line.indexOf('/');
    const qsizetype close = line.indexOf(']');
    if (slash < 0 || close < slash)
        return;
    const double done = line.mid(1, slash - 1).toDouble();
    const double total = line.mid(slash + 1, close - slash - 1).toDouble();
    if (total > 0)
        step.progress = done / total;
}

double secondsThroughModel(Installer& installer, const QString& script, const QString& folder)
{
    QEventLoop loop;
    QElapsedTimer timer;
    timer.start();
    InstallerProbe::sh(installer, script, folder, 0, parseProgress, [&loop](bool) { loop.quit(); });
    loop.exec();
    return timer.nsecsElapsed() / 1e9;
}

double secondsThroughGrep(const QString& script, const QString& file, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    QElapsedTimer timer;
    timer.start();
    process.start("/bin/bash", {"-c", script + " | grep --line-buffered '' >> " + Shell::quoted(file)});
    process.waitForFinished(-1);
    return timer.nsecsElapsed() / 1e9;
}

// Writes `bytes` bytes of 'x' to `path`, with a line feed as every `every`-th byte when it is above 0.
bool writeBytes(const QString& path, qint64 bytes, qint64 every)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, 'x');
    if (every > 0) {
        for (qint64 i = every - 1; i < block.size(); i += every)
            block[i] = '\n';
    }
    // Whole blocks keep the line feeds in step when `every` divides the block, as 100 does not:
    // the pattern is written from a block of a multiple of `every` bytes.
    const qint64 blockSize = every > 0 ? (block.size() / every) * every : block.size();
    for (qint64 left = bytes; left > 0;) {
        const qint64 piece = std::min(left, blockSize);
        if (file.write(block.constData(), piece) != piece)
            return false;
        left -= piece;
    }
    return true;
}

// The time from asking a new Install page for its details to their first paint, with the log as
// the long line left it.
double millisecondsToOpenTheDetails(Installer& installer)
{
    QElapsedTimer timer;
    timer.start();
    ContentView view(installer);
    view.resize(780, 540);
    view.show();
    if (auto* page = view.findChild<InstallPage*>())
        page->setShowDetails(true);
    QCoreApplication::processEvents();
    view.grab();
    return timer.nsecsElapsed() / 1e6;
}

int longLine(const Options& options)
{
    const qint64 bytes = options.lineMegabytes << 20;
    // The long line, then as many bytes in lines.
    const std::unique_ptr<StreamModel> model = makeModel(2 * bytes);
    const QString folder = model->root.path();
    if (!writeBytes(model->root.filePath("line.txt"), bytes, 0) ||
        !writeBytes(model->root.filePath("lines.txt"), bytes, 100)) {
        std::fprintf(stderr, "could not write the output to send\n");
        return 1;
    }
    const qint64 fileBefore = QFileInfo(model->installer.log().fileURL()).size();

    std::unique_ptr<ContentView> view;
    StallMeter stalls;
    if (options.window)
        view = showInstallPage(model->installer);
    stalls.start();
    const double line = secondsThroughModel(model->installer, "cat line.txt", folder);
    const double lineStallMs = stalls.longestMilliseconds();
    const qint64 peak = peakResidentKilobytes();
    // The file holds the line whole, with its line feed.
    if (const qint64 lacks = fileBefore + bytes + 1 - QFileInfo(model->installer.log().fileURL()).size(); lacks != 0) {
        std::fprintf(stderr, "the log file lacks %lld bytes of the line\n", static_cast<long long>(lacks));
        return 1;
    }
    double openMs = 0;
    if (options.window) {
        view.reset();
        openMs = millisecondsToOpenTheDetails(model->installer);
        view = showInstallPage(model->installer);
    }

    stalls.start();
    const double lines = secondsThroughModel(model->installer, "cat lines.txt", folder);
    const double linesStallMs = stalls.longestMilliseconds();
    const qint64 unfinished = bytes % 100 ? 1 : 0;  // the last line gets its line feed in the file
    const qint64 lacks = fileBefore + 2 * bytes + 1 + unfinished - QFileInfo(model->installer.log().fileURL()).size();
    if (lacks != 0) {
        std::fprintf(stderr, "the log file lacks %lld bytes of the lines (%lld lines)\n",
                     static_cast<long long>(lacks), static_cast<long long>(lacks / 100));
        return 1;
    }

    std::printf("line: %lld MB\n", static_cast<long long>(options.lineMegabytes));
    std::printf("one line: %.3f s\n", line);
    std::printf("100-byte lines: %.3f s (stall %.1f ms)\n", lines, linesStallMs);
    if (options.window)
        std::printf("open-ms: %.1f\n", openMs);
    std::printf("ratio: %.2f\n", line / lines);
    std::printf("stall-ms: %.1f\n", lineStallMs);
    std::printf("peak-mb: %.1f\n", peak / 1024.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: bench-stream N [--window]   (N lines, at least 10)\n"
                             "       bench-stream --line MB [--window]\n");
        return 2;
    }
    if (options->window && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (options->window)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    if (options->lineMegabytes > 0)
        return longLine(*options);
    const QString script = streamScript(options->lines);
    const qint64 ordinaryLines = options->lines - options->lines / 10;

    // The longest line the script writes is under 64 bytes.
    const std::unique_ptr<StreamModel> model = makeModel(options->lines * 64);
    std::unique_ptr<ContentView> view;
    StallMeter stalls;
    if (options->window) {
        view = showInstallPage(model->installer);
        stalls.start();
    }
    const double ours = secondsThroughModel(model->installer, script, model->root.path());
    const double stallMs = stalls.longestMilliseconds();
    const qint64 peak = peakResidentKilobytes();
    // The file holds an empty line and the header, then every ordinary line.
    if (const qint64 missing = linesLeftOut(model->installer.log().fileURL(), ordinaryLines + 2); missing != 0) {
        std::fprintf(stderr, "the log file lacks %lld lines\n", static_cast<long long>(missing));
        return 1;
    }

    const QString grepFile = model->root.filePath("grep.log");
    const double grep = secondsThroughGrep(script, grepFile, model->root.path());
    if (lineFeeds(grepFile) < ordinaryLines) {
        std::fprintf(stderr, "grep's file lacks lines\n");
        return 1;
    }

    std::printf("lines: %lld\n", static_cast<long long>(options->lines));
    std::printf("ours: %.3f s\n", ours);
    std::printf("grep: %.3f s\n", grep);
    std::printf("peak memory: %lld KB\n", static_cast<long long>(peak));
    if (options->window)
        std::printf("stall-ms: %.1f\n", stallMs);
    std::printf("ratio: %.2f\n", ours / grep);
    return 0;
}
