#pragma once

#include "Installer/Installer.h"

#include <QPointer>
#include <QWidget>

class BottomBar;
class QScrollArea;
class ReadingLayout;
class Sidebar;

// The window's content: the sidebar, the current page at a reading width, and the bottom bar.
// Return presses the default button that is shown and enabled, and nothing otherwise.
class ContentView : public QWidget {
    Q_OBJECT

public:
    explicit ContentView(Installer& installer, QWidget* parent = nullptr);

    QWidget* page() const { return m_page; }
    Sidebar* sidebar() const { return m_sidebar; }
    BottomBar* bottomBar() const { return m_bottomBar; }

    // The page the model's page calls for, newly built.
    static QWidget* makePage(Installer& installer);

signals:
    void quitRequested();

private:
    void showPage();
    void pressDefaultButton();

    Installer& m_installer;
    Sidebar* m_sidebar;
    BottomBar* m_bottomBar;
    QScrollArea* m_scroll;
    QWidget* m_pageHost;
    ReadingLayout* m_pageLayout;
    QPointer<QWidget> m_page;
};
