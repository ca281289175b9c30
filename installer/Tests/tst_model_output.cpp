// Output the screen log cannot hold as it is: lines too long to show, and a log whose lines fill it
// by their length rather than by their number. The log file keeps every byte all the same.
#include "InstallerProbe.h"
#include "FakePlatform.h"
#include "Installer/Installer.h"
#include "TestFolders.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Fixture {
    QTemporaryDir dir;
    FakePlatform platform{dir.path()};
    Installer model{platform};

    QString logPath() const { return platform.home + "/Library/Logs/Galvorin Mac Installer.log"; }

    // The file's bytes after its one run header.
    QByteArray written() const
    {
        const QByteArray bytes = TestFolders::readFile(logPath());
        static const QRegularExpression header(QStringLiteral("^\n---- [^\n]* ----\n"));
        const QRegularExpressionMatch match = header.match(QString::fromLatin1(bytes.left(64)));
        return match.hasMatch() ? bytes.mid(match.capturedLength()) : QByteArray("<no header>");
    }

    // Runs a script as a step does and waits for its end.
    void run(const QString& script)
    {
        Step step;
        step.kind = Step::Kind::compile;
        step.state = Step::State::running;
        InstallerProbe::setSteps(model, {step});
        InstallerProbe::log(model).openFile();
        bool ended = false;
        InstallerProbe::sh(model, script, dir.path(), 0, {}, [&ended](bool) { ended = true; });
        QVERIFY(TestFolders::waitFor([&] { return ended; }, 60000));
    }
};

const QString smile = QString::fromUcs4(U"\U0001F600");

qsizetype characters(const QStringList& lines)
{
    qsizetype sum = 0;
    for (const QString& line : lines)
        sum += line.size();
    return sum;
}

QString more(qsizetype count)
{
    return QStringLiteral("… (%1 more characters in the log file)").arg(count);
}

}  // namespace

class ModelOutputTest : public QObject {
    Q_OBJECT

private slots:
    void longLineIsCutOnScreenAndWholeInTheFile_data();
    void longLineIsCutOnScreenAndWholeInTheFile();
    void shortLinesAreLeftAsTheyAre();
    void cutLineCountsTheCharactersLeft_data();
    void cutLineCountsTheCharactersLeft();
    void screenLogIsBoundedInCharacters();
    void longProgressLinesDoNotTrimTheLinesBefore();
    void aLargeLogFileIsSetAsideWhenARunStarts_data();
    void aLargeLogFileIsSetAsideWhenARunStarts();
    void oneRunWritesABoundedPartOfItsOutput();
    void linesReachTheFileWhileTheScriptRuns();
    void longLineStopsAtTheRunsShare();
};

void ModelOutputTest::longLineStopsAtTheRunsShare()
{
    // A line of 4 MB, which comes in pieces, against a share of 1.5 MB a run: the file has its start
    // and its end of line, nothing after; the screen shows it as ever.
    QTemporaryDir dir;
    FakePlatform platform(dir.path());
    Settings settings = Settings::compiled();
    settings.logBytesPerRun = 1'500'000;
    Installer model(platform, settings);
    Step step;
    step.kind = Step::Kind::compile;
    InstallerProbe::setSteps(model, {step});
    InstallerProbe::log(model).openFile();
    TestFolders::writeFile(dir.filePath("line.txt"), QByteArray(4 << 20, 'x'));
    bool ended = false;
    InstallerProbe::sh(model, "cat line.txt; echo; echo after", dir.path(), 0, {}, [&ended](bool) { ended = true; });
    QVERIFY(TestFolders::waitFor([&] { return ended; }, 60000));

    const QByteArray bytes = TestFolders::readFile(platform.home + "/Library/Logs/Galvorin Mac Installer.log");
    const qsizetype start = bytes.indexOf("----\n") + 5;
    const QByteArray written = bytes.mid(start);
    QVERIFY2(written.size() >= 1'500'000 - start && written.size() <= 1'500'000 + (1 << 20) + 1,
             qPrintable(QString::number(written.size())));
    QVERIFY(written.endsWith('\n'));
    QCOMPARE(written.count('\n'), 1);
    QCOMPARE(written.count('x'), written.size() - 1);
    QCOMPARE(model.log().lines(), (QStringList{QString(10000, QLatin1Char('x')) + more((4 << 20) - 10000), "after"}));
}

void ModelOutputTest::linesReachTheFileWhileTheScriptRuns()
{
    // The file is written once a batch, never later: a crash while the script waits loses nothing
    // it printed before.
    Fixture f;
    Step step;
    step.kind = Step::Kind::compile;
    InstallerProbe::setSteps(f.model, {step});
    InstallerProbe::log(f.model).openFile();
    bool ended = false;
    InstallerProbe::sh(f.model, "echo one; printf 'two\\n\\r'; while [ ! -e go ]; do sleep 0.05; done; echo three", f.dir.path(), 0, {},
               [&ended](bool) { ended = true; });
    QVERIFY(TestFolders::waitFor([&] { return f.model.log().lines().contains("two"); }, 20000));
    QCOMPARE(f.written(), QByteArray("one\ntwo\n"));
    TestFolders::writeFile(f.dir.filePath("go"), "");
    QVERIFY(TestFolders::waitFor([&] { return ended; }, 20000));
    QCOMPARE(f.written(), QByteArray("one\ntwo\nthree\n"));
}

void ModelOutputTest::aLargeLogFileIsSetAsideWhenARunStarts_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("olderOne");  // an older set-aside file is there
    QTest::addColumn<bool>("setAside");

    QTest::newRow("10 MB") << qint64(10'000'000) << false << false;
    QTest::newRow("a byte over 10 MB") << qint64(10'000'001) << false << true;
    QTest::newRow("over 10 MB, replacing an older one") << qint64(12'000'000) << true << true;
}

void ModelOutputTest::aLargeLogFileIsSetAsideWhenARunStarts()
{
    QFETCH(qint64, size);
    QFETCH(bool, olderOne);
    QFETCH(bool, setAside);
    Fixture f;
    const QString old = f.platform.home + "/Library/Logs/Galvorin Mac Installer.old.log";
    TestFolders::writeFile(f.logPath(), "earlier runs\n");
    {
        QFile file(f.logPath());
        QVERIFY(file.resize(size));
    }
    if (olderOne)
        TestFolders::writeFile(old, "the oldest runs\n");
    InstallerProbe::log(f.model).openFile();
    InstallerProbe::log(f.model).append("this run");
    if (setAside) {
        QCOMPARE(QFileInfo(old).size(), size);
        QVERIFY(TestFolders::readFile(old).startsWith("earlier runs\n"));
        QCOMPARE(f.written(), QByteArray("this run\n"));
    } else {
        QVERIFY(QFileInfo(f.logPath()).size() > size);
        QVERIFY(TestFolders::readFile(f.logPath()).startsWith("earlier runs\n"));
        QVERIFY(TestFolders::readFile(f.logPath()).endsWith("\nthis run\n"));
        QVERIFY(!QFile::exists(old));
    }
}

void ModelOutputTest::oneRunWritesABoundedPartOfItsOutput()
{
    // 200 lines of 100 bytes against a bound of 5,000 bytes a run: the first lines are written, the
    // rest counted; the next run (Try Again) writes again.
    QTemporaryDir dir;
    FakePlatform platform(dir.path());
    Settings settings = Settings::compiled();
    settings.logBytesPerRun = 5000;
    Installer model(platform, settings);
    const QString code = dir.path() + "/code";
    model.choices().setCodeDir(code);
    TestFolders::writeFile(code + "/Makefile",
                           "app:\n\t@for i in $$(seq 1 200); do printf 'line %03d %s\\n' $$i "
                           "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890; done\n");
    const auto runOnce = [&] {
        Step step;
        step.kind = Step::Kind::compile;
        InstallerProbe::setSteps(model, {step});
        model.runSteps();
        return TestFolders::waitFor([&] { return !model.installRun().running(); });
    };
    QVERIFY(runOnce());
    QVERIFY2(!model.installRun().failure(), qPrintable(model.installRun().failure().value_or(QString())));
    QCOMPARE(model.log().lines().size(), 201);  // the screen has them all
    const QString logPath = platform.home + "/Library/Logs/Galvorin Mac Installer.log";
    QList<QByteArray> lines = TestFolders::readFile(logPath).split('\n');
    QVERIFY(lines.last().isEmpty());
    lines.removeLast();
    const qint64 size = QFileInfo(logPath).size();
    QVERIFY2(size < 5000 + 300, qPrintable(QString::number(size)));
    // Whole lines are written until the run's bytes reach the bound, and the rest are counted.
    qint64 bytes = 0;
    int written = 0;
    for (const QByteArray& line : lines) {
        if (line.startsWith("line ")) {
            QVERIFY2(bytes < 5000, "a line after the run's share");
            ++written;
        }
        bytes += line.size() + 1;
        if (line.startsWith("line "))
            QCOMPARE(line, QByteArray("line ") + QByteArray::number(written).rightJustified(3, '0') + ' ' +
                               "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890");
    }
    QVERIFY2(written > 40 && written < 55, qPrintable(QString::number(written)));
    QCOMPARE(lines.value(lines.size() - 2), QByteArray("The install is done."));
    QCOMPARE(lines.last(), QByteArray::number(200 - written) +
                               " lines of output were left out of this file, to keep it a size that can be sent.");

    QVERIFY(runOnce());
    QVERIFY(QFileInfo(logPath).size() > size + 4000);
}

void ModelOutputTest::longLineIsCutOnScreenAndWholeInTheFile_data()
{
    // Bytes of the script's one line (without its end), the screen text it should give.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("screen");

    const QString x9999(9999, QLatin1Char('x'));
    const QString tail(15000, QLatin1Char('y'));
    QTest::newRow("cut in the middle of ASCII")
        << x9999 + "ab" + tail << x9999 + "a" + more(1 + 15000);
    QTest::newRow("a pair across the cut goes to the file's part")
        << x9999 + smile + tail << x9999 + more(1 + 15000);
    QTest::newRow("a pair just before the cut stays on screen")
        << x9999.chopped(1) + smile + tail << x9999.chopped(1) + smile + more(15000);
    // The file receives such a line in pieces of 2^20 units; a pair across a piece's end is whole.
    const QString million((1 << 20) - 1, QLatin1Char('z'));
    QTest::newRow("a pair across a piece of the file")
        << million + smile + "end" << million.left(10000) + more((1 << 20) - 1 - 10000 + 1 + 3);
    // Longer than the job holds whole: it comes in pieces, which the screen and the file join.
    const QString pieces = (QStringLiteral("y\u00e9") + smile).repeated(1'000'000);
    QTest::newRow("a line of several pieces") << pieces << pieces.left(10000) + more(997'500 * 3);
}

void ModelOutputTest::longLineIsCutOnScreenAndWholeInTheFile()
{
    QFETCH(QString, line);
    QFETCH(QString, screen);
    Fixture f;
    TestFolders::writeFile(f.dir.filePath("line.txt"), line.toUtf8());
    // No line end: the line ends with the output.
    f.run("echo before; cat line.txt");

    QCOMPARE(f.model.log().lines().size(), 2);
    QCOMPARE(f.model.log().lines()[1], screen);
    QVERIFY(f.model.log().lines()[1].size() <= InstallLog::shownLineLength + more(0).size() + 20);
    QVERIFY(f.written() == "before\n" + line.toUtf8() + "\n");
}

void ModelOutputTest::shortLinesAreLeftAsTheyAre()
{
    Fixture f;
    const QString longest(InstallLog::shownLineLength, QLatin1Char('x'));
    InstallerProbe::log(f.model).append(longest);
    InstallerProbe::log(f.model).append(longest.chopped(2) + smile);
    QCOMPARE(f.model.log().lines(), (QStringList{longest, longest.chopped(2) + smile}));
}

void ModelOutputTest::cutLineCountsTheCharactersLeft_data()
{
    // What follows the shown part; its characters as UCS-4 counts them, a lone surrogate as one.
    QTest::addColumn<QString>("rest");
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    QString everyOffset;
    for (int offset = 0; offset < 9; ++offset)
        everyOffset += QString(offset, QLatin1Char('a')) + smile;
    QTest::newRow("pairs at every offset of a word") << everyOffset.repeated(50);
    QTest::newRow("pairs only") << smile.repeated(1001);
    QTest::newRow("lone halves") << QString(low) + "abc" + high + "defg" + low + low + high + high + "h" + high;
    QTest::newRow("a pair at the very end") << QString(17, QLatin1Char('b')) + smile;
    QTest::newRow("one character") << QString("z");
}

void ModelOutputTest::cutLineCountsTheCharactersLeft()
{
    QFETCH(QString, rest);
    Fixture f;
    const QString shown(InstallLog::shownLineLength, QLatin1Char('x'));
    InstallerProbe::log(f.model).append(shown + rest);
    QCOMPARE(f.model.log().lines().last(), shown + more(rest.toUcs4().size()));
}

void ModelOutputTest::screenLogIsBoundedInCharacters()
{
    Fixture f;
    InstallerProbe::log(f.model).openFile();
    // 400 lines each cut to 10,000 characters: 4 million characters if only the lines were counted.
    const QString line(50'000, QLatin1Char('w'));
    QByteArray expected;
    for (int i = 0; i < 400; ++i) {
        InstallerProbe::log(f.model).append(QString::number(i) + line);
        expected += QString::number(i).toUtf8() + line.toUtf8() + '\n';
    }
    const QStringList& log = f.model.log().lines();
    QVERIFY2(characters(log) <= 1'000'000, qPrintable(QString::number(characters(log))));
    QVERIFY(log.size() >= 50);
    // The newest lines are the ones kept, in order, and the file has every line whole.
    for (qsizetype i = 0; i < log.size(); ++i)
        QVERIFY(log[i].startsWith(QString::number(400 - log.size() + i) + "www"));
    QCOMPARE(f.model.log().firstSerial() + quint64(log.size()), quint64(400));
    QVERIFY(f.written() == expected);

    // Short lines take the room back in their usual number.
    for (int i = 0; i < 3500; ++i)
        InstallerProbe::log(f.model).append(QStringLiteral("short %1").arg(i));
    QVERIFY(f.model.log().lines().size() >= 3000 && f.model.log().lines().size() <= 4000);
    QCOMPARE(f.model.log().lines().last(), QString("short 3499"));
}

void ModelOutputTest::longProgressLinesDoNotTrimTheLinesBefore()
{
    Fixture f;
    for (int i = 0; i < 100; ++i)
        InstallerProbe::log(f.model).append(QStringLiteral("line %1").arg(i));
    // Each progress line takes the place of the one before: the screen holds one of them at a time.
    const QString progress(30'000, QLatin1Char('p'));
    for (int i = 0; i < 1000; ++i)
        InstallerProbe::log(f.model).append(progress, true);
    InstallerProbe::log(f.model).append("after");
    QCOMPARE(f.model.log().lines().size(), 101);
    QCOMPARE(f.model.log().lines().first(), QString("line 0"));
    QCOMPARE(f.model.log().lines().last(), QString("after"));
}

QTEST_GUILESS_MAIN(ModelOutputTest)
#include "tst_model_output.moc"
