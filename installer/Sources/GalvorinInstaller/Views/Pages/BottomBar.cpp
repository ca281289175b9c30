#include "Views/Pages/BottomBar.h"

#include "Views/Controls/Button.h"
#include "Views/Controls/Coalescer.h"

#include <QEvent>
#include <QHBoxLayout>

using Page = Wizard::Page;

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

    connect(m_back, &QPushButton::clicked, &installer, &Installer::goBack);
    connect(m_continue, &QPushButton::clicked, &installer, &Installer::goOn);
    connect(m_install, &QPushButton::clicked, this, &BottomBar::install);
    connect(m_stop, &QPushButton::clicked, this, &BottomBar::stop);
    connect(m_copyDetails, &QPushButton::clicked, this, &BottomBar::copyDetails);
    // Wide enough for either label, so that the bar does not move when it changes.
    //: The Copy Details button's label for a moment after the details went to the clipboard.
    m_copyDetails->setText(tr("Copied"));
    const int copiedWidth = m_copyDetails->sizeHint().width();
    m_copyDetails->setText(tr("Copy Details"));
    m_copyDetails->setMinimumWidth(std::max(copiedWidth, m_copyDetails->sizeHint().width()));
    m_copied.setParent(this);
    m_copied.setObjectName("copiedTimer");
    m_copied.setSingleShot(true);
    m_copied.setInterval(2000);
    connect(&m_copied, &QTimer::timeout, this, [this] { m_copyDetails->setText(tr("Copy Details")); });
    connect(m_tryAgain, &QPushButton::clicked, &installer, &Installer::runSteps);
    connect(m_quit, &QPushButton::clicked, this, &BottomBar::quitRequested);

    // Only what the buttons depend on; never the log or the steps, which change with every line.
    connect(&installer.wizard(), &Wizard::rulesChanged, m_refresh, &Coalescer::request);
    connect(&installer.choices(), &Choices::codeDirChanged, m_refresh, &Coalescer::request);
    for (auto signal : {&InstallRun::runningChanged, &InstallRun::stoppingChanged, &InstallRun::failureChanged})
        connect(&installer.installRun(), signal, m_refresh, &Coalescer::request);
    refresh();
}

void BottomBar::refresh()
{
    const Page page = m_installer.wizard().page();
    const bool running = m_installer.installRun().running();
    const bool failed = m_installer.installRun().failure().has_value();
    const bool continuing = page == Page::welcome || page == Page::requirements || page == Page::game;

    const Wizard& wizard = m_installer.wizard();
    m_back->setVisible(wizard.canGoBack());
    m_continue->setVisible(continuing);
    m_continue->setEnabled(continuing && wizard.canContinue());
    m_install->setVisible(page == Page::options);
    // The folder is asked about only here, while the Options page is shown.
    m_install->setEnabled(page == Page::options && !m_installer.choices().codeDirProblem());
    m_stop->setVisible(page == Page::install && running);
    m_stop->setEnabled(!m_installer.installRun().stopping());
    m_copyDetails->setVisible(page == Page::install && !running && failed);
    m_tryAgain->setVisible(page == Page::install && !running && failed);
    m_quit->setVisible(page == Page::finish);

    Button* shownDefault = nullptr;
    for (Button* button : {m_continue, m_install, m_tryAgain}) {
        if (!button->isHidden())
            shownDefault = button;
    }
    if (shownDefault != m_shownDefault) {
        m_shownDefault = shownDefault;
        emit defaultButtonChanged();
    }
}

void BottomBar::changeEvent(QEvent* event)
{
    // Coming back to the window, the user may have emptied or filled the code folder meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_installer.wizard().page() == Page::options)
        m_refresh->request();
    QWidget::changeEvent(event);
}

// Tests its condition again: a click may come before the next refresh.
void BottomBar::install()
{
    if (m_installer.wizard().page() == Page::options && !m_installer.choices().codeDirProblem())
        m_installer.startInstall();
}

void BottomBar::copyDetails()
{
    m_installer.copyDetails();
    // The button's new name is what a screen reader hears, too.
    //: The Copy Details button's label for a moment after the details went to the clipboard.
    m_copyDetails->setText(tr("Copied"));
    m_copied.start();
}

void BottomBar::stop()
{
    m_installer.stop();
    // Answers the click at once, not at the next refresh.
    m_stop->setEnabled(!m_installer.installRun().stopping());
}
