#include "Installer/StepWork.h"

// Scaffolding until the step work lands.
namespace StepWork {
void bundleApp(Installer& installer, int, Installer::Completion done) { installer.setFailure(QStringLiteral("not built yet")); done(false); }
void copyApp(Installer& installer, int, Installer::Completion done) { installer.setFailure(QStringLiteral("not built yet")); done(false); }
}
