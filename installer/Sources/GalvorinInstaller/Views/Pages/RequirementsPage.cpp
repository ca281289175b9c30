#include "Views/Pages/RequirementsPage.h"

#include "Icon/IconView.h"
#include "Shell/Shell.h"
#include "Views/Controls/Accessible.h"
#include "Views/Controls/Button.h"
#include "Views/Controls/Coalescer.h"
#include "Views/Controls/PageTitle.h"
#include "Views/Controls/Spinner.h"
#include "Views/Controls/Style.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using Style::TextStyle;

namespace {

Icon stateIcon(Requirement::State state)
{
    switch (state) {
    case Requirement::State::ok: return Icon("checkmark.circle.fill", Tint::green);
    case Requirement::State::warning: return Icon("exclamationmark.triangle.fill", Tint::orange);
    case Requirement::State::missing: return Icon("xmark.circle.fill", Tint::red);
    case Requirement::State::unknown: return Icon("exclamationmark.triangle.fill", Tint::secondary);
    }
    return {};
}

QString meaning(Requirement::State state)
{
    switch (state) {
    //: The status icon of a requirement the Mac meets, as a screen reader says it.
    case Requirement::State::ok: return RequirementsPage::tr("Ready");
    //: The status icon of a requirement that does not stop the install but needs a look (FFmpeg not
    //: installed, little storage space), as a screen reader says it.
    case Requirement::State::warning: return RequirementsPage::tr("Warning");
    //: The status icon of a requirement the Mac does not meet, which stops the install, as a screen reader
    //: says it.
    case Requirement::State::missing: return RequirementsPage::tr("Missing");
    case Requirement::State::unknown: return RequirementsPage::tr("Not known yet");
    }
    return {};
}

}  // namespace

QString RequirementsPage::readyText()
{
    return tr("Your Mac is ready. Click Continue.");
}

RequirementsPage::RequirementsPage(Installer& installer, QWidget* parent)
    : QWidget(parent),
      m_installer(installer),
      m_check([&installer] { installer.checkRequirements(); }),
      m_refresh(new Coalescer([this] { refresh(); }, this)),
      m_checkingRow(new QWidget),
      m_rows(new QWidget),
      m_rowLayout(new QVBoxLayout(m_rows)),
      m_ready(new QWidget)
{
    setObjectName("requirementsPage");
    m_timer.setObjectName("recheckTimer");
    m_timer.setInterval(5000);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RequirementsPage::tick);

    auto* checking = new QVBoxLayout(m_checkingRow);
    checking->setContentsMargins(0, 4, 0, 0);
    checking->setSpacing(8);
    // The indicator above its label, both centred on each other, as the system draws them.
    checking->addWidget(new Spinner(24), 0, Qt::AlignHCenter);
    checking->addWidget(Style::label(tr("Checking…"), TextStyle::body, Tint::secondary, Style::Wrap::none), 0,
                        Qt::AlignHCenter);
    m_checkingRow->setObjectName("checkingIndicator");

    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(16);

    auto* ready = new QHBoxLayout(m_ready);
    ready->setContentsMargins(0, 8, 0, 0);
    ready->setSpacing(6);
    auto* thumbsUp = new IconView(Icon("hand.thumbsup.fill", Tint::green), Style::pointSize(TextStyle::body));
    // The text beside it says it.
    Accessible::hide(thumbsUp);
    ready->addWidget(thumbsUp, 0, Qt::AlignVCenter);
    ready->addWidget(Style::label(readyText(), TextStyle::body, Tint::green), 1, Qt::AlignVCenter);
    m_ready->setObjectName("readyLabel");

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    stack->addWidget(new PageTitle(tr("Checking your Mac")));
    stack->addWidget(m_checkingRow, 0, Qt::AlignLeft);
    stack->addWidget(m_rows);
    stack->addWidget(m_ready);
    stack->addStretch(1);

    connect(&installer.checks(), &SystemChecks::requirementsChanged, m_refresh, &Coalescer::request);
    refresh();
}

void RequirementsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_appeared) {
        m_appeared = true;
        m_check();
    }
    m_timer.start();
}

void RequirementsPage::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

void RequirementsPage::tick()
{
    if (m_installer.checks().requirementsMet() || m_installer.checks().checking())
        return;
    m_check();
}

void RequirementsPage::refresh()
{
    const QList<Requirement>& list = m_installer.checks().requirements();
    m_checkingRow->setVisible(list.isEmpty());
    m_ready->setVisible(m_installer.checks().requirementsMet());
    // A re-check that finds the same keeps the rows as they are.
    const bool found = m_built && list != m_shown && !list.isEmpty();
    if (!m_built || list != m_shown || m_askedForTools != m_shownAsked)
        rebuildRows();
    // A result that came while the user waited is said: ready, or what is not.
    if (found)
        m_installer.platform().announce(resultText());
}

QString RequirementsPage::resultText() const
{
    if (m_installer.checks().requirementsMet())
        return readyText();
    QStringList said;
    for (const Requirement& requirement : m_installer.checks().requirements()) {
        if (requirement.state == Requirement::State::missing)
            //: Said by a screen reader when the check ends: a requirement the Mac does not meet (%1,
            //: its title) and what to know or do about it (%2, a sentence).
            said << tr("Missing: %1. %2").arg(requirement.title, requirement.detail);
    }
    return said.join(' ');
}

void RequirementsPage::rebuildRows()
{
    m_built = true;
    m_shown = m_installer.checks().requirements();
    m_shownAsked = m_askedForTools;
    while (QLayoutItem* item = m_rowLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const Requirement& requirement : m_shown)
        m_rowLayout->addWidget(row(requirement));
    m_rows->setVisible(!m_shown.isEmpty());
}

QWidget* RequirementsPage::row(const Requirement& requirement)
{
    auto* line = new QWidget;
    line->setObjectName("requirement_" + Requirement::name(requirement.kind));
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* icon = new IconView(stateIcon(requirement.state), Style::pointSize(TextStyle::title2));
    icon->setObjectName("stateIcon");
    icon->setMeaning(meaning(requirement.state));
    icon->setFrameWidth(28);
    row->addWidget(icon, 0, Qt::AlignTop);

    auto* text = new QVBoxLayout;
    text->setContentsMargins(0, 0, 0, 0);
    text->setSpacing(3);
    QLabel* title = Style::label(requirement.title, Style::font(TextStyle::body, QFont::DemiBold));
    title->setObjectName("title");
    text->addWidget(title);
    QLabel* detail = Style::label(requirement.detail, TextStyle::body, Tint::secondary);
    detail->setObjectName("detail");
    text->addWidget(detail);
    if (requirement.kind == Requirement::Kind::clt && requirement.state == Requirement::State::missing) {
        text->addSpacing(6);
        text->addWidget(toolsHelp());
    }
    row->addLayout(text, 1);
    return line;
}

QWidget* RequirementsPage::toolsHelp()
{
    auto* help = new QWidget;
    help->setObjectName("toolsHelp");
    auto* stack = new QVBoxLayout(help);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    // Filled, but not the default button: Return must not start an installation by Apple.
    auto* button = new Button(tr("Install Developer Tools"), Button::Look::filled, Button::Size::regular);
    button->setObjectName("installToolsButton");
    connect(button, &QPushButton::clicked, this, &RequirementsPage::askForTools);
    stack->addWidget(button, 0, Qt::AlignLeft);
    if (m_askedForTools) {
        QLabel* hint = Style::label(tr("A box from Apple should pop up. Click Install, then Agree. It downloads "
                                       "for about 5 to 15 minutes. Leave this window open: it will notice by "
                                       "itself when they're done."),
                                    TextStyle::callout);
        hint->setObjectName("toolsHint");
        stack->addWidget(hint);
        auto* waiting = new QWidget;
        waiting->setObjectName("toolsWaiting");
        auto* row = new QHBoxLayout(waiting);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(new Spinner(14), 0, Qt::AlignVCenter);
        row->addWidget(Style::label(tr("Waiting for the developer tools…"), TextStyle::callout, Tint::secondary),
                       1, Qt::AlignVCenter);
        stack->addWidget(waiting);
    }
    return help;
}

void RequirementsPage::askForTools()
{
    // The command only asks macOS to show its own dialog; off the GUI thread all the same, since a
    // system that is slow to answer must not freeze the window.
    m_installer.askForDeveloperTools();
    m_askedForTools = true;
    // Later, not here: the rows are built anew, and the button being clicked is one of them.
    m_refresh->request();
}
