#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// What bash runs for a step: one of the step's script files, byte for byte, with the step's values as
// its arguments and environment variables; nothing is spliced into its text.
struct StepScript {
    QString file;           // in the steps' resources: "code/code.sh"
    QStringList arguments;  // "$1", "$2", …
    QList<std::pair<QString, QString>> environment;

    // The file's text, as compiled in.
    QString text() const;
    bool operator==(const StepScript&) const = default;
};
