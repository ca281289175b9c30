#include "Views/Pages/GamePage.h"

#include "Checks/GameVerdict.h"

#include "Views/Controls/Coalescer.h"
#include "Views/Controls/Disclosure.h"
#include "Views/Pages/DropZone.h"
#include "Views/Pages/GameResult.h"
#include "Views/Controls/PageTitle.h"
#include "Views/Controls/Spinner.h"
#include "Views/Controls/Style.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

using Style::TextStyle;

GamePage::GamePage(Installer& installer, QWidget* parent)
    : QWidget(parent),
      m_installer(installer),
      m_refresh(new Coalescer([this] { refresh(); }, this)),
      m_dropZone(new DropZone(installer)),
      m_status(new QWidget),
      m_statusLayout(new QVBoxLayout(m_status))
{
    setObjectName("gamePage");
    m_status->setObjectName("gameStatus");
    m_statusLayout->setContentsMargins(0, 0, 0, 0);

    auto* helpText = new QWidget;
    auto* helpLayout = new QVBoxLayout(helpText);
    helpLayout->setContentsMargins(0, 6, 0, 0);
    QLabel* help = Style::label(tr("In Steam, right-click Galvorin Everline in your library, then Manage, then "
                                   "Browse local files. That opens the folder with Galvorin3.app in it. If the "
                                   "game isn't installed yet, install it in Steam on this Mac first."),
                                TextStyle::callout);
    help->setObjectName("steamHelpText");
    helpLayout->addWidget(help);
    m_help = new Disclosure(tr("Where does Steam put it?"), helpText, Style::font(TextStyle::callout));
    m_help->toggle()->setObjectName("steamHelpToggle");

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);
    stack->addWidget(new PageTitle(tr("Where's your game?")));
    stack->addWidget(Style::label(tr("The installer looks in your Steam libraries for Galvorin3.app. If it didn't "
                                     "find it, drag the game in, or the folder it's in."),
                                  TextStyle::body));
    stack->addWidget(m_dropZone);
    stack->addWidget(m_status);
    stack->addWidget(m_help);
    stack->addStretch(1);

    connect(&installer.choices(), &Choices::gameAppChanged, m_refresh, &Coalescer::request);
    for (auto signal : {&SystemChecks::inspectingChanged, &SystemChecks::gameChanged})
        connect(&installer.checks(), signal, m_refresh, &Coalescer::request);
    refresh();
}

void GamePage::refresh()
{
    Status status = Status::none;
    if (m_installer.checks().inspecting())
        status = Status::checking;
    else if (m_installer.choices().gameApp() && m_installer.checks().game())
        status = Status::result;
    if (m_built && status == m_shownStatus && m_installer.choices().gameApp() == m_shownApp &&
        m_installer.checks().game() == m_shownGame)
        return;
    // A new verdict that came while the page was there: on the game the user chose or dropped.
    const bool verdict = m_built && status == Status::result;
    m_built = true;
    m_shownStatus = status;
    m_shownApp = m_installer.choices().gameApp();
    m_shownGame = m_installer.checks().game();

    while (QLayoutItem* item = m_statusLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (status == Status::checking) {
        auto* checking = new QWidget;
        checking->setObjectName("checkingGame");
        auto* row = new QHBoxLayout(checking);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(new Spinner(14), 0, Qt::AlignVCenter);
        row->addWidget(Style::label(tr("Checking the game…"), TextStyle::body, Tint::secondary), 1, Qt::AlignVCenter);
        m_statusLayout->addWidget(checking);
    } else if (status == Status::result) {
        m_statusLayout->addWidget(new GameResult(*m_installer.choices().gameApp(), *m_installer.checks().game()));
    }
    m_status->setVisible(status != Status::none);
    if (verdict) {
        // Said, and the focus on the page (on Choose…, say) goes to it: it is what the user waited for,
        // and the next Tab goes on from it. A focus the window gave elsewhere stays there.
        const GameReport& game = *m_installer.checks().game();
        const QString explanation = GameVerdict::explanation(game);
        m_installer.platform().announce(explanation.isEmpty() ? GameVerdict::headline(game)
                                                              : GameVerdict::headline(game) + QLatin1Char(' ') + explanation);
        auto* headline = m_status->findChild<QWidget*>("headline");
        if (headline && isAncestorOf(QApplication::focusWidget()))
            headline->setFocus(Qt::OtherFocusReason);
    }
}
