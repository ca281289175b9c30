#include "Views/Pages/InstalledBox.h"

#include "Checks/FileLocation.h"
#include "Views/Controls/Button.h"
#include "Views/Controls/Coalescer.h"
#include "Views/Controls/Style.h"
#include "Views/Pages/RemovalSheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using Style::TextStyle;
using Removing = InstalledGame::Removing;
using Update = InstalledGame::Update;

InstalledBox::InstalledBox(Installer& installer, QWidget* parent)
    : QWidget(parent),
      m_installer(installer),
      m_refresh(new Coalescer([this] { refresh(); }, this)),
      //: A heading on the Welcome page of a user who installed the game before.
      m_title(Style::label(tr("Galvorin Everline is installed"), Style::font(TextStyle::body, QFont::DemiBold))),
      m_where(Style::label({}, TextStyle::body)),
      m_update(Style::label({}, TextStyle::callout, Tint::secondary)),
      m_removal(Style::label({}, TextStyle::callout)),
      //: A button: asks the port's maintainers whether there is a newer version; as macOS apps name it.
      m_check(new Button(tr("Check for Updates"), Button::Look::plain, Button::Size::regular)),
      //: A button that opens a sheet listing what would go to the Trash, to be confirmed there.
      m_remove(new Button(tr("Remove…"), Button::Look::plain, Button::Size::regular))
{
    setObjectName("installedBox");
    m_where->setObjectName("installedWhere");
    m_update->setObjectName("updateAnswer");
    m_removal->setObjectName("removalAnswer");
    m_check->setObjectName("checkForUpdatesButton");
    m_remove->setObjectName("removeButton");

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    stack->addWidget(m_title);
    stack->addWidget(m_where);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->setSpacing(12);
    buttons->addWidget(m_check);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    stack->addLayout(buttons);
    stack->addWidget(m_update);
    stack->addWidget(m_removal);

    connect(m_check, &QPushButton::clicked, &installer, &Installer::checkForUpdates);
    connect(m_remove, &QPushButton::clicked, this, &InstalledBox::openRemovalSheet);
    const InstalledGame& game = installer.installedGame();
    for (auto signal : {&InstalledGame::installedChanged, &InstalledGame::updateChanged, &InstalledGame::removalChanged})
        connect(&game, signal, m_refresh, &Coalescer::request);
    m_updateSaid = game.update();
    m_removalSaid = game.removing();
    refresh();
}

void InstalledBox::refresh()
{
    const InstalledGame& game = m_installer.installedGame();
    if (game.app()) {
        const QString folder = FileLocation::removingLastComponent(*game.app());
        m_where->setText(folder.endsWith(QLatin1String("/Applications"))
                             ? tr("It's in your Applications folder. Click Continue to update it and build it again.")
                             : tr("It's in %1. Click Continue to update it and build it again.").arg(folder));
    }
    m_title->setVisible(game.installed());
    m_where->setVisible(game.installed());
    m_check->setVisible(game.installed());
    m_remove->setVisible(game.installed());
    m_check->setEnabled(game.update() != Update::checking);
    m_remove->setEnabled(game.removing() != Removing::planning && game.removing() != Removing::moving);

    m_update->setText(InstalledGame::sentence(game.update()));
    m_update->setVisible(game.installed() && !m_update->text().isEmpty());

    QString removal;
    if (game.removing() == Removing::done)
        removal = InstalledGame::removedSentence();
    else if (game.removing() == Removing::failed)
        removal = game.failureSentence();
    m_removal->setText(removal);
    m_removal->setVisible(!removal.isEmpty());
    Style::setTint(m_removal, game.removing() == Removing::failed ? Tint::red : Tint::primary);

    // What comes while the user waits is said once, when it comes.
    if (game.update() != m_updateSaid && game.update() != Update::checking && game.update() != Update::notAsked)
        m_installer.platform().announce(m_update->text());
    if (game.removing() != m_removalSaid && !removal.isEmpty())
        m_installer.platform().announce(removal);
    m_updateSaid = game.update();
    m_removalSaid = game.removing();
}

void InstalledBox::openRemovalSheet()
{
    if (m_sheet)
        return;
    m_installer.planRemoval();
    m_sheet = new RemovalSheet(m_installer, window());
    m_sheet->open();
}
