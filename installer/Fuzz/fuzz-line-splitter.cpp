// The line splitter: every way of cutting the same bytes into reads, and of turning a long unfinished
// line into text on the way, gives the same lines, and no byte other than the line ends is lost.

#include "FuzzInput.h"

#include "Shell/Job.h"

#include <QStringDecoder>

namespace {

QList<OutputLine> split(const QByteArray& bytes, const QList<qsizetype>& cuts, qsizetype decodeThreshold = 1 << 20,
                        bool inPieces = false)
{
    LineSplitter splitter(decodeThreshold, inPieces);
    QList<OutputLine> lines;
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        splitter.feed(bytes.mid(from, cut - from), lines);
        from = cut;
    }
    splitter.feed(bytes.mid(from), lines);
    splitter.finish(lines);
    return lines;
}

QString describe(const QList<OutputLine>& lines)
{
    QStringList shown;
    for (const OutputLine& line : lines)
        shown << (line.progress ? "progress:" : "line:") + QString::fromLatin1(line.text.toUtf8().toPercentEncoding());
    return shown.join(" | ");
}

// The pieces of each long line put together, as the log does; every line that was begun is ended.
QList<OutputLine> joined(const QList<OutputLine>& pieces)
{
    QList<OutputLine> lines;
    bool open = false;
    for (const OutputLine& piece : pieces) {
        FUZZ_CHECK(!(piece.continues && piece.progress), QStringLiteral("a piece that is not the end says progress"));
        if (open)
            lines.last().text += piece.text;
        else
            lines.append({piece.text, false});
        lines.last().progress = piece.progress;
        open = piece.continues;
    }
    FUZZ_CHECK(!open, QStringLiteral("a line left without its end"));
    return lines;
}

void compare(const QList<OutputLine>& expected, const QList<OutputLine>& got, const QString& how)
{
    bool same = expected.size() == got.size();
    for (qsizetype i = 0; same && i < got.size(); ++i)
        same = expected[i].text == got[i].text && expected[i].progress == got[i].progress;
    FUZZ_CHECK(same, how + ": " + describe(got) + "\n  whole: " + describe(expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte seeds the random chunkings; the rest is what the script printed.
    FuzzInput input(data, size);
    uint32_t seed = input.byte();
    const QByteArray bytes = input.rest();

    const QList<OutputLine> whole = split(bytes, {});

    QList<qsizetype> everyByte;
    for (qsizetype i = 1; i < bytes.size(); ++i)
        everyByte << i;
    compare(whole, split(bytes, everyByte), "one byte per read");
    compare(whole, split(bytes, everyByte, 1), "one byte per read, each turned into text");

    for (int round = 0; round < 4; ++round) {
        QList<qsizetype> cuts;
        for (qsizetype at = 0;;) {
            seed = seed * 1103515245u + 12345u;
            at += 1 + (seed >> 16) % 17;
            if (at >= bytes.size())
                break;
            cuts << at;
        }
        QStringList shown;
        for (const qsizetype cut : cuts)
            shown << QString::number(cut);
        const qsizetype threshold = 1 + (seed >> 8) % 4;
        compare(whole, split(bytes, cuts, threshold),
                "reads cut at " + shown.join(',') + ", text made after " + QString::number(threshold) + " bytes");
        compare(whole, joined(split(bytes, cuts, threshold, true)),
                "reads cut at " + shown.join(',') + ", pieces after " + QString::number(threshold) + " bytes");
    }

    // Nothing but the line ends goes: for valid UTF-8 the lines hold every other character in order.
    // (Valid as a whole, so that no line starts or ends inside a character: CR and LF are never
    // part of one.)
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder(bytes);  // decodes only when made a QString
    if (!decoder.hasError()) {
        QByteArray kept = bytes;
        kept.replace('\r', QByteArray()).replace('\n', QByteArray());
        QString joined;
        for (const OutputLine& line : whole)
            joined += line.text;
        FUZZ_CHECK(joined == QString::fromUtf8(kept), describe(whole));
    }
    return 0;
}
