#include "Installer/Choices.h"
#include "Installer/InstallLog.h"
#include "Installer/InstallRun.h"
#include "Installer/RunLock.h"

#include <QMetaObject>

void InstallRun::sh(const StepScript& script, const std::optional<QString>& folder, int step, ParseCallback parse,
                    Completion done)
{
    // A Stop that came while the step did something else (a check, a script it had run): the step's
    // own continuation is not asked, since it might start more or name another failure.
    if (m_stopping) {
        Completion end = m_stepEnd ? m_stepEnd : done;
        QMetaObject::invokeMethod(this, [end = std::move(end)] { end(false); }, Qt::QueuedConnection);
        return;
    }
    emit scriptStarting(script, folder.value_or(m_choices.codeDir()));
    // $0 is the script's own name, as when it is run by hand.
    runScript(script.text(), QStringList{script.file.section('/', -1)} + script.arguments, script.environment,
              folder, step, std::move(parse), std::move(done));
}

void InstallRun::runScript(const QString& script, const QStringList& arguments,
                           const QList<std::pair<QString, QString>>& environment,
                           const std::optional<QString>& folder, int step, ParseCallback parse, Completion done)
{
    m_job = std::make_shared<Job>();
    const QString workingFolder = folder.value_or(m_choices.codeDir());
    // The job copies its line handler into every batch it posts; one shared callback keeps the
    // callback's own state (a counter, the download subject) across batches.
    auto parser = parse ? std::make_shared<ParseCallback>(std::move(parse)) : nullptr;
    // Whether the last line handed over was a piece of a long line that goes on.
    auto midLine = std::make_shared<bool>(false);
    m_job->run(
        script, arguments, environment, workingFolder, this,
        [this, step, parser, midLine](const QList<OutputLine>& lines) {
            // One write of the log file and one change of the step a batch, not one a line.
            const bool parsing = parser && step >= 0 && step < m_steps.size();
            m_log.beginBatch();
            for (const OutputLine& line : lines) {
                m_log.append(line.text, line.progress, line.continues);
                // A line too long to come whole is not the parser's.
                if (parsing && !line.continues && !*midLine)
                    (*parser)(line.text, m_steps[step]);
                *midLine = line.continues;
            }
            m_log.endBatch();
            if (parsing)
                updateStep(step, [](Step&) {});
        },
        // The job hands over its end after its last line, so the log and the step are complete here.
        [this, done](int status) {
            if (m_runLock)
                m_runLock->nameJob(std::nullopt);
            if (status != 0)
                m_log.append(QStringLiteral("(exit status %1)").arg(status));
            done(status == 0);
        });
    // The job's bash leads its process group: named in the lock's file, it is what the next run
    // ends should this installer be killed while the script goes on.
    if (m_runLock && m_job->processId() > 0)
        m_runLock->nameJob(RunLock::Leftover{m_job->processId(), m_job->mark()});
}
