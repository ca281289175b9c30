// Steam's list of libraries, as any bytes: the Steam folder comes first, nothing repeats, every
// library is a piece between quotes of a line whose other piece is "path", and a path line added at
// the end of a readable list adds that library last.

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
        FUZZ_CHECK(!library.isEmpty() && !library.contains('"') && !library.contains('\n'), shown);
        bool named = false;
        for (const QString& line : text.split('\n')) {
            const QStringList pieces = line.split('"', Qt::SkipEmptyParts);
            named = named || (pieces.contains(QStringLiteral("path")) && pieces.contains(library));
        }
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
