#pragma once

#include "Checks/GameReport.h"

#include <QString>

// What the verdict on a copy of the game tells its user, in the user's language: the window's Game
// page and the Terminal say the same.
namespace GameVerdict {

QString headline(const GameReport& game);
QString explanation(const GameReport& game);  // empty for the right copy

}  // namespace GameVerdict
