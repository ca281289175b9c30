#include "App/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <cmath>
#include <vector>

namespace {

const QString ours = QStringLiteral(":/i18n/GalvorinInstaller_%1.qm");
const QString qtsOwn = QStringLiteral(":/i18n/qt/qtbase_%1.qm");

class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        if (!sourceText || !*sourceText)
            return {};
        return Language::pseudoText(QString::fromUtf8(sourceText));
    }
};

QChar accented(QChar c)
{
    static const QString plain = QStringLiteral("aeiouycnAEIOUYCN");
    static const QString marked = QStringLiteral("áéïöüÿçñÅÉÏÖÜŸÇÑ");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : marked[at];
}

// The window's language's translators; the application holds them by pointer.
std::vector<std::unique_ptr<QTranslator>>& installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void install(std::unique_ptr<QTranslator> translator)
{
    QCoreApplication::installTranslator(translator.get());
    installed().push_back(std::move(translator));
}

}  // namespace

QStringList Language::shipped()
{
    QStringList names;
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({"GalvorinInstaller_*.qm"}, QDir::Files);
    for (const QString& file : files)
        names.append(file.mid(QStringLiteral("GalvorinInstaller_").size()).chopped(3));
    return names;
}

std::optional<QString> Language::bestFor(const QStringList& preferred)
{
    const QStringList available = shipped();
    for (const QString& name : preferred) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::English || wanted.language() == QLocale::C)
            return std::nullopt;
        // The same language and script, the same country first: pt-PT reads pt_BR, zh-Hant
        // does not read zh_CN.
        std::optional<QString> sameLanguage;
        for (const QString& candidate : available) {
            const QLocale shippedLocale(candidate);
            if (shippedLocale.language() != wanted.language() || shippedLocale.script() != wanted.script())
                continue;
            if (shippedLocale.territory() == wanted.territory() || !candidate.contains('_'))
                return candidate;
            sameLanguage = sameLanguage.value_or(candidate);
        }
        if (sameLanguage)
            return sameLanguage;
    }
    return std::nullopt;
}

void Language::useEnglish()
{
    for (const std::unique_ptr<QTranslator>& translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

bool Language::use(const QString& name)
{
    if (name == pseudo) {
        useEnglish();
        install(std::make_unique<PseudoTranslator>());
        return true;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(ours.arg(name)))
        return false;
    useEnglish();
    install(std::move(translator));
    // Qt's own texts (the buttons of its dialogs, the menus of a text field): the copy built in,
    // else the Qt this runs with.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(qtsOwn.arg(name)) ||
        qt->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(std::move(qt));
    QLocale::setDefault(QLocale(name));
    return true;
}

QString Language::useTheUsersLanguage(const QStringList& preferred)
{
    const std::optional<QString> language = bestFor(preferred);
    if (language && use(*language))
        return describe(*language);
    useEnglish();
    return {};
}

QString Language::describe(const QString& name)
{
    if (name == pseudo)
        return QStringLiteral("pseudo-language (pseudo)");
    const QLocale locale(name);
    QString words = QLocale::languageToString(locale.language());
    if (name.contains('_'))
        words += " " + QLocale::territoryToString(locale.territory());
    return QStringLiteral("%1 (%2)").arg(words, name);
}

QString Language::pseudoText(const QString& source)
{
    QString result;
    result.reserve(source.size() * 2);
    qsizetype letters = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        // Kept whole: placeholders (%1, %L2, %n), tags and links (<a href="…">), entities (&amp;).
        if (c == '%' && i + 1 < source.size()) {
            qsizetype end = i + 1;
            if (source[end] == 'L' && end + 1 < source.size() && source[end + 1].isDigit())
                ++end;
            if (source[end] == 'n' || source[end].isDigit()) {
                while (end + 1 < source.size() && source[end].isDigit() && source[end + 1].isDigit())
                    ++end;
                result += source.mid(i, end - i + 1);
                i = end;
                continue;
            }
        }
        if (c == '<' || c == '&') {
            const qsizetype end = source.indexOf(c == '<' ? '>' : ';', i);
            if (end > i) {
                result += source.mid(i, end - i + 1);
                i = end;
                continue;
            }
        }
        result += accented(c);
        ++letters;
    }
    // The padding in short words, as a longer language's text would break: a long run of one
    // word is no test of a layout.
    int padding = int(std::ceil(letters * 0.4));
    QString tail;
    while (padding > 0) {
        const int word = std::min(padding, 6);
        tail += ' ' + QString(word, '~');
        padding -= word;
    }
    return "[" + result + tail + "]";
}
