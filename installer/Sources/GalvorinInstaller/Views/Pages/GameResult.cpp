#include "Views/Pages/GameResult.h"

#include "Icon/IconView.h"
#include "Views/Controls/ElidedLabel.h"
#include "Views/Controls/Style.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using Style::TextStyle;

namespace {

bool right(const GameReport& game)
{
    return game.found && game.matches;
}

}  // namespace

QString GameResult::headline(const GameReport& game)
{
    if (game.unreadable)
        return tr("You don't have permission to read this copy of the game.");
    if (!game.found)
        return tr("That isn't the Mac version of Galvorin Everline.");
    if (!game.matches)
        return tr("This is a different version of the game.");
    return tr("Found it! This is the right version of the game.");
}

QString GameResult::explanation(const GameReport& game)
{
    if (game.unreadable)
        return tr("The Galvorin3 program is inside it, but your account isn't allowed to read it. In the Finder, "
                  "select Galvorin3.app and choose File > Get Info. At the bottom right, click the lock and enter an "
                  "administrator's name and password. Under Sharing & Permissions, set your privilege to Read & "
                  "Write (or Read only), then choose Apply to Enclosed Items from the menu at the bottom. Then "
                  "choose the game again.");
    if (!game.found)
        return tr("There's no Galvorin3 program inside it. Choose Galvorin3.app, or the folder Steam installed it in.");
    if (!game.matches)
        return tr("The port only works with the Steam version for Mac (by Movra). Copies from other stores, and the "
                  "Windows version, are different builds. If Steam shows an update for the game, let it finish, "
                  "then choose the game again.");
    return {};
}

GameResult::GameResult(const QString& app, const GameReport& game, QWidget* parent) : QWidget(parent)
{
    setObjectName("gameResult");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* icon = new IconView(right(game) ? Icon("checkmark.circle.fill", Tint::green)
                                          : Icon("xmark.circle.fill", Tint::red),
                              Style::pointSize(TextStyle::title2));
    icon->setObjectName("verdictIcon");
    //: The icon beside a copy of the game the port can use, as a screen reader says it.
    const QString usable = tr("Ready");
    //: The icon beside a copy of the game the port can't use, as a screen reader says it.
    const QString unusable = tr("Failed");
    icon->setMeaning(right(game) ? usable : unusable);
    row->addWidget(icon, 0, Qt::AlignTop);

    auto* text = new QVBoxLayout;
    text->setContentsMargins(0, 0, 0, 0);
    text->setSpacing(4);
    QLabel* title = Style::label(headline(game), Style::font(TextStyle::body, QFont::DemiBold));
    title->setObjectName("headline");
    text->addWidget(title);
    auto* path = new ElidedLabel(app, Style::font(TextStyle::caption), Tint::secondary, Qt::ElideMiddle);
    path->setObjectName("gamePath");
    text->addWidget(path);
    if (!right(game)) {
        QLabel* why = Style::label(explanation(game), TextStyle::callout);
        why->setObjectName("explanation");
        text->addWidget(why);
    }
    row->addLayout(text, 1);
}
