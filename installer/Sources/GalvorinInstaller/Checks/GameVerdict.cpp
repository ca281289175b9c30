#include "Checks/GameVerdict.h"

#include <QCoreApplication>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GameVerdict)
};

}  // namespace

QString GameVerdict::headline(const GameReport& game)
{
    if (game.unreadable)
        return Texts::tr("You don't have permission to read this copy of the game.");
    if (!game.found)
        return Texts::tr("That isn't the Mac version of Galvorin Everline.");
    if (!game.matches)
        return Texts::tr("This is a different version of the game.");
    return Texts::tr("Found it! This is the right version of the game.");
}

QString GameVerdict::explanation(const GameReport& game)
{
    if (game.unreadable)
        return Texts::tr("The Galvorin3 program is inside it, but your account isn't allowed to read it. In the Finder, "
                         "select Galvorin3.app and choose File > Get Info. At the bottom right, click the lock and enter an "
                         "administrator's name and password. Under Sharing & Permissions, set your privilege to Read & "
                         "Write (or Read only), then choose Apply to Enclosed Items from the menu at the bottom. Then "
                         "choose the game again.");
    if (!game.found)
        return Texts::tr("There's no Galvorin3 program inside it. Choose Galvorin3.app, or the folder Steam installed it in.");
    if (!game.matches)
        return Texts::tr("The port only works with the Steam version for Mac (by Movra). Copies from other stores, and the "
                         "Windows version, are different builds. If Steam shows an update for the game, let it finish, "
                         "then choose the game again.");
    return {};
}
