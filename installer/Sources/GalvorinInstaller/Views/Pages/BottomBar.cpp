#include "Views/Pages/BottomBar.h"

#include "Views/Controls/Button.h"
#include "Views/Controls/Coalescer.h"

#include <QEvent>
#include <QHBoxLayout>

using Page = Installer::Page;

namespace {

Button* barButton(const QString& text, const char* name)
{
    auto* button = new Button(text, Button::Look::plain, Button::Size::large);
    button->setObjectName(name);
    return button;
}

}  // namespace

BottomBar::BottomBar(Installer& installer, QWidget* parent)
    : QWidget(parent),
      m_installer(installer),
      m_refresh(new Coalescer([this] { refresh(); }, this)),
      m_back(barButton(tr("Back"), "backButton")),
      m_continue(primary(barButton(tr("Continue"), "continueButton"))),
      m_install(primary(barButton(tr("Install"), "installButton"))),
      m_stop(barButton(tr("Stop"), "stopButton")),
      m_copyDetails(barButton(tr("Copy Details"), "copyDetailsButton")),
      m_tryAgain(primary(barButton(tr("Try Again"), "tryAgainButton"))),
      m_quit(barButton(tr("Quit"), "quitButton"))
{
    setObjectName("bottomBar");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 14, 20, 14);
    row->addWidget(m_back);
    row->addStretch(1);
    for (Button* button : {m_continue, m_install, m_stop, m_copyDetails, m_tryAgain, m_quit})
        row->addWidget(button);

    connect(m_back, &QPushButton::clicked, this, &BottomBar::goBack);
    connect(m_continue, &QPushButton::clicked, this, &BottomBar::goOn);
    connect(m_install, &QPushButton::clicked, this, &BottomBar::install);
    connect(m_stop, &QPushButton::clicked, this, &BottomBar::stop);
    connect(m_copyDetails, &QPushButton::clicked, &installer, &Installer::copyDetails);
    connect(m_tryAgain, &QPushButton::clicked, &installer, &Installer::run);
    connect(m_quit, &QPushButton::clicked, this, &BottomBar::quitRequested);

    // Only what the buttons depend on; never the log or the steps, which change with every line.
    for (auto signal : {&Installer::pageChanged, &Installer::requirementsChanged, &Installer::gameChanged,
                        &Installer::inspectingChanged, &Installer::codeDirChanged, &Installer::runningChanged,
                        &Installer::stoppingChanged, &Installer::failureChanged})
        connect(&installer, signal, m_refresh, &Coalescer::request);
    refresh();
}

std::optional<Page> BottomBar::backPage(const Installer& installer)
{
    switch (installer.page()) {
    case Page::welcome:
    case Page::finish: return std::nullopt;
    case Page::install:
        if (installer.running())
            return std::nullopt;
        return Page::options;
    case Page::requirements:
    case Page::game:
    case Page::options: return Installer::pageFromRawValue(static_cast<int>(installer.page()) - 1);
    }
    return std::nullopt;
}

bool BottomBar::canContinue() const
{
    switch (m_installer.page()) {
    case Page::welcome: return true;
    case Page::requirements: return m_installer.requirementsMet();
    case Page::game: {
        const auto& game = m_installer.game();
        return !m_installer.inspecting() && game && game->found && game->matches;
    }
    default: return false;
    }
}

void BottomBar::refresh()
{
    const Page page = m_installer.page();
    const bool running = m_installer.running();
    const bool failed = m_installer.failure().has_value();
    const bool continuing = page == Page::welcome || page == Page::requirements || page == Page::game;

    m_back->setVisible(backPage(m_installer).has_value());
    m_continue->setVisible(continuing);
    m_continue->setEnabled(continuing && canContinue());
    m_install->setVisible(page == Page::options);
    // The folder is asked about only here, while the Options page is shown.
    m_install->setEnabled(page == Page::options && !m_installer.codeDirProblem());
    m_stop->setVisible(page == Page::install && running);
    m_stop->setEnabled(!m_installer.stopping());
    m_copyDetails->setVisible(page == Page::install && !running && failed);
    m_tryAgain->setVisible(page == Page::install && !running && failed);
    m_quit->setVisible(page == Page::finish);
}

void BottomBar::changeEvent(QEvent* event)
{
    // Coming back to the window, the user may have emptied or filled the code folder meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_installer.page() == Page::options)
        m_refresh->request();
    QWidget::changeEvent(event);
}

// The actions test their condition again: a click may come before the next refresh.
void BottomBar::goBack()
{
    if (const auto page = backPage(m_installer))
        m_installer.setPage(*page);
}

void BottomBar::goOn()
{
    if (!canContinue())
        return;
    if (const auto next = Installer::pageFromRawValue(static_cast<int>(m_installer.page()) + 1))
        m_installer.setPage(*next);
}

void BottomBar::install()
{
    if (m_installer.page() == Page::options && !m_installer.codeDirProblem())
        m_installer.startInstall();
}

void BottomBar::stop()
{
    m_installer.stop();
    // Answers the click at once, not at the next refresh.
    m_stop->setEnabled(!m_installer.stopping());
}
