#include "Views/Pages/GameResult.h"

#include "Checks/GameVerdict.h"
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
    QLabel* title = Style::label(GameVerdict::headline(game), Style::font(TextStyle::body, QFont::DemiBold));
    title->setObjectName("headline");
    text->addWidget(title);
    auto* path = new ElidedLabel(app, Style::font(TextStyle::caption), Tint::secondary, Qt::ElideMiddle);
    path->setObjectName("gamePath");
    text->addWidget(path);
    if (!right(game)) {
        QLabel* why = Style::label(GameVerdict::explanation(game), TextStyle::callout);
        why->setObjectName("explanation");
        text->addWidget(why);
    }
    row->addLayout(text, 1);
}
