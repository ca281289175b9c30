// The states every page of the window is shown in, for the pictures and for the tests that walk
// what a reader reaches in each.

#pragma once

#include "FakePlatform.h"

#include "Installer/Installer.h"

#include <QList>
#include <QString>
#include <functional>

class ContentView;

namespace Shots {

struct Shot {
    QString name;
    std::function<void(Installer&, FakePlatform&)> before;  // before the window is made
    std::function<void(Installer&, ContentView&)> after;    // once it is shown
    std::function<void(const QString&)> prepare = {};      // the simulated Mac's files, before the model
};

// Every page in its main states, in the window's language as it is when called.
QList<Shot> shots();
// Waits out the model's own background work.
void settle(Installer& installer);
// Answers for the commands a page may run, so that nothing on this machine is asked to install.
void shimCommands(const QString& folder);

}  // namespace Shots
