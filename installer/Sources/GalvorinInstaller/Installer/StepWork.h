#pragma once

#include "Installer/Installer.h"

// The work of each kind of step. Each composes its script whole, runs it through Installer::sh
// and calls `done` with whether the step succeeded or had nothing to do.
namespace StepWork {

void download(Installer& installer, int index, Installer::Completion done);
void buildTools(Installer& installer, int index, Installer::Completion done);
void ffmpeg(Installer& installer, int index, Installer::Completion done);
void connectGame(Installer& installer, int index, Installer::Completion done);
void convert(Installer& installer, int index, Installer::Completion done);
void compile(Installer& installer, int index, Installer::Completion done);
void bundleApp(Installer& installer, int index, Installer::Completion done);
void copyApp(Installer& installer, int index, Installer::Completion done);

}  // namespace StepWork
