#pragma once

#include "App/Launch.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The installer from the Terminal: `GalvorinInstaller --install` and `--check`, with no window and
// no display. It links the model and Qt Core alone.
namespace Terminal {

// The window's own way of making the platform from its command line (Launch::fromArguments).
using MakeLaunch = std::function<std::optional<Launch>(const QStringList& arguments, QString& error)>;

// Within a QCoreApplication: runs the command line and answers the program's exit status.
int run(const QStringList& arguments, const MakeLaunch& makeLaunch);

}  // namespace Terminal
