// The install's log: lines appended, progress lines replaced by the next line, the screen log
// trimmed and bounded, long lines cut on screen and whole in the log file, the diagnosis of a
// failure and Copy Details, under any lines in any order.

#include "FuzzInput.h"
#include "InstallerProbe.h"

#include "FakePlatform.h"

#include "InstallLogProbe.h"
#include "Installer/Installer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

Settings localSettings()
{
    Settings settings = Settings::compiled();
    settings.portURL = QStringLiteral("file:///nonexistent/galvorin-port.git");
    return settings;
}

QString lines(const QStringList& list, qsizetype from)
{
    QStringList shown;
    for (qsizetype i = std::max<qsizetype>(0, from); i < list.size(); ++i)
        shown << QString::fromLatin1(list[i].toUtf8().toPercentEncoding());
    return shown.join(" | ");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzCoreApplication();
    QTemporaryDir dir;
    FakePlatform platform(dir.path());
    Installer installer(platform, localSettings());
    InstallerProbe::log(installer).openFile();
    FUZZ_CHECK(InstallLogProbe::fileIsOpen(installer.log()), installer.log().fileURL());
    const qint64 header = QFile(installer.log().fileURL()).size();

    FuzzInput input(data, size);
    QStringList everyLine;  // every line the screen log has held, replaced ones as replaced
    QByteArray written;     // what the log file should hold after its header
    bool lastWasProgress = false;
    const auto add = [&](const QString& line, bool progress) {
        InstallerProbe::log(installer).append(line, progress);
        // The newest line on screen is this one, whole or cut to its start.
        const QString shown = installer.log().lines().last();
        FUZZ_CHECK(shown == line || (shown.size() > InstallLog::shownLineLength && line.startsWith(shown.left(InstallLog::shownLineLength - 1))),
                   QStringLiteral("a line of %1 characters shown as %2").arg(line.size()).arg(shown.size()));
        if (lastWasProgress && !everyLine.isEmpty())
            everyLine.last() = shown;
        else
            everyLine << shown;
        lastWasProgress = progress;
        if (!progress)
            written += line.toUtf8() + '\n';
    };

    while (!input.atEnd()) {
        const uint8_t op = input.byte();
        switch (op % 8) {
        case 0: {  // a flood of one short line
            const QString line = input.text();
            const int count = input.upTo(5000);
            for (int i = 0; i < count; ++i)
                add(line, false);
            break;
        }
        case 1: {  // Copy Details, after a failure or not
            if (op & 0x80)
                InstallerProbe::setFailure(installer, input.text());
            installer.copyDetails();
            const QString& copied = platform.clipboard;
            const QString lead = "Galvorin Mac Installer: " + installer.installRun().failure().value_or(QString()) + "\n\n";
            const QStringList& log = installer.log().lines();
            const QString tail = log.mid(std::max<qsizetype>(0, log.size() - 200)).join('\n');
            FUZZ_CHECK(copied.startsWith(lead) && copied.endsWith(tail) &&
                           copied.size() == lead.size() + tail.size(),
                       copied.right(200));
            break;
        }
        case 3: {  // a long line, as from a minified file or a progress bar that never ends its line
            const QString piece = input.text();
            const int times = input.upTo(4000);
            add(piece.repeated(times), op & 0x10);
            break;
        }
        case 2: {  // the diagnosis of a failed step
            Step step;
            step.kind = static_cast<Step::Kind>(input.upTo(7));
            step.title = input.text();
            const QString message = installer.log().diagnose(step, installer.choices().codeDir());
            FUZZ_CHECK(!message.isEmpty(), message);
            break;
        }
        default:
            add(input.text(), op & 0x10);
            break;
        }

        const QStringList& log = installer.log().lines();
        FUZZ_CHECK(log.size() <= 4000, QString::number(log.size()));
        qsizetype characters = 0;
        for (const QString& line : log)
            characters += line.size();
        FUZZ_CHECK(characters <= 1'000'000, QString::number(characters));
        FUZZ_CHECK(installer.log().firstSerial() + quint64(log.size()) == quint64(everyLine.size()),
                   QString::number(installer.log().firstSerial()));
        FUZZ_CHECK(log == everyLine.mid(qsizetype(installer.log().firstSerial())),
                   "log: " + lines(log, log.size() - 5) + "\n  expected: " + lines(everyLine, everyLine.size() - 5));
        FUZZ_CHECK(InstallLogProbe::lastWasProgress(installer.log()) == lastWasProgress, QString());
    }

    QFile file(installer.log().fileURL());
    FUZZ_CHECK(file.open(QIODevice::ReadOnly), installer.log().fileURL());
    file.seek(header);
    // A NUL may reach the file as U+FFFD, so that the file stays text.
    const auto asText = [](QByteArray bytes) { return bytes.replace('\0', "\xEF\xBF\xBD"); };
    const QByteArray onDisk = file.readAll();
    FUZZ_CHECK(asText(onDisk) == asText(written), QString::fromLatin1(onDisk.right(300).toPercentEncoding()) + "\n  expected " +
                                      QString::fromLatin1(written.right(300).toPercentEncoding()));

    while (installer.checks().inspecting() || installer.checks().checking())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return 0;
}
