#include "Installer/StepWork.h"

// Scaffolding until the step work lands.
namespace StepWork {
void convert(Installer& installer, int, Installer::Completion done) { installer.setFailure(QStringLiteral("not built yet")); done(false); }
}
bool Installer::hasTranslation() const { return false; }
bool Installer::translationIsCurrent() const { return false; }
QString Installer::stampContents() const { return {}; }
QString Installer::stampPath() const { return {}; }
namespace StepWork {
}
