#include "Checks/GameReport.h"

// Scaffolding until the game verification lands; remove this file when it does.
QString GameReport::gameApp(const QString& location)
{
    return location;
}
