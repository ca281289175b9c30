#pragma once

#include <QString>

// A text the model keeps in English because the log file and Copy Details carry it, marked with
// QT_TRANSLATE_NOOP("Installer", …) so that lupdate finds it and the window and the Terminal can show it
// in the user's language (ModelText::shown).
inline QString englishText(const char* source)
{
    return QString::fromUtf8(source);
}
