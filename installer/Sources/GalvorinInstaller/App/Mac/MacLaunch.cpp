#include "App/Launch.h"

#include "App/Mac/MacPlatform.h"

// The Mac app takes no options: the system may pass arguments of its own, and they are not ours.
std::optional<Launch> Launch::fromArguments(const QStringList&, QString&)
{
    Launch launch;
    launch.platform = std::make_unique<MacPlatform>();
    return launch;
}
