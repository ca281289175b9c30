#pragma once

// Shared by the view tests: a model on a simulated Mac in a temporary folder, and a way to let the
// views' coalesced refreshes run.

#include "FakePlatform.h"
#include "TestFolders.h"

#include "Installer/Installer.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>

// A port that cannot be fetched from anywhere, so that an install a test starts fails at once and
// never reaches the network.
inline Settings localSettings()
{
    Settings settings = Settings::compiled();
    settings.portURL = QStringLiteral("file:///nonexistent/galvorin-port.git");
    return settings;
}

struct ViewsFixture {
    QTemporaryDir dir;
    FakePlatform platform{dir.path()};
    Installer installer{platform, localSettings()};

    ViewsFixture() { settle(); }

    // Waits out any background work the model started by itself, so that the test's own state
    // is not overwritten when it ends.
    void settle()
    {
        TestFolders::waitFor([this] { return !installer.inspecting() && !installer.checking(); }, 10000);
        turn();
    }

    QString path(const QString& relative) const { return dir.path() + "/" + relative; }

    // One turn of the event loop: every refresh asked for so far runs.
    static void turn()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

// Whether the widget would be seen if its window were on screen.
inline bool shown(const QWidget* widget)
{
    return widget && widget->isVisibleTo(widget->window());
}
