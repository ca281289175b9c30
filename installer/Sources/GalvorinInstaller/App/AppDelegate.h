#pragma once

#include "Installer/Installer.h"
#include "Platform/Platform.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class DockProgress;
class TerminationSignal;

// The application's life-cycle decisions: whether this is the first launch, the window's size on
// that launch, whether a request to quit may go ahead while an install runs, and the Dock's bar
// while it runs.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    // A modal alert; answers the index of the button pressed, 0 for the first one.
    using Alert = std::function<int(const QString& message, const QString& informative,
                                    const QStringList& buttons)>;

    static inline const QString frameKey = QStringLiteral("NSWindow Frame main");
    static constexpr int contentWidth = 780;
    static constexpr int contentHeight = 540;

    // Without an alert of its own the delegate asks with a message box.
    explicit AppDelegate(Platform& platform, Alert alert = {}, QObject* parent = nullptr);

    void applicationWillFinishLaunching();
    void applicationDidFinishLaunching();

    // The quit guard: true to quit now, false to cancel the quit.
    bool applicationShouldTerminate();

    // From now on a SIGTERM (a logout, a `kill`) ends the program as the quit guard's Quit does,
    // without asking: the install stops, the log says why and how the run ended, then `quit`.
    void endOnTermination(std::function<void()> quit);

    // The model, once the window's content has been shown; the delegate never keeps it alive. From
    // then on the Dock's icon follows the install's overall progress.
    void contentShown(Installer& installer);
    Installer* installer() const { return m_installer; }
    bool firstLaunch() const { return m_firstLaunch; }

    static int askWithMessageBox(const QString& message, const QString& informative,
                                 const QStringList& buttons);

private:
    Platform& m_platform;
    Alert m_alert;
    QPointer<Installer> m_installer;
    TerminationSignal* m_termination = nullptr;
    DockProgress* m_dock = nullptr;
    bool m_firstLaunch = false;
};
