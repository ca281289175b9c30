#pragma once

#include "Installer/InstallLog.h"

// What the tests read inside the log, which the program itself never asks.
struct InstallLogProbe {
    static bool fileIsOpen(const InstallLog& log) { return log.m_file != nullptr; }
    static bool lastWasProgress(const InstallLog& log) { return log.m_lastWasProgress; }
};
