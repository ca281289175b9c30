// The saved window frame ("NSWindow Frame main" in the user defaults), as any text: a frame that is
// taken reads back the same once written, and the window made from it opens where a screen shows it.

#include "FuzzInput.h"

#include "FakePlatform.h"

#include "App/AppDelegate.h"
#include "App/MainWindow.h"
#include "Installer/Installer.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>

namespace {

struct World {
    QTemporaryDir dir;
    FakePlatform platform{dir.path()};
    Installer installer{platform, local()};
    AppDelegate delegate{platform, [](const QString&, const QString&, const QStringList&) { return 0; }};

    static Settings local()
    {
        Settings settings = Settings::compiled();
        settings.portURL = QStringLiteral("file:///nonexistent/galvorin-port.git");
        return settings;
    }
};

World& world()
{
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz-window-frame";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    static World* made = new World;  // lives to the end of the run, as the application's does
    return *made;
}

bool seenOnSomeScreen(const QRect& frame)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(frame))
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const std::optional<QRect> frame = MainWindow::frameFromText(text);
    if (frame) {
        FUZZ_CHECK(frame->width() > 0 && frame->height() > 0, text);
        const QString written = MainWindow::frameText(*frame);
        FUZZ_CHECK(MainWindow::frameFromText(written) == frame, text + " was written as " + written);
    }

    w.platform.defaults.insert(AppDelegate::frameKey, text);
    MainWindow window(w.installer, w.delegate);
    if (frame)
        FUZZ_CHECK(seenOnSomeScreen(window.geometry()),
                   text + " opened at " + MainWindow::frameText(window.geometry()));
    return 0;
}
