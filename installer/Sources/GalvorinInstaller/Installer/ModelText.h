#pragma once

#include <QString>

// The model keeps the texts that reach the log file and Copy Details (the failure, the step titles,
// the code folder's problem) in English; the window and the Terminal show them in the user's language.
namespace ModelText {

// `english` translated when it is one of the model's known texts, as it is otherwise; line by line, so
// that a sentence followed by the path it names is shown translated with the path as it is.
QString shown(const QString& english);

}  // namespace ModelText
