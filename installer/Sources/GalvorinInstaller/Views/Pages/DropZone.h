#pragma once

#include "Installer/Installer.h"

#include <QWidget>

class IconView;
class QMimeData;

// Where the game's bundle, or the folder it is in, can be dropped. Takes a drag that holds a file,
// and of several items the game among them; highlighted while an acceptable drag hovers over it.
class DropZone : public QWidget {
    Q_OBJECT

public:
    explicit DropZone(Installer& installer, QWidget* parent = nullptr);

    bool dropping() const { return m_dropping; }
    static bool acceptable(const QMimeData* data);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setDropping(bool dropping);

    Installer& m_installer;
    IconView* m_folder;
    bool m_dropping = false;
};
