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

    // Only lines of exactly two quoted tokens, "path" and a folder, count. Nothing is unescaped.
    // The set keeps the search for repeats linear however long the list: Steam's list is outside
    // input, and up to its largest size it may name hundreds of thousands of libraries.
    QSet<QString> listed{steamFolder};
    // Views into the text, so that a list of hundreds of thousands of lines makes no copy of each.
    for (const QStringView line : QStringView(text).tokenize(u'\n', Qt::SkipEmptyParts)) {
        QStringView tokens[2];
        int count = 0;
        for (const QStringView piece : line.tokenize(u'"', Qt::SkipEmptyParts)) {
            if (isBlank(piece))
                continue;
            if (count == 2) {
                count = 3;
                break;
            }
            tokens[count++] = piece;
        }
        if (count != 2 || tokens[0] != u"path")
            continue;
        const QString path = tokens[1].toString();
        if (!listed.contains(path)) {
            listed.insert(path);
            libraries.append(path);
        }
    }
    return libraries;
}
