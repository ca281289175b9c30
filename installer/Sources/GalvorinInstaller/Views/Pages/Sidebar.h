#pragma once

#include "Installer/Installer.h"
#include "Icon/Tint.h"

#include <QLabel>
#include <QMap>
#include <QWidget>

class Coalescer;

// The filled circle in front of a sidebar row.
class SidebarDot : public QWidget {
    Q_OBJECT

public:
    explicit SidebarDot(QWidget* parent = nullptr);

    // A page to come is a ring, a page done a dot: told apart by shape, each at 3:1.
    void setLook(Tint tint, bool hollow);
    QColor color() const;  // as this widget's palette gives it
    bool hollow() const { return m_hollow; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tint m_tint = Tint::secondary;
    bool m_hollow = false;
};

// Where the user is: the logo and one row per page, the current one stressed. Not a control.
class Sidebar : public QWidget {
    Q_OBJECT

public:
    explicit Sidebar(Installer& installer, QWidget* parent = nullptr);

    static QString label(Wizard::Page page);
    // What a screen reader hears of the sidebar: "Options, step 4 of 6".
    static QString currentPageText(Wizard::Page page);
    QLabel* rowLabel(Wizard::Page page) const { return m_rows.value(page).label; }
    SidebarDot* rowDot(Wizard::Page page) const { return m_rows.value(page).dot; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    struct Row {
        SidebarDot* dot = nullptr;
        QLabel* label = nullptr;
    };

    Installer& m_installer;
    QMap<Wizard::Page, Row> m_rows;
    Coalescer* m_refresh;
};
