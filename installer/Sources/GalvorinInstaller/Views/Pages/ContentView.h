#pragma once

#include "Installer/Installer.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class BottomBar;
class FocusRing;
class QPushButton;
class QScrollArea;
class ReadingLayout;
class Sidebar;

// The window's content: the sidebar, the current page at a reading width, and the bottom bar.
// Return presses the default button that is shown and enabled, and nothing otherwise: once per
// press (a held key repeats nothing), and not in the first half second after the page, or the
// button, appeared, so that a second press meant for the page before does not act on this one.
// Tab goes through the page's controls in reading order, then through the bottom bar's.
// The focus is never lost and never moves onto Back by itself: a new page takes it (a reader then
// says the page's title); a control that goes away hands it on, a default button that is disabled
// leaves it on the page and takes it back when enabled again, a dialog gives it back to the control
// that opened it.
class ContentView : public QWidget {
    Q_OBJECT

public:
    explicit ContentView(Installer& installer, QWidget* parent = nullptr);

    // Milliseconds on a steady clock; tests give their own.
    using Clock = std::function<qint64()>;
    void setClock(Clock clock);
    static constexpr qint64 returnGraceMs = 500;

    // The controls Tab visits, in order.
    QList<QWidget*> tabStops() const;
    FocusRing* focusRing() const { return m_focusRing; }

    QWidget* page() const { return m_page; }
    // Where a page that is entered has the focus: its title.
    QWidget* pageFocus() const;
    Sidebar* sidebar() const { return m_sidebar; }
    BottomBar* bottomBar() const { return m_bottomBar; }

    // The page the model's page calls for, newly built.
    static QWidget* makePage(Installer& installer);

signals:
    void quitRequested();

protected:
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showPage();
    void pressDefaultButton();
    void arm();
    void applyAppearance();
    void focusPage();
    void handOver(QWidget* departing);
    void focusDefaultIfParked();
    void restoreLostFocus();
    QPushButton* shownDefaultButton() const;

    Installer& m_installer;
    Sidebar* m_sidebar;
    BottomBar* m_bottomBar;
    QScrollArea* m_scroll;
    QWidget* m_pageHost;
    ReadingLayout* m_pageLayout;
    FocusRing* m_focusRing;
    QPointer<QWidget> m_page;
    // The last control inside that had the focus, and the default button that had it when disabled.
    QPointer<QWidget> m_lastFocus;
    QPointer<QPushButton> m_parkedDefault;
    Clock m_clock;
    qint64 m_armedAt = 0;
    bool m_changingPage = false;
};
