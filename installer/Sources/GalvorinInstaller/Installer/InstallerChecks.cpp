#include "Installer/Installer.h"

#include "Checks/CodeFolder.h"

// Scaffolding until the checks land.
void Installer::checkRequirements() {}
bool Installer::canInstallFFmpeg() const { return false; }
void Installer::inspectGame() {}
void Installer::chooseGame() {}
std::optional<QString> Installer::codeDirProblem() const { return codeFolderProblem(m_codeDir); }
void Installer::chooseCodeFolder() {}
void Installer::restoreChoices() {}
