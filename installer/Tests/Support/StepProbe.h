#pragma once

#include "Installer/Installer.h"
#include "Installer/Steps/compile/CompileStep.h"
#include "Installer/Steps/convert/ConvertStep.h"

#include <QSet>

// The steps' own facts about the model's code folder and game, as the tests ask them.
namespace StepProbe {

inline QString stampPath(const Installer& installer)
{
    return ConvertStep::stampPath(installer.choices().codeDir());
}

inline QString stampContents(const Installer& installer)
{
    return ConvertStep::stampContents(installer.choices().gameApp(), installer.settings().gameDigest);
}

inline bool conversionIsCurrent(const Installer& installer)
{
    return ConvertStep::isCurrent(installer.choices().codeDir(), stampContents(installer));
}

inline int objectsToBuild(const Installer& installer)
{
    return CompileStep::objectsToBuild(installer.choices().codeDir());
}

// The files the compile step at `index` of the list counted in earlier attempts of this list.
inline std::shared_ptr<QSet<QString>> compileCounted(Installer& installer, int index)
{
    return StepContext(installer, index).ownState<QSet<QString>>();
}

}  // namespace StepProbe
