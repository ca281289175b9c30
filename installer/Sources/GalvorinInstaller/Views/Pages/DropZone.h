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
    // The dashed border: the accent while something is dragged over it, otherwise a grey; both keep
    // 3:1 against the window, as the parts of a control must.
    static QColor borderColor(bool dropping, const QPalette& palette);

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
