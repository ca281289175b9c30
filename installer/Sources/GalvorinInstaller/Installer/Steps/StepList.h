#pragma once

#include "Installer/Step.h"
#include "Installer/Steps/InstallStep.h"

#include <QList>
#include <QString>

// Every kind of step, in the order an install runs them.
const QList<const InstallStep*>& installSteps();

// The step of that kind.
const InstallStep& installStep(Step::Kind kind);

// The kind's name, as its folder and its script are named: "code", "convert".
QString stepName(Step::Kind kind);
