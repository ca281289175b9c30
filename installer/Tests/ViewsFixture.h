#pragma once

// Shared by the view tests: a model on a simulated Mac in a temporary folder, and a way to let the
// views' coalesced refreshes run.

#include "FakePlatform.h"
#include "TestFolders.h"

#include "Installer/Installer.h"
#include "Shell/Shell.h"
#include "Views/Controls/Coalescer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>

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
        TestFolders::waitFor([this] { return !installer.checks().inspecting() && !installer.checks().checking(); }, 10000);
        turn();
    }

    QString path(const QString& relative) const { return dir.path() + "/" + relative; }

    // Lets every refresh asked for so far run: the next turn of the event loop, and for the views
    // that redraw at most so often, until their interval has passed.
    static void turn()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        TestFolders::waitFor([] {
            const QWidgetList widgets = QApplication::allWidgets();
            for (const QWidget* widget : widgets) {
                for (const Coalescer* refresh : widget->findChildren<Coalescer*>(Qt::FindDirectChildrenOnly)) {
                    if (refresh->pending())
                        return false;
                }
            }
            return true;
        }, 2000);
        QCoreApplication::processEvents();
    }
};

// A steady clock in milliseconds that moves only when told, for the views that count time.
struct TestClock {
    qint64 now = 1'000'000;
    std::function<qint64()> clock()
    {
        return [this] { return now; };
    }
    void advance(qint64 ms) { now += ms; }
};

// Whether the widget would be seen if its window were on screen.
inline bool shown(const QWidget* widget)
{
    return widget && widget->isVisibleTo(widget->window());
}

// A stand-in for xcode-select on the PATH that notes each call, for as long as it lives.
class XcodeSelect {
public:
    explicit XcodeSelect(ViewsFixture& f) : m_record(f.path("xcode-select.calls")), m_path(qgetenv("PATH"))
    {
        // Records every call; the tools are never found, so a real check calls them missing.
        TestFolders::makeExecutable(f.path("bin/xcode-select"),
                                    "#!/bin/sh\necho \"$@\" >> " + Shell::quoted(m_record).toUtf8() +
                                        "\n[ \"$1\" != -p ]\n");
        TestFolders::makeExecutable(f.path("bin/xcrun"), "#!/bin/sh\nexit 1\n");
        qputenv("PATH", f.path("bin").toUtf8() + ":" + m_path);
    }
    ~XcodeSelect() { qputenv("PATH", m_path); }
    QStringList calls() const
    {
        return QString::fromUtf8(TestFolders::readFile(m_record)).split('\n', Qt::SkipEmptyParts);
    }

private:
    QString m_record;
    QByteArray m_path;
};
