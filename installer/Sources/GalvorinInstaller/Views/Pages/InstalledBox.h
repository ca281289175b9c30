#pragma once

#include "Installer/Installer.h"

#include <QPointer>
#include <QWidget>

class Button;
class Coalescer;
class QLabel;
class RemovalSheet;

// On the Welcome page of a returning user: the game is installed, where it is, Check for Updates
// with its answer, and Remove…, which opens the sheet that lists what goes to the Trash.
class InstalledBox : public QWidget {
    Q_OBJECT

public:
    explicit InstalledBox(Installer& installer, QWidget* parent = nullptr);

private:
    void refresh();
    void openRemovalSheet();

    Installer& m_installer;
    Coalescer* m_refresh;
    QLabel* m_title;
    QLabel* m_where;
    QLabel* m_update;
    QLabel* m_removal;
    Button* m_check;
    Button* m_remove;
    QPointer<RemovalSheet> m_sheet;
    InstalledGame::Update m_updateSaid = InstalledGame::Update::notAsked;
    InstalledGame::Removing m_removalSaid = InstalledGame::Removing::no;
};
