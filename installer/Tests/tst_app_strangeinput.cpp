// Outside text with strange numbers or characters: git's percentages, Homebrew's notes and the
// window frame saved in the user defaults. Each is ignored or cut cleanly, never overflowed or halved.
#include "App/MainWindow.h"
#include "Installer/Steps/code/CodeStep.h"
#include "Installer/Steps/ffmpeg/FfmpegStep.h"

#include <QTest>

namespace {

const QString noteBefore = QStringLiteral("Downloading the port: 12%");
const QString smile = QString::fromUcs4(U"\U0001F600");

// What the input makes of a step's note, or of a saved frame ("none" when it is ignored).
QString outcome(const QString& reader, const QString& input)
{
    if (reader == "frame") {
        const std::optional<QRect> frame = MainWindow::frameFromText(input);
        return frame ? MainWindow::frameText(*frame) : QStringLiteral("none");
    }
    Step step;
    step.note = noteBefore;
    if (reader == "git")
        StepParsers::DownloadProgress()(input, step);
    else
        StepParsers::HomebrewProgress()(input, step);
    return step.note;
}

}  // namespace

class AppStrangeInputTest : public QObject {
    Q_OBJECT

private slots:
    void strangeInput_data();
    void strangeInput();
};

void AppStrangeInputTest::strangeInput_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("git: an ordinary count") << "git" << "Receiving objects:  45% (1234/2742)"
                                            << "Downloading the port: 45%";
    QTest::newRow("git: 10^19 per cent") << "git" << "Receiving objects: 10000000000000000000%" << noteBefore;
    QTest::newRow("git: 2^63 per cent") << "git" << "Receiving objects: 9223372036854775808%" << noteBefore;
    QTest::newRow("git: below -2^63 per cent") << "git" << "Resolving deltas: -10000000000000000000%"
                                               << noteBefore;
    QTest::newRow("git: 1e400 per cent") << "git" << "Receiving objects: 1e400%" << noteBefore;
    QTest::newRow("git: the largest count below 2^63")
        << "git" << "Receiving objects: 9223372036854774784%" << "Downloading the port: 9223372036854774784%";

    // The note is the installer's own sentence: nothing of Homebrew's line, however strange, is in it.
    const QString fifty(50, QLatin1Char('a'));
    QTest::newRow("homebrew: a pair outside the BMP in a package's name")
        << "homebrew" << "==> Pouring " + fifty + smile + "tail" << "Homebrew packages installed: 1";
    QTest::newRow("homebrew: a pair in what it fetches")
        << "homebrew" << "==> Fetching " + fifty + smile << "Downloading Homebrew packages…";

    QTest::newRow("frame: an ordinary one") << "frame" << "40 50 900 620" << "40 50 900 620";
    QTest::newRow("frame: x at the largest int") << "frame" << "2147483647 0 2 1" << "none";
    QTest::newRow("frame: y at the largest int") << "frame" << "0 2147483647 900 620" << "none";
    QTest::newRow("frame: x at the smallest int") << "frame" << "-2147483648 0 900 620" << "none";
    QTest::newRow("frame: the largest size") << "frame" << "0 0 2147483647 2147483647" << "none";
    QTest::newRow("frame: beyond int") << "frame" << "0 0 4294967296 620" << "none";
    QTest::newRow("frame: left of the first screen") << "frame" << "-1920 0 900 620" << "-1920 0 900 620";
}

void AppStrangeInputTest::strangeInput()
{
    QFETCH(QString, reader);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(outcome(reader, input), expected);
}

QTEST_GUILESS_MAIN(AppStrangeInputTest)
#include "tst_app_strangeinput.moc"
