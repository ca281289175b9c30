#include "App/AppDelegate.h"

#include "App/DockProgress.h"
#include "App/TerminationSignal.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

AppDelegate::AppDelegate(Platform& platform, Alert alert, QObject* parent)
    : QObject(parent), m_platform(platform),
      m_alert(alert ? std::move(alert) : Alert(&AppDelegate::askWithMessageBox))
{
}

void AppDelegate::applicationWillFinishLaunching()
{
    m_firstLaunch = !m_platform.defaultsString(frameKey).has_value();
}

void AppDelegate::applicationDidFinishLaunching()
{
    if (!m_firstLaunch)
        return;
    // Queued, so that it runs once the window exists and has been shown.
    QMetaObject::invokeMethod(
        this,
        [] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (!window->isWindow() || !window->isVisible())
                    continue;
                window->resize(contentWidth, contentHeight);
                if (QScreen* screen = window->screen()) {
                    QRect frame = window->frameGeometry();
                    frame.moveCenter(screen->availableGeometry().center());
                    window->move(frame.topLeft());
                }
                return;
            }
        },
        Qt::QueuedConnection);
}

bool AppDelegate::applicationShouldTerminate()
{
    if (!m_installer || !m_installer->installRun().running())
        return true;
    const int pressed = m_alert(
        tr("Stop installing?"),
        //: The installer is still building the game's app; the game itself is complete.
        tr("The install isn't finished yet. If you quit now, open the installer again later and it "
           "picks up where it left off."),
        {tr("Keep Installing"), tr("Quit")});
    // Only "Quit" quits: an alert dismissed in any other way keeps the install going.
    if (pressed != 1)
        return false;
    // The install of this moment: it may have moved on to another step, or ended, while the alert was up.
    if (m_installer)
        m_installer->stopForQuit();
    return true;
}

void AppDelegate::contentShown(Installer& installer)
{
    m_installer = &installer;
    delete m_dock;
    m_dock = new DockProgress(m_platform, this);
    const InstallRun& run = installer.installRun();
    auto follow = [dock = m_dock, &run] { dock->follow(run.running(), run.overallProgress()); };
    connect(&run, &InstallRun::stepsChanged, m_dock, follow);
    connect(&run, &InstallRun::runningChanged, m_dock, follow);
}

int AppDelegate::askWithMessageBox(const QString& message, const QString& informative,
                                   const QStringList& buttons)
{
    QMessageBox box(QMessageBox::Warning, message, message, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setInformativeText(informative);
    QList<QAbstractButton*> added;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        // The first button is the safe answer: Return and Escape both press it.
        added.append(box.addButton(
            buttons[i], i == 0 ? QMessageBox::AcceptRole : QMessageBox::DestructiveRole));
    }
    if (!added.isEmpty()) {
        box.setDefaultButton(static_cast<QPushButton*>(added.first()));
        box.setEscapeButton(added.first());
    }
    box.exec();
    return static_cast<int>(added.indexOf(box.clickedButton()));
}

void AppDelegate::endOnTermination(std::function<void()> quit)
{
    delete m_termination;
    m_termination = new TerminationSignal(SIGTERM, this);
    connect(m_termination, &TerminationSignal::received, this, [this, quit = std::move(quit)] {
        if (m_installer && m_installer->installRun().running()) {
            m_installer->stopForQuit(TerminationSignal::sigtermReason);
        }
        quit();
    });
}
