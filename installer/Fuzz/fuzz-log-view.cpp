// The log view against the log: after any lines, progress lines, floods that trim the log, and
// redraws between them, the view shows exactly the log's lines, one block per line, each line's
// text as it is but for the characters that would break it into blocks.

#include "FuzzInput.h"
#include "InstallerProbe.h"

#include "FakePlatform.h"

#include "Installer/Installer.h"
#include "Views/Controls/Coalescer.h"
#include "Views/Pages/LogView.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextBlock>

namespace {

// A redraw waits out the view's minimum interval, so an input gets only a few of them.
constexpr int maxRedraws = 6;

Settings localSettings()
{
    Settings settings = Settings::compiled();
    settings.portURL = QStringLiteral("file:///nonexistent/galvorin-port.git");
    return settings;
}

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz-log-view";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

void redraw(LogView& view)
{
    for (const Coalescer* refresh : view.findChildren<Coalescer*>()) {
        while (refresh->pending())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// The characters that would end a block of the document (CR, LF, U+2029, the frame marks U+FDD0
// and U+FDD1) or a line of its layout (U+2028).
bool breaksLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
           c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1;
}

QString escaped(const QString& text)
{
    QString shown;
    for (const QChar c : text)
        shown += c.unicode() >= 0x20 && c.unicode() < 0x7f ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return shown;
}

void compare(const LogView& view, const Installer& installer)
{
    const QStringList& log = installer.log().lines();
    FUZZ_CHECK(view.lineCount() == log.size(),
               QStringLiteral("view %1 lines, log %2").arg(view.lineCount()).arg(log.size()));
    const QTextDocument* document = view.document();
    FUZZ_CHECK(document->blockCount() == std::max<qsizetype>(1, log.size()),
               QStringLiteral("%1 blocks for %2 lines").arg(document->blockCount()).arg(log.size()));
    qsizetype i = 0;
    for (QTextBlock block = document->firstBlock(); block.isValid() && i < log.size(); block = block.next(), ++i) {
        const QString shown = block.text();
        const QString& line = log[i];
        // The line's own text, but for a breaking character, which shows as something that is not one.
        bool same = shown.size() == line.size();
        for (qsizetype k = 0; same && k < line.size(); ++k)
            same = breaksLine(line[k]) ? !breaksLine(shown[k]) : shown[k] == line[k];
        FUZZ_CHECK(same, QStringLiteral("line %1 of %2: shown \"%3\", logged \"%4\"")
                             .arg(i).arg(log.size()).arg(escaped(shown), escaped(line)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureApplication();
    QTemporaryDir dir;
    FakePlatform platform(dir.path());
    Installer installer(platform, localSettings());
    FuzzInput input(data, size);

    // Lines before the view exists are drawn when it is made.
    const int before = input.upTo(4100);
    for (int i = 0; i < before; ++i)
        InstallerProbe::log(installer).append(QStringLiteral("earlier line %1").arg(i));
    LogView view(installer);
    compare(view, installer);

    int redraws = 0;
    while (!input.atEnd()) {
        const uint8_t op = input.byte();
        switch (op % 8) {
        case 0: {
            if (redraws < maxRedraws) {
                ++redraws;
                redraw(view);
                compare(view, installer);
            }
            break;
        }
        case 1: {  // a flood, which may trim the log's top
            const int count = input.upTo(4500);
            const bool progress = op & 0x10;
            for (int i = 0; i < count; ++i)
                InstallerProbe::log(installer).append(QStringLiteral("flood %1").arg(i), progress && i % 2 == 0);
            break;
        }
        default:
            InstallerProbe::log(installer).append(input.text(), op & 0x10);
            break;
        }
    }
    redraw(view);
    compare(view, installer);

    while (installer.checks().inspecting() || installer.checks().checking())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return 0;
}
