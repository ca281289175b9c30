// Steam's list of libraries, as any bytes: the Steam folder comes first, nothing repeats, every
// library is a piece of a line that holds "path" as written there (its escapes aside), and a path
// line added at the end of a readable list adds that library last.

#include "FuzzInput.h"

#include "Checks/SteamLibraries.h"

#include <QSet>
#include <QStringDecoder>

namespace {

const QString steamFolder = QStringLiteral("/Users/player/Library/Application Support/Steam");

void checkLibraries(const QStringList& libraries, const QString& text, const QByteArray& bytes)
{
    const QString shown = libraries.join(" | ") + "\n  list: " + QString::fromLatin1(bytes.toPercentEncoding());
    FUZZ_CHECK(!libraries.isEmpty() && libraries.first() == steamFolder, shown);
    FUZZ_CHECK(QSet<QString>(libraries.cbegin(), libraries.cend()).size() == libraries.size(), shown);
    for (qsizetype i = 1; i < libraries.size(); ++i) {
        const QString& library = libraries[i];
        FUZZ_CHECK(!library.isEmpty() && !library.contains('\n'), shown);
        // Decoding only drops backslashes: without any, the line holds the library as it is.
        const QString bare = QString(library).remove('\\');
        bool named = false;
        for (const QString& line : text.split('\n'))
            named = named || (line.contains(QStringLiteral("\"path\"")) && QString(line).remove('\\').contains(bare));
        FUZZ_CHECK(named, shown);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList libraries = steamLibraries(steamFolder, bytes);

    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError()) {
        FUZZ_CHECK(libraries == QStringList{steamFolder}, libraries.join(" | "));
        return 0;
    }
    checkLibraries(libraries, text, bytes);

    FUZZ_CHECK(steamLibraries(steamFolder, std::nullopt) == QStringList{steamFolder}, QString());

    if (bytes.isEmpty() || bytes.endsWith('\n')) {
        const QString extra = QStringLiteral("/Volumes/Games/Steam library");
        const QByteArray longer = bytes + "\t\t\"path\"\t\t\"" + extra.toUtf8() + "\"\n";
        QStringList expected = libraries;
        if (!expected.contains(extra))
            expected << extra;
        const QStringList got = steamLibraries(steamFolder, longer);
        FUZZ_CHECK(got == expected, got.join(" | ") + "\n  before: " + libraries.join(" | "));
    }
    return 0;
}
