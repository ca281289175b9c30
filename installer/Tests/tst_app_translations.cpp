// The translation files: every text of the window translated, nothing left over from texts that
// are gone, and nothing a translation must keep lost on the way (placeholders, addresses, names).
// Also which shipped language a user's list of preferred languages gets.

#include "App/Language.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString translationsDir = QStringLiteral(GALVORIN_TESTS_DIR "/../Translations");

// Names that stay as they are in every language. Apple's own places and apps (the Finder,
// Launchpad, Wi-Fi) take their local names, so they are not among them.
const QStringList keptNames{"Galvorin Everline", "Galvorin3.app", "Galvorin3", "galvorin-everline-recomp",
                            "Steam", "Movra", "FFmpeg", "Homebrew", "GitHub", "macOS", "Sonoma", "Apple",
                            "Mac", "Intel", "Xbox", "M1", "fn+F12"};

struct Message {
    QString context;
    QString source;
    QStringList translations;  // one, or one a plural form
    QString type;               // "unfinished", "obsolete", "vanished" or empty
};

QList<Message> messages(const QString& file, QString& language)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return {};
    QList<Message> result;
    QXmlStreamReader xml(&input);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS")) {
            language = xml.attributes().value("language").toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value("type").toString();
            // Either text, or one numerusform a plural form.
            QString text;
            xml.readNext();
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations.append(xml.readElementText());
                xml.readNext();
            }
            if (message.translations.isEmpty())
                message.translations.append(text);
            result.append(message);
        }
    }
    return result;
}

// %1 to %99 (%L1 counts as %1) and %n, in order of their numbers, each as often as it appears.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(1));
    found.sort();
    return found;
}

QStringList addresses(const QString& text)
{
    static const QRegularExpression address(QStringLiteral("(https?://[^\\s\"<]+|<a [^>]*>)"));
    QStringList found;
    for (auto it = address.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(1));
    return found;
}

QList<Message> messagesOf(const QString& language)
{
    QString read;
    return messages(QDir(translationsDir).filePath("GalvorinInstaller_" + language + ".ts"), read);
}

// What a translation shows as text: tags, addresses and placeholders, which typography does not
// govern, become one neutral character each.
QString shownText(const QString& translation)
{
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|https?://\\S+|%L?(\\d{1,2}|n)"));
    QString text = translation;
    return text.replace(markup, QStringLiteral("\u0001"));
}

// French: a no-break space (U+00A0, or the narrow U+202F) before : ; ? ! » and after «.
QStringList frenchSpaces(const QString& text)
{
    QStringList faults;
    const auto noBreak = [](QChar c) { return c == QChar(0x00A0) || c == QChar(0x202F); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (QStringLiteral(":;?!»").contains(c) && i > 0 && !noBreak(text.at(i - 1))) {
            // A time or a ratio (12:30) and punctuation doubled (?!) keep their form.
            if (c == ':' && i + 1 < text.size() && text.at(i - 1).isDigit() && text.at(i + 1).isDigit())
                continue;
            if (QStringLiteral("?!").contains(text.at(i - 1)) && QStringLiteral("?!").contains(c))
                continue;
            faults.append(QStringLiteral("no no-break space before “%1”").arg(c));
        }
        if (c == QChar(0x00AB) && (i + 1 >= text.size() || !noBreak(text.at(i + 1))))
            faults.append(QStringLiteral("no no-break space after «"));
    }
    return faults;
}

// A language's quotation marks: the outer pair, and the pair a quote inside a quote takes.
struct Quotes {
    QChar outerOpen, outerClose, innerOpen, innerClose;
};

QStringList nestedQuotes(const QString& text, const Quotes& quotes)
{
    // Every double or guillemet quote a language may use; ’ is the apostrophe in all but Chinese,
    // so it is read only where it closes a quote.
    static const QString quoteMarks = QStringLiteral("\"“”„‚‘«»‹›「」『』");
    const QString own = QString(quotes.outerOpen) + quotes.outerClose + quotes.innerOpen + quotes.innerClose;
    QStringList faults;
    QList<QChar> open;
    for (const QChar c : text) {
        if (c == quotes.outerOpen && open.size() % 2 == 0) {
            open.append(c);
        } else if (c == quotes.innerOpen && open.size() % 2 == 1) {
            open.append(c);
        } else if ((c == quotes.outerClose && !open.isEmpty() && open.last() == quotes.outerOpen) ||
                   (c == quotes.innerClose && !open.isEmpty() && open.last() == quotes.innerOpen)) {
            open.removeLast();
        } else if (own.contains(c)) {
            faults.append(QStringLiteral("“%1” out of its place").arg(c));
        } else if (quoteMarks.contains(c)) {
            faults.append(QStringLiteral("quotation mark “%1” is not this language's").arg(c));
        }
    }
    if (!open.isEmpty())
        faults.append(QStringLiteral("a quote is not closed"));
    return faults;
}

// Japanese: between Japanese and Latin letters or digits, a space everywhere or nowhere; the file's
// more frequent way is the rule.
QMap<QString, QStringList> japaneseSpacing(const QList<Message>& list)
{
    static const QString japanese = QStringLiteral("[\\p{Hiragana}\\p{Katakana}\\p{Han}ー]");
    static const QString latin = QStringLiteral("[A-Za-z0-9]");
    static const QRegularExpression tight("(" + japanese + latin + "|" + latin + japanese + ")");
    static const QRegularExpression spaced("(" + japanese + " " + latin + "|" + latin + " " + japanese + ")");
    QMap<QString, int> tightIn, spacedIn;
    int tightCount = 0, spacedCount = 0;
    for (const Message& message : list) {
        for (const QString& translation : message.translations) {
            const QString text = shownText(translation);
            for (auto it = tight.globalMatch(text); it.hasNext(); it.next(), ++tightCount)
                ++tightIn[message.source];
            for (auto it = spaced.globalMatch(text); it.hasNext(); it.next(), ++spacedCount)
                ++spacedIn[message.source];
        }
    }
    const QMap<QString, int>& minority = tightCount >= spacedCount ? spacedIn : tightIn;
    const QString fault = tightCount >= spacedCount ? QStringLiteral("a space between Japanese and Latin letters, where the rest has none")
                                                    : QStringLiteral("no space between Japanese and Latin letters, where the rest has one");
    QMap<QString, QStringList> faults;
    for (auto it = minority.cbegin(); it != minority.cend(); ++it)
        faults[it.key()].append(fault);
    return faults;
}

// Russian: ё wherever the word has it. Words the file writes with ё somewhere, and these, never
// appear with е instead; "все" and "всё" are two words, so that pair is left alone.
QMap<QString, QStringList> russianYo(const QList<Message>& list)
{
    static const QRegularExpression word(QStringLiteral("[А-Яа-яЁё]+"));
    QSet<QString> withYo{"ещё", "её", "идёт", "ведёт", "займёт", "найдёт", "пройдёт", "начнёт", "щёлкните",
                         "щёлкнуть", "подключён", "удаётся", "объём", "отчёт", "счёт", "чёрный", "зелёный"};
    for (const Message& message : list)
        for (const QString& translation : message.translations)
            for (auto it = word.globalMatch(translation); it.hasNext();) {
                const QString found = it.next().captured().toLower();
                if (found.contains(QChar(0x0451)) && found != QStringLiteral("всё"))
                    withYo.insert(found);
            }
    QHash<QString, QString> withoutYo;  // the word spelt with е, and its spelling with ё
    for (const QString& yo : std::as_const(withYo))
        withoutYo.insert(QString(yo).replace(QChar(0x0451), QChar(0x0435)), yo);
    QMap<QString, QStringList> faults;
    for (const Message& message : list)
        for (const QString& translation : message.translations)
            for (auto it = word.globalMatch(translation); it.hasNext();) {
                const QString found = it.next().captured();
                const auto yo = withoutYo.constFind(found.toLower());
                if (yo != withoutYo.cend())
                    faults[message.source].append(QStringLiteral("“%1” is “%2”").arg(found, *yo));
            }
    return faults;
}

QStringList tsFiles()
{
    return QDir(translationsDir).entryList({"GalvorinInstaller_*.ts"}, QDir::Files, QDir::Name);
}

}  // namespace

class AppTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void everyLanguageIsShipped()
    {
        QStringList shipped = Language::shipped();
        shipped.sort();
        QStringList expected = QStringLiteral(GALVORIN_LANGUAGES).split(' ');
        expected.sort();
        QCOMPARE(shipped, expected);
        QStringList files = tsFiles();
        for (QString& file : files)
            file = file.mid(QStringLiteral("GalvorinInstaller_").size()).chopped(3);
        QCOMPARE(files, expected);
    }

    // The Mac's own panels (the folder chooser) speak the window's language only when the bundle
    // says it has it.
    void macBundleListsEveryLanguage()
    {
        QFile plist(QStringLiteral(GALVORIN_TESTS_DIR "/../Sources/GalvorinInstaller/App/Mac/Info.plist.in"));
        QVERIFY(plist.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(plist.readAll());
        const QRegularExpression array(QStringLiteral("<key>CFBundleLocalizations</key>\\s*<array>(.*?)</array>"),
                                       QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch found = array.match(text);
        QVERIFY(found.hasMatch());
        QStringList listed;
        const QRegularExpression entry(QStringLiteral("<string>([^<]*)</string>"));
        for (auto it = entry.globalMatch(found.captured(1)); it.hasNext();)
            listed.append(it.next().captured(1));
        // Apple's names: a script where Apple names one, a hyphen before a region.
        const QMap<QString, QString> appleName{{"pt_BR", "pt-BR"}, {"zh_CN", "zh-Hans"}};
        QStringList expected{"en"};
        for (const QString& language : Language::shipped())
            expected.append(appleName.value(language, language));
        listed.sort();
        expected.sort();
        QCOMPARE(listed, expected);
    }

    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : tsFiles())
            QTest::newRow(qPrintable(file)) << QDir(translationsDir).filePath(file);
    }

    // Lists every fault, so that after lupdate the texts still to translate are found at once.
    void everyTextIsTranslated()
    {
        QFETCH(QString, file);
        QString language;
        const QList<Message> list = messages(file, language);
        QVERIFY2(list.size() > 100, qPrintable(file));
        QVERIFY(!language.isEmpty());
        QStringList faults;
        for (const Message& message : list) {
            const QString where = message.context + ": \"" + message.source + "\"";
            if (!message.type.isEmpty()) {
                faults.append(message.type + ": " + where);
                continue;
            }
            if (message.translations.isEmpty() ||
                std::any_of(message.translations.cbegin(), message.translations.cend(),
                            [](const QString& text) { return text.trimmed().isEmpty(); })) {
                faults.append("empty: " + where);
                continue;
            }
            for (const QString& translation : message.translations) {
                if (placeholders(translation) != placeholders(message.source))
                    faults.append("placeholders: " + where + " -> \"" + translation + "\"");
                if (addresses(translation) != addresses(message.source))
                    faults.append("address: " + where + " -> \"" + translation + "\"");
                for (const QString& name : keptNames) {
                    if (message.source.contains(name) && !translation.contains(name))
                        faults.append("name " + name + ": " + where + " -> \"" + translation + "\"");
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void typographyFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("rule");
        QTest::newRow("French: no-break spaces") << "fr" << "french spaces";
        QTest::newRow("German: „…‚…‘…“") << "de" << "„“‚‘";
        QTest::newRow("French: « … “…” … »") << "fr" << "«»“”";
        QTest::newRow("Russian: « … „…“ … »") << "ru" << "«»„“";
        QTest::newRow("Japanese: 「…『…』…」") << "ja" << "「」『』";
        QTest::newRow("Chinese: “…‘…’…”") << "zh_CN" << "“”‘’";
        QTest::newRow("Japanese: one spacing beside Latin letters") << "ja" << "japanese spacing";
        QTest::newRow("Russian: ё throughout") << "ru" << "russian yo";
    }

    // Lists every entry that breaks the rule, with what is wrong in it.
    void typographyFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, rule);
        const QList<Message> list = messagesOf(language);
        QVERIFY2(list.size() > 100, qPrintable(language));
        QMap<QString, QStringList> faults;  // source text: what is wrong in its translation
        if (rule == QLatin1String("japanese spacing")) {
            faults = japaneseSpacing(list);
        } else if (rule == QLatin1String("russian yo")) {
            faults = russianYo(list);
        } else {
            for (const Message& message : list)
                for (const QString& translation : message.translations) {
                    const QString text = shownText(translation);
                    const QStringList found = rule == QLatin1String("french spaces")
                        ? frenchSpaces(text)
                        : nestedQuotes(text, Quotes{rule.at(0), rule.at(1), rule.at(2), rule.at(3)});
                    if (!found.isEmpty())
                        faults[message.source] += found;
                }
        }
        QStringList report;
        for (auto it = faults.cbegin(); it != faults.cend(); ++it)
            report.append("\"" + it.key() + "\": " + it.value().join(", "));
        QVERIFY2(report.isEmpty(), qPrintable(QString::number(report.size()) + " entries:\n" + report.join('\n')));
    }

    void bestLanguage_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("expected");  // empty: English

        QTest::newRow("German") << QStringList{"de-DE", "en-US"} << "de";
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("none shipped, then Japanese") << QStringList{"nl-NL", "sv", "ja-JP"} << "ja";
        QTest::newRow("none shipped at all") << QStringList{"nl-NL", "sv"} << "";
        QTest::newRow("nothing preferred") << QStringList{} << "";
        QTest::newRow("Brazil's Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portugal's reads Brazil's") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("Canada's French") << QStringList{"fr-CA"} << "fr";
        QTest::newRow("Simplified Chinese as a Mac names it") << QStringList{"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("Traditional Chinese is not Simplified") << QStringList{"zh-Hant-TW", "en"} << "";
        QTest::newRow("Mexico's Spanish") << QStringList{"es-MX"} << "es";
        QTest::newRow("a Linux language list") << QStringList{"de"} << "de";
    }

    void bestLanguage()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, expected);
        QCOMPARE(Language::bestFor(preferred).value_or(QString()), expected);
    }

    void pseudoTextIsLongerAndKeepsWhatMustStay_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("a label") << "Requirements";
        QTest::newRow("placeholders") << "%1 of %n files, %L2 left";
        QTest::newRow("an address") << "install Homebrew from <a href=\"https://brew.sh\">%1</a>, then open";
        QTest::newRow("a percentage") << "%1%";
    }

    void pseudoTextIsLongerAndKeepsWhatMustStay()
    {
        QFETCH(QString, source);
        const QString pseudo = Language::pseudoText(source);
        // What shows: tags take no room.
        const auto shown = [](QString text) { return text.remove(QRegularExpression("<[^>]*>")); };
        QVERIFY2(shown(pseudo).size() >= shown(source).size() * 1.4, qPrintable(pseudo));
        QCOMPARE(placeholders(pseudo), placeholders(source));
        QCOMPARE(addresses(pseudo), addresses(source));
        QVERIFY2(pseudo != source && pseudo.contains(QRegularExpression("[áéïöü]")) == source.contains(QRegularExpression("[aeiou]")),
                 qPrintable(pseudo));
    }
};

QTEST_GUILESS_MAIN(AppTranslationsTest)
#include "tst_app_translations.moc"
