#pragma once

#include "Installer/Installer.h"

#include <QTimer>
#include <QWidget>
#include <optional>

class Button;
class Coalescer;

// The only navigation: Back at the left, the page's own buttons at the right.
class BottomBar : public QWidget {
    Q_OBJECT

public:
    explicit BottomBar(Installer& installer, QWidget* parent = nullptr);

signals:
    // The Finish page's Quit; the application decides whether and how to end.
    void quitRequested();
    // Another default button is shown (or none): Return now means something else.
    void defaultButtonChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void install();
    void stop();
    void copyDetails();

    Installer& m_installer;
    Coalescer* m_refresh;
    Button* m_back;
    Button* m_continue;
    Button* m_install;
    Button* m_stop;
    Button* m_copyDetails;
    Button* m_tryAgain;
    Button* m_quit;
    Button* m_shownDefault = nullptr;
    // How long Copy Details says "Copied".
    QTimer m_copied;
};
