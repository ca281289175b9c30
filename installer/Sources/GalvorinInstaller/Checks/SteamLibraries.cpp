#include "Checks/SteamLibraries.h"

#include <QStringDecoder>

namespace {

// Tabs and the Unicode space separators; a carriage return is not one of them.
bool isBlank(const QString& piece)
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
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        QStringList tokens;
        for (const QString& piece : line.split(u'"', Qt::SkipEmptyParts)) {
            if (!isBlank(piece))
                tokens.append(piece);
        }
        if (tokens.size() == 2 && tokens[0] == u"path" && !libraries.contains(tokens[1]))
            libraries.append(tokens[1]);
    }
    return libraries;
}
