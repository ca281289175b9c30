#include "Checks/FileLocation.h"
#include "Installer/StepParsers.h"
#include "Installer/StepScripts.h"
#include "Installer/StepWork.h"

#include <QDir>

namespace StepScripts {

QString compile(int processors)
{
    return "PATH=\"$PWD/.venv/bin:$PATH\" make -j" + QString::number(processors) + " app";
}

}  // namespace StepScripts

int Installer::objectsToBuild() const
{
    const QString sources = FileLocation::appending(m_codeDir, "gen2");
    const QString objects = FileLocation::appending(m_codeDir, {"build", "gen2"});
    const QStringList names =
        QDir(sources).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int count = 0;
    for (const QString& name : names) {
        if (!name.endsWith(QLatin1String(".c")))
            continue;
        const std::optional<QDateTime> source = FileLocation::mtime(sources + '/' + name);
        if (!source)
            continue;
        const std::optional<QDateTime> object = FileLocation::mtime(objects + '/' + name.chopped(2) + ".o");
        if (!object || *object < *source)
            ++count;
    }
    return count;
}

namespace StepParsers {

void CompileProgress::operator()(const QString& line, Step& step)
{
    if (m_total < 1 || !line.contains(QLatin1String(" -c gen2/")))
        return;
    ++m_compiled;
    step.progress = std::min(1.0, double(m_compiled) / m_total);
    step.note = Installer::tr("%1 of %2 files").arg(std::min(m_compiled, m_total)).arg(m_total);
}

}  // namespace StepParsers

namespace StepWork {

void compile(Installer& installer, int index, Installer::Completion done)
{
    const int total = installer.objectsToBuild();
    if (total > 0)
        installer.updateStep(index, [](Step& step) { step.progress = 0.0; });
    installer.sh(StepScripts::compile(installer.platform().activeProcessorCount()), std::nullopt, index,
                 StepParsers::CompileProgress(total), std::move(done));
}

}  // namespace StepWork
