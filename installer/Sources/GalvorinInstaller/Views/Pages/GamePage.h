#pragma once

#include "Installer/Installer.h"

#include <QWidget>

class Coalescer;
class Disclosure;
class DropZone;
class QVBoxLayout;

// Where the game is: the drop zone, the choice, the verdict and how to find the game in Steam.
class GamePage : public QWidget {
    Q_OBJECT

public:
    explicit GamePage(Installer& installer, QWidget* parent = nullptr);

    DropZone* dropZone() const { return m_dropZone; }
    Disclosure* help() const { return m_help; }

private:
    void refresh();

    enum class Status { none, checking, result };

    Installer& m_installer;
    Coalescer* m_refresh;
    DropZone* m_dropZone;
    Disclosure* m_help;
    QWidget* m_status;
    QVBoxLayout* m_statusLayout;
    Status m_shownStatus = Status::none;
    std::optional<QString> m_shownApp;
    std::optional<GameReport> m_shownGame;
    bool m_built = false;
};
