#include "App/MainWindow.h"

#include "Views/Pages/ContentView.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

MainWindow::MainWindow(Installer& installer, AppDelegate& delegate, bool rehearsal, QWidget* parent)
    : QMainWindow(parent), m_installer(installer), m_delegate(delegate)
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(title(rehearsal));
    m_content = new ContentView(installer, this);
    m_content->setMinimumSize(AppDelegate::contentWidth, AppDelegate::contentHeight);
    setCentralWidget(m_content);
    resize(AppDelegate::contentWidth, AppDelegate::contentHeight);
    // The Finish page's Quit closes the window, which asks the quit guard like any other way out.
    connect(m_content, &ContentView::quitRequested, this, &QWidget::close);
    restoreFrame();
}

QString MainWindow::title(bool rehearsal)
{
    // Whole titles: a language may not put the rehearsal's mark at the end.
    return rehearsal ? tr("Galvorin Everline for Apple silicon (rehearsal)")
                     : tr("Galvorin Everline for Apple silicon");
}

QString MainWindow::frameText(const QRect& frame)
{
    return QStringLiteral("%1 %2 %3 %4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

std::optional<QRect> MainWindow::frameFromText(const QString& text)
{
    const QStringList pieces = text.split(' ', Qt::SkipEmptyParts);
    if (pieces.size() != 4)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = pieces[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Within the sizes Qt gives widgets, so that no edge of the frame overflows.
    for (int number : numbers) {
        if (number < -QWIDGETSIZE_MAX || number > QWIDGETSIZE_MAX)
            return std::nullopt;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    m_delegate.contentShown(m_installer);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_delegate.applicationShouldTerminate()) {
        event->ignore();
        return;
    }
    saveFrame();
    event->accept();
}

void MainWindow::restoreFrame()
{
    const std::optional<QString> saved =
        m_installer.platform().defaultsString(AppDelegate::frameKey);
    if (!saved)
        return;
    std::optional<QRect> frame = frameFromText(*saved);
    if (!frame)
        return;
    // A frame left on a screen that is gone would open the window where nobody can see it.
    bool onScreen = false;
    for (QScreen* screen : QGuiApplication::screens())
        onScreen = onScreen || screen->availableGeometry().intersects(*frame);
    if (!onScreen) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            frame->moveCenter(screen->availableGeometry().center());
    }
    setGeometry(*frame);
}

void MainWindow::saveFrame()
{
    m_installer.platform().setDefaultsString(AppDelegate::frameKey, frameText(geometry()));
}
