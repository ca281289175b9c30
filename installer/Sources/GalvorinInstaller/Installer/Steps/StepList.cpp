#include "Installer/Steps/StepList.h"

#include "Installer/Steps/app/AppStep.h"
#include "Installer/Steps/code/CodeStep.h"
#include "Installer/Steps/compile/CompileStep.h"
#include "Installer/Steps/config/ConfigStep.h"
#include "Installer/Steps/copy/CopyStep.h"
#include "Installer/Steps/ffmpeg/FfmpegStep.h"
#include "Installer/Steps/python/PythonStep.h"
#include "Installer/Steps/convert/ConvertStep.h"

#include <QFile>
#include <QMetaEnum>
#include <tuple>

namespace {

// The steps of an install, in the order they run. Their shares of the progress make the whole.
template <class... Steps>
struct StepsInOrder {
    static_assert((Steps::facts.weight + ...) == 100, "the weights of the steps must add up to 100");
    static_assert(((Steps::facts.weight > 0) && ...), "every step has a share of the progress");
    static_assert(((Steps::facts.generalFailure != nullptr) && ...),
                  "every step has a failure sentence of its own, one whole sentence each language can translate");

    static const QList<const InstallStep*>& list()
    {
        static const std::tuple<Steps...> steps;
        static const QList<const InstallStep*> list =
            std::apply([](const auto&... each) { return QList<const InstallStep*>{&each...}; }, steps);
        return list;
    }
};

using Install = StepsInOrder<CodeStep, PythonStep, FfmpegStep, ConfigStep, ConvertStep, CompileStep, AppStep, CopyStep>;

}  // namespace

const QList<const InstallStep*>& installSteps()
{
    return Install::list();
}

const InstallStep& installStep(Step::Kind kind)
{
    for (const InstallStep* step : installSteps()) {
        if (step->kind() == kind)
            return *step;
    }
    qFatal("a kind of step that is not in the list");
}

QString stepName(Step::Kind kind)
{
    return QString::fromLatin1(QMetaEnum::fromType<Step::Kind>().valueToKey(int(kind)));
}

QString StepScript::text() const
{
    QFile script(":/steps/" + file);
    if (!script.open(QIODevice::ReadOnly))
        qFatal("a step script that is not compiled in: %s", qPrintable(file));
    return QString::fromUtf8(script.readAll());
}
