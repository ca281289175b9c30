#pragma once

#include "Platform/Platform.h"

#include <QProcessEnvironment>
#include <QString>

// The user's Trash on a machine that is not a Mac, as the freedesktop.org rules lay it out:
// DATA/Trash/files holds the items, DATA/Trash/info one .trashinfo file each. Only the home Trash
// is used, whatever volume the item is on, so that nothing is written outside the data folder; an
// item on another volume is copied there and then removed. Every failure answers at once.
namespace DesktopTrash {

// $XDG_DATA_HOME when it is an absolute path, else HOME/.local/share; empty without a home.
QString dataFolder(const QProcessEnvironment& environment);

// Moves `path` into the Trash of `dataFolder`, making the folders it needs.
TrashResult move(const QString& path, const QString& dataFolder);

}  // namespace DesktopTrash
