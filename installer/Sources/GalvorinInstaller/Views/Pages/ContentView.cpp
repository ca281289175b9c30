#include "Views/Pages/ContentView.h"

#include "Views/Pages/BottomBar.h"
#include "Views/Controls/Divider.h"
#include "Views/Pages/FinishPage.h"
#include "Views/Pages/GamePage.h"
#include "Views/Pages/InstallPage.h"
#include "Views/Pages/OptionsPage.h"
#include "Views/Controls/ReadingLayout.h"
#include "Views/Pages/RequirementsPage.h"
#include "Views/Pages/Sidebar.h"
#include "Views/Controls/Style.h"
#include "Views/Pages/WelcomePage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int sidebarWidth = 200;
constexpr int readingWidth = 820;
constexpr int pageInset = 28;

}  // namespace

ContentView::ContentView(Installer& installer, QWidget* parent)
    : QWidget(parent),
      m_installer(installer),
      m_sidebar(new Sidebar(installer)),
      m_bottomBar(new BottomBar(installer)),
      m_scroll(new QScrollArea),
      m_pageHost(new QWidget),
      m_pageLayout(new ReadingLayout(readingWidth, pageInset, m_pageHost))
{
    setObjectName("contentView");
    setFont(Style::font(Style::TextStyle::body));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    m_sidebar->setFixedWidth(sidebarWidth);

    // The page keeps its reading width at the left of the column; a page taller than the window
    // scrolls rather than being squeezed.
    m_scroll->setObjectName("pageScrollArea");
    m_scroll->setWidget(m_pageHost);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    Style::slimScrollBar(m_scroll->verticalScrollBar());
    m_pageHost->setAutoFillBackground(false);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_scroll, 1);
    column->addWidget(new Divider(Qt::Horizontal));
    column->addWidget(m_bottomBar);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_sidebar);
    row->addWidget(new Divider(Qt::Vertical));
    row->addLayout(column, 1);

    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &ContentView::pressDefaultButton);
    }

    connect(m_bottomBar, &BottomBar::quitRequested, this, &ContentView::quitRequested);
    connect(&installer, &Installer::pageChanged, this, &ContentView::showPage);
    showPage();
}

QWidget* ContentView::makePage(Installer& installer)
{
    switch (installer.page()) {
    case Installer::Page::welcome: return new WelcomePage;
    case Installer::Page::requirements: return new RequirementsPage(installer);
    case Installer::Page::game: return new GamePage(installer);
    case Installer::Page::options: return new OptionsPage(installer);
    case Installer::Page::install: return new InstallPage(installer);
    case Installer::Page::finish: return new FinishPage(installer);
    }
    return new QWidget;
}

void ContentView::showPage()
{
    // A new page each time, so that its own flags start afresh. The old one goes on the next turn:
    // the change may come from inside one of its own handlers.
    if (m_page) {
        m_page->hide();
        m_pageLayout->removeWidget(m_page);
        m_page->setParent(nullptr);
        m_page->deleteLater();
    }
    m_page = makePage(m_installer);
    m_pageLayout->addWidget(m_page);
    m_scroll->verticalScrollBar()->setValue(0);
}

void ContentView::pressDefaultButton()
{
    const auto buttons = findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->isDefault() && button->isVisible() && button->isEnabled()) {
            button->click();
            return;
        }
    }
}
