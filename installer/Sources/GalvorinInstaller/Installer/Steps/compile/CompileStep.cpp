#include "Installer/Steps/compile/CompileStep.h"

#include "Checks/FileLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

StepScript CompileStep::script(int processors)
{
    return {QStringLiteral("compile/compile.sh"), {QString::number(processors)}, {}};
}

namespace {

struct Sources {
    int count = 0;          // the generated C files
    QSet<QString> toBuild;  // those whose object is missing or older
};

Sources generatedSources(const QString& codeDir)
{
    const QString sources = FileLocation::appending(codeDir, "gen2");
    const QString objects = FileLocation::appending(codeDir, {"build", "gen2"});
    const QStringList names =
        QDir(sources).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    Sources result;
    for (const QString& name : names) {
        if (!name.endsWith(QLatin1String(".c")))
            continue;
        const std::optional<QDateTime> source = FileLocation::mtime(sources + '/' + name);
        if (!source)
            continue;
        ++result.count;
        const std::optional<QDateTime> object = FileLocation::mtime(objects + '/' + name.chopped(2) + ".o");
        if (!object || *object < *source)
            result.toBuild.insert(name);
    }
    return result;
}

// The file a compiler line compiles: "u012.c" of "cc -O0 -c gen2/u012.c -o build/gen2/u012.o".
QString compiledFile(const QString& line, qsizetype at)
{
    const qsizetype from = at + int(sizeof " -c gen2/") - 1;
    qsizetype to = from;
    while (to < line.size() && !line[to].isSpace())
        ++to;
    return line.mid(from, to - from);
}

// In the plural form the total takes in the window's language; plain digits, as in English.
QString filesNote(int compiled, int total)
{
    return QCoreApplication::translate("Installer", "%1 of %n files", nullptr, total).arg(compiled);
}

}  // namespace

int CompileStep::objectsToBuild(const QString& codeDir)
{
    return int(generatedSources(codeDir).toBuild.size());
}

namespace StepParsers {

CompileProgress::CompileProgress(int total, int done, std::shared_ptr<QSet<QString>> counted)
    : m_total(total), m_compiled(done), m_counted(std::move(counted))
{
}

void CompileProgress::operator()(const QString& line, Step& step)
{
    if (m_total < 1)
        return;
    const qsizetype at = line.indexOf(QLatin1String(" -c gen2/"));
    if (at < 0)
        return;
    // A file counted by an earlier attempt, whose compile a Stop cut short, is compiled again now:
    // it counts once.
    if (m_counted) {
        const QString file = compiledFile(line, at);
        if (m_counted->contains(file))
            return;
        m_counted->insert(file);
    }
    ++m_compiled;
    step.progress = std::min(1.0, double(m_compiled) / m_total);
    step.note = filesNote(std::min(m_compiled, m_total), m_total);
}

}  // namespace StepParsers

void CompileStep::perform(const StepContext& context, StepContext::Completion done) const
{
    const Sources sources = generatedSources(context.codeDir());
    const int processors = context.platform().activeProcessorCount();
    // The count goes on from where it was: objects already up to date are done, and so are the
    // files that an earlier attempt counted and a Stop cut short, at most one per make job. More
    // than that missing means the build was lost meanwhile, and the count starts again.
    const std::shared_ptr<QSet<QString>> countedEarlier = context.ownState<QSet<QString>>();
    QSet<QString>& counted = *countedEarlier;
    counted.intersect(sources.toBuild);
    if (counted.size() > processors)
        counted.clear();
    const int compiled = sources.count - int(sources.toBuild.size()) + int(counted.size());
    const int total = sources.toBuild.isEmpty() ? 0 : sources.count;
    if (total > 0) {
        context.updateStep([compiled, total](Step& step) {
            step.progress = double(compiled) / total;
            if (compiled > 0)
                step.note = filesNote(compiled, total);
        });
    }
    context.sh(script(processors), std::nullopt, StepParsers::CompileProgress(total, compiled, countedEarlier),
               std::move(done));
}
