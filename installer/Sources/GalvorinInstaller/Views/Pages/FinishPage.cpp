#include "Views/Pages/FinishPage.h"

#include "Checks/FileLocation.h"
#include "Icon/IconView.h"
#include "Views/Controls/Accessible.h"
#include "Views/Controls/BulletLine.h"
#include "Views/Controls/Button.h"
#include "Views/Controls/Coalescer.h"
#include "Views/Controls/PageTitle.h"
#include "Views/Controls/Style.h"

#include <QTimer>
#include <QVBoxLayout>

using Style::TextStyle;

QString FinishPage::whereItIs(const QString& installedApp)
{
    const QString folder = FileLocation::removingLastComponent(installedApp);
    if (folder.endsWith(QLatin1String("/Applications")))
        return tr("Galvorin Everline is in your Applications folder, as %1. Open it from there or from Launchpad "
                  "any time.")
            .arg(QStringLiteral("GalvorinEverlineRecomp"));
    return tr("Galvorin Everline is ready. It's in %1.").arg(folder);
}

FinishPage::FinishPage(Installer& installer, QWidget* parent)
    : QWidget(parent),
      m_installer(installer),
      m_refresh(new Coalescer([this] { refresh(); }, this)),
      m_where(Style::label({}, TextStyle::body))
{
    setObjectName("finishPage");
    m_where->setObjectName("whereItIs");

    auto* seal = new IconView(Icon("checkmark.seal.fill", Tint::green), 48);
    seal->setObjectName("doneIcon");
    //: The name a screen reader says for the seal above "All done!".
    seal->setMeaning(tr("Done"));
    // A badge above the title that says the same.
    Accessible::hide(seal);

    auto* play = primary(new Button(tr("Play Galvorin Everline"), Button::Look::filled, Button::Size::large));
    play->setObjectName("playButton");
    play->setSymbol("play.fill");
    play->setExtraPadding(8);
    connect(play, &QPushButton::clicked, this, &FinishPage::play);

    auto* tips = new QVBoxLayout;
    tips->setContentsMargins(0, 0, 0, 0);
    tips->setSpacing(8);
    tips->addWidget(Style::label(tr("Good to know"), Style::font(TextStyle::callout, QFont::DemiBold)));
    for (const QString& tip :
         {tr("Set the resolution and full screen in the game's own graphics menu."),
          tr("Controllers work: connect one before or while the game runs. Xbox controllers rumble too."),
          tr("fn+F12 shows or hides a performance overlay."),
          tr("The app is built from your copy of the game, so it's for you only: please don't share it.")})
        tips->addWidget(new BulletLine(QStringLiteral("• ") + tip, TextStyle::callout));

    auto* reveal = new Button(tr("Show in Finder"), Button::Look::plain, Button::Size::regular);
    reveal->setObjectName("showInFinderButton");
    connect(reveal, &QPushButton::clicked, this, &FinishPage::showInFinder);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    stack->addWidget(seal, 0, Qt::AlignLeft);
    auto* title = new PageTitle(tr("All done!"));
    stack->addWidget(title);
    stack->addWidget(m_where);
    stack->addWidget(play, 0, Qt::AlignLeft);
    stack->addLayout(tips);
    stack->addWidget(reveal, 0, Qt::AlignLeft);
    stack->addStretch(1);

    connect(&installer.installRun(), &InstallRun::installedAppChanged, m_refresh, &Coalescer::request);
    refresh();
    // The run's end, said once the focus has come to the page, so that the move does not cut it off.
    QTimer::singleShot(0, this, [this, title] {
        m_installer.platform().announce(title->text() + QLatin1Char(' ') + m_where->text());
    });
}

void FinishPage::refresh()
{
    m_where->setText(whereItIs(m_installer.installRun().installedApp().value_or(QString())));
}

void FinishPage::play()
{
    if (const auto& app = m_installer.installRun().installedApp())
        m_installer.platform().openFile(*app);
}

void FinishPage::showInFinder()
{
    if (const auto& app = m_installer.installRun().installedApp())
        m_installer.platform().revealFile(*app);
}
