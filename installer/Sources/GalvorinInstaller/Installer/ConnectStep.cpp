#include "Installer/StepWork.h"

// Scaffolding until the step work lands.
namespace StepWork {
void connectGame(Installer& installer, int, Installer::Completion done) { installer.setFailure(QStringLiteral("not built yet")); done(false); }
}
