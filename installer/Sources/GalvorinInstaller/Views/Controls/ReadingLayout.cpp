#include "Views/Controls/ReadingLayout.h"

#include <algorithm>

ReadingLayout::ReadingLayout(int readingWidth, int inset, QWidget* parent)
    : QLayout(parent), m_readingWidth(readingWidth), m_inset(inset)
{
    setContentsMargins(0, 0, 0, 0);
}

ReadingLayout::~ReadingLayout()
{
    delete m_item;
}

void ReadingLayout::addItem(QLayoutItem* item)
{
    delete m_item;
    m_item = item;
}

QLayoutItem* ReadingLayout::itemAt(int index) const
{
    return index == 0 ? m_item : nullptr;
}

QLayoutItem* ReadingLayout::takeAt(int index)
{
    if (index != 0 || !m_item)
        return nullptr;
    QLayoutItem* item = m_item;
    m_item = nullptr;
    return item;
}

int ReadingLayout::count() const
{
    return m_item ? 1 : 0;
}

int ReadingLayout::pageWidth(int width) const
{
    return std::max(0, std::min(m_readingWidth, width - 2 * m_inset));
}

QSize ReadingLayout::sizeHint() const
{
    const QSize page = m_item ? m_item->sizeHint() : QSize();
    return {std::min(page.width(), m_readingWidth) + 2 * m_inset, page.height() + 2 * m_inset};
}

QSize ReadingLayout::minimumSize() const
{
    const QSize page = m_item ? m_item->minimumSize() : QSize();
    return {std::min(page.width(), m_readingWidth) + 2 * m_inset, page.height() + 2 * m_inset};
}

bool ReadingLayout::hasHeightForWidth() const
{
    return m_item && m_item->hasHeightForWidth();
}

int ReadingLayout::heightForWidth(int width) const
{
    return m_item->heightForWidth(pageWidth(width)) + 2 * m_inset;
}

Qt::Orientations ReadingLayout::expandingDirections() const
{
    return Qt::Horizontal | Qt::Vertical;
}

void ReadingLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    if (!m_item)
        return;
    m_item->setGeometry(QRect(rect.x() + m_inset, rect.y() + m_inset, pageWidth(rect.width()),
                              std::max(0, rect.height() - 2 * m_inset)));
}
