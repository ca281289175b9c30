#include "Checks/SteamLibraries.h"

#include <QSet>
#include <QStringDecoder>

namespace {

// Tabs and the Unicode space separators; a carriage return is not one of them.
bool isBlank(QStringView piece)
{
    for (const QChar c : piece) {
        if (c != u'\t' && c.category() != QChar::Separator_Space)
            return false;
    }
    return true;
}

}  // namespace

QStringList steamLibraries(const QString& steamFolder, const std::optional<QByteArray>& listFile)
{
    QStringList libraries{steamFolder};
    if (!listFile)
        return libraries;

    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder(*listFile);
    if (decoder.hasError())
        return libraries;

    // Only lines of exactly two quoted tokens, "path" and a folder, count; escapes are decoded.
    // The set keeps the search for repeats linear however long the list: Steam's list is outside
    // input, and up to its largest size it may name hundreds of thousands of libraries.
    QSet<QString> listed{steamFolder};
    // Views into the text, so that a list of hundreds of thousands of lines makes no copy of each.
    for (const QStringView line : QStringView(text).tokenize(u'\n', Qt::SkipEmptyParts)) {
        QString tokens[2];
        int count = 0;
        for (qsizetype at = 0; at < line.size() && count < 3;) {
            QString piece;
            if (line[at] == u'"') {
                // Steam writes a backslash and a quote in a value as \\ and \".
                for (++at; at < line.size() && line[at] != u'"'; ++at) {
                    if (line[at] == u'\\' && at + 1 < line.size() && (line[at + 1] == u'\\' || line[at + 1] == u'"'))
                        ++at;
                    piece.append(line[at]);
                }
                ++at;
            } else {
                const qsizetype end = line.indexOf(u'"', at);
                const QStringView bare = line.mid(at, end < 0 ? line.size() - at : end - at);
                at += bare.size();
                if (isBlank(bare))
                    continue;
                piece = bare.toString();
            }
            if (isBlank(piece))
                continue;
            if (count < 2)
                tokens[count] = piece;
            ++count;
        }
        if (count != 2 || tokens[0] != u"path")
            continue;
        const QString& path = tokens[1];
        if (!listed.contains(path)) {
            listed.insert(path);
            libraries.append(path);
        }
    }
    return libraries;
}
