#include "Views/Pages/RemovalSheet.h"

#include "Views/Controls/BulletLine.h"
#include "Views/Controls/Button.h"
#include "Views/Controls/Coalescer.h"
#include "Views/Controls/Style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using Style::TextStyle;
using Removing = InstalledGame::Removing;

RemovalSheet::RemovalSheet(Installer& installer, QWidget* window)
    : QDialog(window, Qt::Sheet),
      m_installer(installer),
      m_refresh(new Coalescer([this] { refresh(); }, this)),
      m_waiting(Style::label(tr("Looking at what goes to the Trash…"), TextStyle::body, Tint::secondary)),
      m_list(new QVBoxLayout),
      //: The sheet's button that closes it and moves nothing.
      m_cancel(new Button(tr("Cancel"), Button::Look::plain, Button::Size::regular)),
      //: The sheet's button that moves the listed items to the Trash; the Finder's own command name.
      m_move(new Button(tr("Move to Trash"), Button::Look::plain, Button::Size::regular))
{
    setObjectName("removalSheet");
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Remove Galvorin Everline"));
    m_waiting->setObjectName("removalWaiting");
    m_cancel->setObjectName("cancelButton");
    m_move->setObjectName("moveToTrashButton");
    // Return keeps everything: the one that moves things must be clicked.
    m_cancel->setDefault(true);
    m_move->setAutoDefault(false);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(12);
    auto* title = Style::label(tr("Move Galvorin Everline to the Trash?"), Style::font(TextStyle::headline));
    title->setObjectName("removalTitle");
    stack->addWidget(title);
    stack->addWidget(m_waiting);
    m_list->setSpacing(6);
    stack->addLayout(m_list);
    stack->addWidget(Style::label(tr("Your copy of the game in Steam isn't touched. The Trash keeps what goes "
                                     "there until you empty it."),
                                  TextStyle::callout, Tint::secondary));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_move);
    stack->addLayout(buttons);
    setMinimumWidth(440);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_move, &QPushButton::clicked, this, [this] {
        m_installer.removeGame();
        accept();
    });
    connect(this, &QDialog::rejected, &installer, &Installer::cancelRemoval);
    connect(&installer.installedGame(), &InstalledGame::removalChanged, m_refresh, &Coalescer::request);
    refresh();
}

void RemovalSheet::refresh()
{
    const InstalledGame& game = m_installer.installedGame();
    const bool planned = game.removing() == Removing::planned;
    m_waiting->setVisible(game.removing() == Removing::planning);
    if (planned && !m_listed) {
        m_listed = true;
        for (const Removal::Item& item : game.removalPlan()) {
            auto* line = new BulletLine(QStringLiteral("• ") + InstalledGame::itemLine(item), TextStyle::body);
            line->setObjectName(item.kept == Removal::Kept::no ? "goesToTrash" : "stays");
            m_list->addWidget(line);
        }
    }
    m_move->setEnabled(planned && game.removalMovesAnything());
}
