#include "Installer/StepWork.h"

// Scaffolding until the step work lands.
namespace StepWork {
void compile(Installer& installer, int, Installer::Completion done) { installer.setFailure(QStringLiteral("not built yet")); done(false); }
}
int Installer::objectsToBuild() const { return 0; }
namespace StepWork {
}
