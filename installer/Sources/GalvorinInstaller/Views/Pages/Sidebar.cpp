#include "Views/Pages/Sidebar.h"

#include "Icon/LogoIcon.h"
#include "Views/Controls/Accessible.h"
#include "Views/Controls/Coalescer.h"
#include "Views/Controls/Style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

SidebarDot::SidebarDot(QWidget* parent) : QWidget(parent)
{
    setFixedSize(8, 8);
    // The row's label and the sidebar's name say it all; a dot is only drawn.
    Accessible::hide(this);
}

void SidebarDot::setLook(Tint tint, bool hollow)
{
    m_tint = tint;
    m_hollow = hollow;
    update();
}

QColor SidebarDot::color() const
{
    return m_tint == Tint::accent ? Style::controlAccent(palette()) : Style::color(m_tint, palette());
}

void SidebarDot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_hollow) {
        painter.setPen(QPen(color(), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(color());
    painter.drawEllipse(QRectF(rect()));
}

QString Sidebar::label(Wizard::Page page)
{
    switch (page) {
    //: The sidebar's name for the first page, which says what the installer does.
    case Wizard::Page::welcome: return tr("Introduction");
    //: The sidebar's name for the page that checks the Mac has what the install needs.
    case Wizard::Page::requirements: return tr("Requirements");
    //: The sidebar's name for the page where the user chooses their copy of the game.
    case Wizard::Page::game: return tr("Your Game");
    //: The sidebar's name for the page of the install's choices.
    case Wizard::Page::options: return tr("Options");
    //: The sidebar's name for the page where the installer builds the game.
    case Wizard::Page::install: return tr("Build");
    //: The sidebar's name for the last page, shown once the game is installed.
    case Wizard::Page::finish: return tr("Done");
    }
    return {};
}

Sidebar::Sidebar(Installer& installer, QWidget* parent)
    : QWidget(parent), m_installer(installer), m_refresh(new Coalescer([this] { refresh(); }, this))
{
    // The window's first part: the interfaces of the drawn controls are there before any of them.
    Accessible::install();
    setObjectName("sidebar");
    Accessible::setRole(this, QAccessible::Grouping);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(24, 24, 24, 24);
    stack->setSpacing(0);
    stack->addWidget(new LogoIcon(LogoIcon::sidebarSize), 0, Qt::AlignLeft);
    stack->addSpacing(16);
    for (Wizard::Page page : Wizard::allPages()) {
        Row row;
        row.dot = new SidebarDot;
        // Wrapped between words, so that a longer language's label is never cut.
        row.label = Style::label(label(page), Style::TextStyle::body, Tint::secondary);
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 6, 0, 6);
        line->setSpacing(10);
        line->addWidget(row.dot, 0, Qt::AlignVCenter);
        line->addWidget(row.label, 1, Qt::AlignVCenter);
        stack->addLayout(line);
        m_rows.insert(page, row);
    }
    stack->addStretch(1);

    connect(&installer.wizard(), &Wizard::pageChanged, m_refresh, &Coalescer::request);
    refresh();
}

QString Sidebar::currentPageText(Wizard::Page page)
{
    return tr("%1, step %2 of %3")
        .arg(label(page))
        .arg(Wizard::position(page) + 1)
        .arg(Wizard::allPages().size());
}

void Sidebar::refresh()
{
    const int current = Wizard::position(m_installer.wizard().page());
    setAccessibleName(currentPageText(m_installer.wizard().page()));
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        const int position = Wizard::position(it.key());
        const bool isCurrent = position == current;
        it->dot->setLook(isCurrent ? Tint::accent : Tint::secondary, position > current);
        it->label->setFont(Style::font(Style::TextStyle::body, isCurrent ? QFont::DemiBold : QFont::Normal));
        Style::setTint(it->label, isCurrent ? Tint::primary : Tint::secondary);
    }
}

void Sidebar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Style::secondaryBackground(palette()));
}
