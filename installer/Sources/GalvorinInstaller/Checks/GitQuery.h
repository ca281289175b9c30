#pragma once

#include "Checks/CheckLimits.h"
#include "Shell/Command.h"

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

// Runs git commands in one repository's folder, all of them within one deadline, each bounded in its
// output, none able to ask anyone for anything: no terminal prompt, no password program, no
// credential helper (a keychain's dialog would wait for a click nobody gives).
class GitQuery {
public:
    GitQuery(const QString& folder, const CheckLimits& limits, qsizetype bound = Command::defaultBound);

    // As Command::run answers: -1 when it could not start, ran out of the time left, was asked to
    // stop or flooded its bound.
    CommandResult run(const QStringList& arguments) const;
    bool stopped() const { return m_stop.stopRequested(); }

private:
    QString m_folder;
    Cancellation::Token m_stop;
    QDeadlineTimer m_deadline;
    qsizetype m_bound;
};

// The last non-empty line of a command's output, for a log's one line.
QString lastLine(const QString& output);
