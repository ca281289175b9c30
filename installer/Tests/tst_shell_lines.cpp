#include "Shell/Job.h"
#include "Shell/Shell.h"
#include "TestFolders.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// A line as the tables write it: a progress line carries its carriage return.
QStringList rendered(const QList<OutputLine>& lines)
{
    QStringList result;
    for (const OutputLine& line : lines)
        result.append(line.progress ? line.text + '\r' : line.text);
    return result;
}

QStringList split(const QByteArrayList& chunks, qsizetype decodeThreshold)
{
    LineSplitter splitter(decodeThreshold);
    QList<OutputLine> lines;
    for (const QByteArray& chunk : chunks)
        splitter.feed(chunk, lines);
    splitter.finish(lines);
    return rendered(lines);
}

QString visible(const QByteArrayList& chunks)
{
    QStringList pieces;
    for (const QByteArray& chunk : chunks)
        pieces.append(QString::fromLatin1(chunk.toPercentEncoding()));
    return pieces.join(" | ");
}

}  // namespace

class ShellLinesTest : public QObject {
    Q_OBJECT

private slots:
    void sameLinesForEveryChunking_data();
    void sameLinesForEveryChunking();
    void eachByteIsScannedOnce_data();
    void eachByteIsScannedOnce();
    void crLfAcrossTwoReadsOfARealScript();
};

void ShellLinesTest::sameLinesForEveryChunking_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");  // a progress line ends in "\r"

    QTest::newRow("CR LF ends an ordinary line") << QByteArray("abc\r\ndef\n") << QStringList{"abc", "def"};
    QTest::newRow("lone CRs end progress lines")
        << QByteArray("10%\r20%\r30%\n") << QStringList{"10%\r", "20%\r", "30%"};
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb\n") << QStringList{"a\r", "b"};
    QTest::newRow("lone CR at the very end") << QByteArray("99%\r") << QStringList{"99%\r"};
    QTest::newRow("two CRs at the very end") << QByteArray("end\r\r") << QStringList{"end\r"};
    QTest::newRow("CR LF at the very end") << QByteArray("done\r\n") << QStringList{"done"};
    QTest::newRow("LF CR LF") << QByteArray("a\n\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines of every kind dropped")
        << QByteArray("\r\n\n\r\r\nx\n\n\r") << QStringList{"x"};
    QTest::newRow("tail without a line end") << QByteArray("x\ny z") << QStringList{"x", "y z"};
    QTest::newRow("nothing at all") << QByteArray() << QStringList{};
    QTest::newRow("character across a boundary")
        << QByteArray("caf\xc3\xa9\r\n\xe2\x82\xac\r") << QStringList{QStringLiteral("caf\u00e9"), QStringLiteral("\u20ac\r")};
    QTest::newRow("invalid UTF-8 across a boundary")
        << QByteArray("a\xf0\x9f\x98\r\nb\xff\xfe\n")
        << QStringList{QString::fromUtf8("a\xf0\x9f\x98"), QStringLiteral("b\uFFFD\uFFFD")};
    // Cut sequences read differently when they end the line and when a byte follows them.
    const QByteArray broken("\xf0\x9f\x98" "a\xc3" "b\xe2\x82" "c\xf0\xf0\x9f\xc0\x80\xed\xa0\x80\xe2\x82");
    QTest::newRow("cut sequences before other bytes")
        << broken + "\r\n" + broken << QStringList{QString::fromUtf8(broken), QString::fromUtf8(broken)};
    QTest::newRow("four-byte characters and U+FFFD itself")
        << QByteArray("\xf0\x9f\x98\x80\xef\xbf\xbd\xf0\x9f\x98\x80\r")
        << QStringList{QStringLiteral("\U0001F600\uFFFD\U0001F600\r")};
    // Only a byte order mark at the start of a line is dropped.
    QTest::newRow("byte order marks")
        << QByteArray("\xef\xbb\xbf" "a\xef\xbb\xbf" "b\xef\xbb\xbf\xef\xbb\xbf\n\xef\xbb\xbf")
        << QStringList{QStringLiteral("a\uFEFF" "b\uFEFF\uFEFF"), QString()};
}

void ShellLinesTest::sameLinesForEveryChunking()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);

    // Tiny thresholds turn an unfinished line into text at almost every boundary.
    for (const qsizetype threshold : {qsizetype(1) << 20, qsizetype(1), qsizetype(2), qsizetype(3)}) {
        QCOMPARE(split({bytes}, threshold), expected);

        QByteArrayList byteByByte;
        for (const char byte : bytes)
            byteByByte.append(QByteArray(1, byte));
        QCOMPARE(split(byteByByte, threshold), expected);

        // Every cut into two and three pieces, empty pieces included.
        const qsizetype size = bytes.size();
        for (qsizetype first = 0; first <= size; ++first) {
            for (qsizetype second = first; second <= size; ++second) {
                const QByteArrayList chunks{bytes.left(first), bytes.mid(first, second - first),
                                            bytes.mid(second)};
                const QStringList lines = split(chunks, threshold);
                if (lines != expected)
                    QFAIL(qPrintable(QStringLiteral("threshold %1, chunks %2 gave [%3]")
                                         .arg(threshold)
                                         .arg(visible(chunks), lines.join(", ").toHtmlEscaped())));
            }
        }
    }
}

void ShellLinesTest::eachByteIsScannedOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("chunkSize");

    QTest::newRow("one 4 MB line without an end") << QByteArray(4 << 20, 'x') << 65536;
    QTest::newRow("one 64 KB line read a byte at a time") << QByteArray(1 << 16, 'x') << 1;
    QTest::newRow("short lines") << QByteArray("a line of the build\n").repeated(100000) << 4096;
    QTest::newRow("every chunk ends in CR") << QByteArray("12%\r").repeated(50000) << 4;
}

void ShellLinesTest::eachByteIsScannedOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, chunkSize);

    LineSplitter splitter;
    QList<OutputLine> lines;
    qint64 chunks = 0;
    for (qsizetype at = 0; at < bytes.size(); at += chunkSize, ++chunks)
        splitter.feed(bytes.mid(at, chunkSize), lines);
    splitter.finish(lines);
    // A carriage return at the end of a chunk is looked at again with the byte after it.
    QVERIFY2(splitter.scannedBytes() <= bytes.size() + chunks,
             qPrintable(QStringLiteral("%1 bytes scanned for %2").arg(splitter.scannedBytes()).arg(bytes.size())));
    QCOMPARE(lines.size(), qMax<qsizetype>(1, bytes.count('\n') + bytes.count('\r')));
    qsizetype characters = 0;
    for (const OutputLine& line : lines)
        characters += line.text.size();
    QCOMPARE(characters, bytes.size() - bytes.count('\n') - bytes.count('\r'));
}

void ShellLinesTest::crLfAcrossTwoReadsOfARealScript()
{
#if !defined(Q_OS_LINUX)
    QSKIP("tells that the reader has drained the pipe through /proc");
#else
    // The script writes "one\r" and waits until the job has read it, so "\n" comes in a read of its own.
    QTemporaryDir dir;
    Job job;
    QObject context;
    QList<OutputLine> lines;
    std::optional<int> status;
    job.run(
        "printf 'one\\r'; : > wrote; while [ ! -e go ]; do sleep 0.01; done; printf '\\ntwo\\n'",
        dir.path(), &context, [&lines](const QList<OutputLine>& more) { lines += more; },
        [&status](int code) { status = code; });
    QVERIFY(TestFolders::waitFor([&] { return QFileInfo::exists(dir.filePath("wrote")); }));
    const QByteArray pipe = "/proc/" + QByteArray::number(job.processId()) + "/fd/1";
    const int fd = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY2(fd >= 0, pipe.constData());
    const bool drained = TestFolders::waitFor([fd] {
        int queued = -1;
        return ::ioctl(fd, FIONREAD, &queued) == 0 && queued == 0;
    });
    ::close(fd);
    QVERIFY(drained);
    TestFolders::writeFile(dir.filePath("go"), {});
    QVERIFY(TestFolders::waitFor([&] { return status.has_value(); }));
    QCOMPARE(rendered(lines), (QStringList{"one", "two"}));
    QCOMPARE(*status, 0);
#endif
}

QTEST_GUILESS_MAIN(ShellLinesTest)
#include "tst_shell_lines.moc"
