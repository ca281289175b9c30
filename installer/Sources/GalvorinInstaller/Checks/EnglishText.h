#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// A text the model keeps in English because the log file and Copy Details carry it, marked with
// QT_TRANSLATE_NOOP("Installer", …) so that lupdate finds it and the window can show it in the
// user's language (ModelText::shown).
inline QString englishText(const char* source)
{
    return QString::fromUtf8(source);
}

// Such a text in the user's language, for the window and the Terminal alike: translated when it is
// one of the model's known texts, as it is otherwise; line by line, so that a sentence followed by
// the path it names is shown translated with the path as it is.
inline QString shownEnglishText(const QString& english)
{
    if (english.isEmpty())
        return english;
    QStringList lines = english.split('\n');
    for (QString& line : lines)
        line = QCoreApplication::translate("Installer", line.toUtf8().constData());
    return lines.join('\n');
}
