#pragma once

#include "Installer/Installer.h"

#include <QDialog>

class Button;
class Coalescer;
class QLabel;
class QVBoxLayout;

// The sheet of Remove…: what goes to the Trash, with the sizes, and what stays and why; nothing
// moves until the user clicks Move to Trash.
class RemovalSheet : public QDialog {
    Q_OBJECT

public:
    RemovalSheet(Installer& installer, QWidget* window);

private:
    void refresh();

    Installer& m_installer;
    Coalescer* m_refresh;
    QLabel* m_waiting;
    QVBoxLayout* m_list;
    Button* m_cancel;
    Button* m_move;
    bool m_listed = false;
};
