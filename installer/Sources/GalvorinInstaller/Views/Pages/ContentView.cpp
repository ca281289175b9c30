#include "Views/Pages/ContentView.h"

#include "Views/Pages/BottomBar.h"
#include "Views/Controls/Accessible.h"
#include "Views/Controls/Divider.h"
#include "Views/Controls/FocusRing.h"
#include "Views/Controls/PageTitle.h"
#include "Views/Pages/FinishPage.h"
#include "Views/Pages/GamePage.h"
#include "Views/Pages/InstallPage.h"
#include "Views/Pages/OptionsPage.h"
#include "Views/Controls/ReadingLayout.h"
#include "Views/Pages/RequirementsPage.h"
#include "Views/Pages/Sidebar.h"
#include "Views/Controls/Style.h"
#include "Views/Pages/WelcomePage.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QElapsedTimer>
#include <QEvent>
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

qint64 steadyNow()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

// The controls under `root` that Tab may give the focus to now.
QList<QWidget*> stopsUnder(const QWidget* root)
{
    QList<QWidget*> stops;
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(root->window()) &&
            !widget->focusProxy())
            stops.append(widget);
    }
    // In reading order: by line, then from left to right.
    std::stable_sort(stops.begin(), stops.end(), [root](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapTo(root, QPoint());
        const QPoint pb = b->mapTo(root, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return stops;
}

}  // namespace

ContentView::ContentView(Installer& installer, QWidget* parent)
    : QWidget(parent),
      m_installer(installer),
      m_sidebar(new Sidebar(installer)),
      m_bottomBar(new BottomBar(installer)),
      m_scroll(new QScrollArea),
      m_pageHost(new QWidget),
      m_pageLayout(new ReadingLayout(readingWidth, pageInset, m_pageHost)),
      m_focusRing(new FocusRing(this)),
      m_clock(steadyNow)
{
    setObjectName("contentView");
    Accessible::install();
    Accessible::hide(m_focusRing);
    applyAppearance();
    qApp->installEventFilter(this);
    setFont(Style::font(Style::TextStyle::body));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    m_sidebar->setFixedWidth(sidebarWidth);

    // The page keeps its reading width at the left of the column; a page taller than the window
    // scrolls rather than being squeezed.
    m_scroll->setObjectName("pageScrollArea");
    // Not a stop of its own: Tab goes to the controls on the page, and the page scrolls to them.
    m_scroll->setFocusPolicy(Qt::NoFocus);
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
        // A held key is one press.
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, &ContentView::pressDefaultButton);
    }

    connect(m_bottomBar, &BottomBar::quitRequested, this, &ContentView::quitRequested);
    connect(m_bottomBar, &BottomBar::defaultButtonChanged, this, &ContentView::arm);
    connect(&installer.wizard(), &Wizard::pageChanged, this, &ContentView::showPage);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now) && now != m_page && now != pageFocus())
            m_lastFocus = now;
        // Lost while the window is in front: given a place once the change that lost it is over.
        if (!now && isActiveWindow())
            QTimer::singleShot(0, this, &ContentView::restoreLostFocus);
    });
    showPage();
}

QWidget* ContentView::makePage(Installer& installer)
{
    switch (installer.wizard().page()) {
    case Wizard::Page::welcome: return new WelcomePage(installer);
    case Wizard::Page::requirements: return new RequirementsPage(installer);
    case Wizard::Page::game: return new GamePage(installer);
    case Wizard::Page::options: return new OptionsPage(installer);
    case Wizard::Page::install: return new InstallPage(installer);
    case Wizard::Page::finish: return new FinishPage(installer);
    }
    return new QWidget;
}

void ContentView::showPage()
{
    // A new page each time, so that its own flags start afresh.
    m_changingPage = true;
    QPointer<QWidget> old = m_page;
    if (old)
        m_pageLayout->removeWidget(old);
    m_page = makePage(m_installer);
    m_pageLayout->addWidget(m_page);
    // At once, so that it can take the focus now.
    m_page->show();
    m_scroll->verticalScrollBar()->setValue(0);
    m_parkedDefault = nullptr;
    m_lastFocus = nullptr;
    // The focus comes to the page's title, not to a control a second key press would act on; a
    // reader says the title, and Tab starts at the page's first control.
    m_changingPage = false;
    focusPage();
    // Hidden only once the focus has left it, so that a reader hears nothing from it; gone on the
    // next turn, since the change may come from inside one of its own handlers.
    if (old) {
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    arm();
}

QWidget* ContentView::pageFocus() const
{
    if (!m_page)
        return nullptr;
    if (auto* title = m_page->findChild<PageTitle*>())
        return title;
    return m_page;
}

void ContentView::setClock(Clock clock)
{
    m_clock = std::move(clock);
    arm();
}

void ContentView::arm()
{
    m_armedAt = m_clock();
}

void ContentView::focusPage()
{
    if (QWidget* focus = pageFocus())
        focus->setFocus(Qt::OtherFocusReason);
}

QPushButton* ContentView::shownDefaultButton() const
{
    const auto buttons = m_bottomBar->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->isDefault() && button->isVisible() && button->isEnabled())
            return button;
    }
    return nullptr;
}

void ContentView::handOver(QWidget* departing)
{
    // The new page takes the focus when it is in place.
    if (!m_page || m_changingPage)
        return;
    auto* button = qobject_cast<QPushButton*>(departing);
    if (button && button->isDefault() && m_bottomBar->isAncestorOf(button) && !button->isEnabled()) {
        // Disabled for a while (a check runs): the focus waits on the page, never on Back.
        m_parkedDefault = button;
        focusPage();
        return;
    }
    if (m_pageHost->isAncestorOf(departing)) {
        // The next control of the page where the departing one stood.
        const QPoint at = departing->mapTo(m_pageHost, QPoint());
        for (QWidget* stop : stopsUnder(m_pageHost)) {
            const QPoint there = stop->mapTo(m_pageHost, QPoint());
            if (stop != departing && (there.y() > at.y() || (there.y() == at.y() && there.x() > at.x()))) {
                stop->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }
    focusPage();
    // A default button goes with its page or its run; the one that comes is not for this key press.
    if (button && button->isDefault())
        return;
    // Another button of the bar: the one that takes its place is shown in the same refresh, after it.
    QTimer::singleShot(0, this, [this, page = QPointer<QWidget>(m_page)] {
        if (page && page == m_page && QApplication::focusWidget() == pageFocus())
            if (QPushButton* next = shownDefaultButton())
                next->setFocus(Qt::OtherFocusReason);
    });
}

void ContentView::focusDefaultIfParked()
{
    if (!m_parkedDefault || !m_parkedDefault->isEnabled() || !m_parkedDefault->isVisible())
        return;
    QPushButton* button = m_parkedDefault;
    m_parkedDefault = nullptr;
    if (QApplication::focusWidget() == pageFocus())
        button->setFocus(Qt::OtherFocusReason);
}

void ContentView::restoreLostFocus()
{
    if (QApplication::focusWidget() || !isActiveWindow())
        return;
    QWidget* last = m_lastFocus;
    // Never a button a second key press would act on unasked: the page, when the control is gone.
    if (last && last->isVisible() && last->isEnabled())
        last->setFocus(Qt::OtherFocusReason);
    else
        focusPage();
}

void ContentView::applyAppearance()
{
    // The window's colours follow the system's appearance, in shades that keep every text readable.
    setPalette(Style::palette(Style::appearanceOf(QApplication::palette())));
}

bool ContentView::eventFilter(QObject* watched, QEvent* event)
{
    // The system's appearance changed: the application hears of it first.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        applyAppearance();
    if (event->type() == QEvent::EnabledChange && watched == m_parkedDefault)
        focusDefaultIfParked();
    // A dialog of this window closed: the control that opened it has the focus again, also where
    // the system does not bring the window back to the front by itself.
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->parentWidget() && dialog->parentWidget()->window() == window()) {
            QPointer<QWidget> opener = m_lastFocus;
            QTimer::singleShot(0, this, [this, opener] {
                if (QApplication::activeModalWidget())
                    return;
                if (!isActiveWindow())
                    window()->activateWindow();
                if (opener && opener->isVisible() && opener->isEnabled())
                    opener->setFocus(Qt::ActiveWindowFocusReason);
                else
                    restoreLostFocus();
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ContentView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The page has the focus at first, so that a reader says which it is and the first Tab goes to
    // the page's first control.
    const QWidget* focus = window()->focusWidget();
    if (!focus || !isAncestorOf(focus))
        focusPage();
}

QList<QWidget*> ContentView::tabStops() const
{
    return stopsUnder(m_pageHost) + stopsUnder(m_bottomBar);
}

bool ContentView::focusNextPrevChild(bool next)
{
    // Not a key: Qt hands on the focus of a control that is being disabled or hidden.
    QWidget* focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus) && (!focus->isEnabled() || !focus->isVisible())) {
        handOver(focus);
        return true;
    }
    const QList<QWidget*> stops = tabStops();
    if (stops.isEmpty())
        return false;
    const qsizetype current = stops.indexOf(QApplication::focusWidget());
    qsizetype target = 0;
    if (current < 0) {
        target = next ? 0 : stops.size() - 1;
        // From a text that holds the focus (a page's title, the game's verdict): on from where it stands.
        if (focus && m_pageHost->isAncestorOf(focus)) {
            const QPoint at = focus->mapTo(m_pageHost, QPoint());
            const auto after = [&](const QWidget* stop) {
                if (!m_pageHost->isAncestorOf(stop))
                    return true;
                const QPoint there = stop->mapTo(m_pageHost, QPoint());
                return there.y() > at.y() || (there.y() == at.y() && there.x() > at.x());
            };
            const auto first = std::find_if(stops.cbegin(), stops.cend(), after);
            if (next && first != stops.cend())
                target = first - stops.cbegin();
            else if (!next && first != stops.cbegin())
                target = (first - stops.cbegin()) - 1;
        }
    } else
        target = (current + (next ? 1 : -1) + stops.size()) % stops.size();
    QWidget* stop = stops[target];
    stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (m_pageHost->isAncestorOf(stop))
        m_scroll->ensureWidgetVisible(stop, 0, pageInset);
    return true;
}

void ContentView::pressDefaultButton()
{
    // Too soon after the page or its button appeared: the press was meant for what came before.
    if (m_clock() - m_armedAt < returnGraceMs)
        return;
    const auto buttons = findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->isDefault() && button->isVisible() && button->isEnabled()) {
            // A page that stays, as Finish does after Play, is guarded from the second press too.
            arm();
            button->click();
            return;
        }
    }
}
