#pragma once

#include "App/AppDelegate.h"
#include "Installer/Installer.h"

#include <QMainWindow>
#include <QRect>
#include <optional>

class ContentView;

// The program's only window. Its frame is kept in the user defaults between launches; closing it
// asks the application to quit, through the quit guard.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(Installer& installer, AppDelegate& delegate, bool rehearsal = false,
               QWidget* parent = nullptr);

    static QString title(bool rehearsal);

    // The frame as stored: "x y w h" of the content in screen coordinates.
    static QString frameText(const QRect& frame);
    static std::optional<QRect> frameFromText(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void restoreFrame();
    void saveFrame();

    Installer& m_installer;
    AppDelegate& m_delegate;
    ContentView* m_content = nullptr;
};
