#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <optional>

// The language the window speaks: the translation that best fits the user's preferred languages
// (QLocale::uiLanguages(), which follows the Mac's list), with Qt's own translation for Qt's texts,
// or English when none fits. The pseudo-language shows every text 40% longer and with accents, so
// that a layout that cannot take a longer language shows before a real one does.
class Language {
public:
    static inline const QString pseudo = QStringLiteral("pseudo");

    // The languages built into the program, as locale names ("de", "pt_BR"); English is the texts'
    // own and not among them.
    static QStringList shipped();

    // The shipped language that fits `preferred` best (names as QLocale::uiLanguages() gives them,
    // most wanted first); none means English. An English name ends the search: that user reads the
    // texts as they are.
    static std::optional<QString> bestFor(const QStringList& preferred);

    // Makes `name` (a shipped language, or `pseudo`) the window's language in place of the one
    // before: installs its translators into the application and makes its locale the default, so
    // that numbers follow it. False, and nothing changed, for a language that is not shipped.
    static bool use(const QString& name);
    // The texts as they are, and English numbers.
    static void useEnglish();

    // At start: makes the best shipped language for `preferred` the window's language, English
    // when none fits, and answers it in English words for Copy Details (empty for English).
    static QString useTheUsersLanguage(const QStringList& preferred);

    // The window's language in English words, for whoever reads Copy Details: "German (de)".
    static QString describe(const QString& name);

    // A text of the pseudo-language: accents on its letters, 40% longer, placeholders, tags and
    // entities kept.
    static QString pseudoText(const QString& source);
};
