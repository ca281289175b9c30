#pragma once

#include "Installer/Installer.h"

#include <QWidget>

class Coalescer;
class QLabel;

// The end: where the game is, Play, tips and Show in Finder.
class FinishPage : public QWidget {
    Q_OBJECT

public:
    explicit FinishPage(Installer& installer, QWidget* parent = nullptr);

    // Where the finished app is, in a sentence, from the app's location.
    static QString whereItIs(const QString& installedApp);

private:
    void refresh();
    void play();
    void showInFinder();

    Installer& m_installer;
    Coalescer* m_refresh;
    QLabel* m_where;
};
