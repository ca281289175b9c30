#pragma once

#include "Checks/CheckLimits.h"

#include <QList>
#include <QString>
#include <optional>

// What removing the game would move to the Trash: the app the install made and the code folder with
// its build, unless the folder holds work of the user's own or is not the port's.
namespace Removal {

enum class Kind { app, codeFolder };

enum class Kept {
    no,                   // it goes to the Trash
    notThePortsCheckout,  // not a checkout of the port, or a link to one
    ownChanges,           // a tracked file changed or added, a file git does not ignore, a stash
    ownCommits,           // commits on no branch of any remote
    couldNotLook,         // git could not say (no repository of its own, git failed, out of time)
    holdsTheInstaller,    // the installer runs from inside it
};

struct Item {
    Kind kind = Kind::app;
    QString path;
    // What it takes on the disk: the whole tree's allocated blocks, links not followed, a hard-linked
    // file once. None for an item that is kept.
    std::optional<qint64> bytes;
    Kept kept = Kept::no;
    QString detail;  // one short line in English, for the log: why it is kept, or empty
};

// The app at `appPath` (listed only when it is there and is the bundle the install makes), then the
// code folder (listed when it is there). An app inside a code folder that goes is not listed apart:
// it goes with the folder. Empty when `limits.stop` was requested. Runs git and walks the folders'
// trees, so call it off the GUI thread; the time limit bounds the git commands, not the walk.
QList<Item> plan(const QString& appPath, const QString& codeDir, const QString& portURL, const CheckLimits& limits);

// Whether `path` is an app bundle the install made: named as the port's bundling names it, a
// folder (not a link) with Contents/Info.plist and Contents/MacOS.
bool isInstalledApp(const QString& path);

// The allocated size of everything at `path`, links not followed, each hard-linked file once; a
// folder that cannot be read counts as itself alone. None when the path is not there or `stop` was
// requested during the walk.
std::optional<qint64> allocatedSize(const QString& path, const Cancellation::Token& stop = {});

}  // namespace Removal
