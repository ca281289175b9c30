#include "Checks/GitQuery.h"

GitQuery::GitQuery(const QString& folder, const CheckLimits& limits, qsizetype bound)
    : m_folder(folder), m_stop(limits.stop), m_deadline(limits.time), m_bound(bound)
{
}

CommandResult GitQuery::run(const QStringList& arguments) const
{
    if (m_deadline.hasExpired())
        return {-1, QStringLiteral("out of time")};
    Command::Options options;
    options.limit = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline.remainingTimeAsDuration());
    options.stop = m_stop;
    options.bound = m_bound;
    options.folder = m_folder;
    // The environment already has GIT_TERMINAL_PROMPT=0 and no GIT_ASKPASS; the user's own config
    // could still name a password program or a credential helper, which an empty value turns off.
    // Optional locks off: reading must never write the index under a git the user runs.
    const QStringList git{"git", "--no-optional-locks", "-c", "core.askPass=", "-c", "credential.helper="};
    return Command::run(git + arguments, options);
}

QString lastLine(const QString& output)
{
    const QStringList lines = output.split('\n', Qt::SkipEmptyParts);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->trimmed().isEmpty())
            return line->trimmed();
    }
    return {};
}
