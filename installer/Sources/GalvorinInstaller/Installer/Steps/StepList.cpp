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

const QList<const InstallStep*>& installSteps()
{
    static const CodeStep code;
    static const PythonStep python;
    static const FfmpegStep ffmpeg;
    static const ConfigStep config;
    static const ConvertStep convert;
    static const CompileStep compile;
    static const AppStep app;
    static const CopyStep copy;
    static const QList<const InstallStep*> list{&code, &python, &ffmpeg, &config, &convert, &compile, &app, &copy};
    return list;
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
