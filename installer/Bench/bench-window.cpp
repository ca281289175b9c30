// bench-window [PAIRS]: the time from starting a process to the first map of its window, for the
// installer's window (the model on a simulated Mac in a temporary folder, as the program makes it)
// and for a Qt Widgets hello window (a label and a button), in PAIRS interleaved pairs (15 by
// default). Both are this program, started again with the same Qt and the same libraries, so that
// only what each builds before its window maps differs. Offscreen unless a platform is set.
//
// Prints the median milliseconds of each, and last "ratio:" (the installer's over the hello
// window's).

#include "App/AppDelegate.h"
#include "App/MainWindow.h"
#include "FakePlatform.h"
#include "Installer/Installer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>

namespace {

// Says "mapped" on standard output at the first exposure of `widget`'s window, then quits.
class FirstMap : public QObject {
public:
    explicit FirstMap(QWidget& widget) : m_widget(widget) { widget.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == &m_widget && m_widget.windowHandle())
            m_widget.windowHandle()->installEventFilter(this);
        if (event->type() == QEvent::Expose && watched == m_widget.windowHandle() &&
            m_widget.windowHandle()->isExposed() && !m_said) {
            m_said = true;
            std::fputs("mapped\n", stdout);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& m_widget;
    bool m_said = false;
};

int hello(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello")));
    layout->addWidget(new QPushButton(QStringLiteral("Quit")));
    FirstMap map(window);
    window.show();
    return QApplication::exec();
}

int installer(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GalvorinInstaller"));
    QTemporaryDir root;
    FakePlatform platform(root.path());
    AppDelegate delegate(platform);
    Installer model(platform);
    delegate.applicationWillFinishLaunching();
    MainWindow window(model, delegate);
    FirstMap map(window);
    window.show();
    delegate.applicationDidFinishLaunching();
    return QApplication::exec();
}

// Milliseconds from starting this program in `mode` until its window said it mapped; -1 on failure.
double millisecondsToFirstMap(const QString& mode)
{
    // Qt's run-time folder in a temporary one; what the platform plugin says is not read.
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {mode});
    double mapped = -1;
    while (child.waitForReadyRead(30000)) {
        if (child.readAll().contains("mapped")) {
            mapped = timer.nsecsElapsed() / 1e6;
            break;
        }
    }
    if (!child.waitForFinished(30000))
        child.kill();
    child.waitForFinished();
    return mapped;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && QByteArray(argv[1]) == "--hello")
        return hello(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "--installer")
        return installer(argc, argv);

    QCoreApplication application(argc, argv);
    bool ok = true;
    const int pairs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt(&ok) : 15;
    if (argc > 2 || !ok || pairs < 1) {
        std::fprintf(stderr, "usage: bench-window [PAIRS]\n");
        return 2;
    }
    QList<double> ours;
    QList<double> hellos;
    for (int pair = 0; pair < pairs; ++pair) {
        const double window = millisecondsToFirstMap(QStringLiteral("--installer"));
        const double hello = millisecondsToFirstMap(QStringLiteral("--hello"));
        if (window < 0 || hello < 0) {
            std::fprintf(stderr, "a window did not map\n");
            return 1;
        }
        ours.append(window);
        hellos.append(hello);
    }
    std::printf("installer-ms: %.1f\n", median(ours));
    std::printf("hello-ms: %.1f\n", median(hellos));
    std::printf("ratio: %.2f\n", median(ours) / median(hellos));
    return 0;
}
