#pragma once

#include "Installer/Installer.h"

#include <QList>
#include <QTimer>
#include <QWidget>
#include <functional>

class Coalescer;
class QVBoxLayout;

// The system check as one row per requirement, checked again every 5 seconds until all is met.
class RequirementsPage : public QWidget {
    Q_OBJECT

public:
    explicit RequirementsPage(Installer& installer, QWidget* parent = nullptr);

    bool askedForTools() const { return m_askedForTools; }
    const QTimer& timer() const { return m_timer; }

    // What the page does to check; the model's check unless replaced (tests count the calls).
    void setCheck(std::function<void()> check) { m_check = std::move(check); }
    // One tick of the timer: a check when nothing is met yet and none is under way.
    void tick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    static QString readyText();
    // What a reader is told when a check ends.
    QString resultText() const;
    void rebuildRows();
    void askForTools();
    QWidget* row(const Requirement& requirement);
    QWidget* toolsHelp();

    Installer& m_installer;
    std::function<void()> m_check;
    Coalescer* m_refresh;
    QTimer m_timer;
    bool m_appeared = false;
    bool m_askedForTools = false;

    QWidget* m_checkingRow;
    QWidget* m_rows;
    QVBoxLayout* m_rowLayout;
    QWidget* m_ready;
    QList<Requirement> m_shown;
    bool m_shownAsked = false;
    bool m_built = false;
};
