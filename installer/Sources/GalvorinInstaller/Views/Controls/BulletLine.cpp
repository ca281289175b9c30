#include "Views/Controls/BulletLine.h"

#include "Views/Controls/Accessible.h"

#include <QHBoxLayout>

BulletLine::BulletLine(const QString& line, Style::TextStyle style, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QString text = line;
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    if (line.startsWith(QChar(0x2022)) && space > 0) {
        // The bullet and the space after it make the column, as wide as they are in the text.
        m_bullet = Style::label(line.left(space + 1), style, Tint::primary, Style::Wrap::none);
        m_bullet->setObjectName("bullet");
        Accessible::hide(m_bullet);
        row->addWidget(m_bullet, 0, Qt::AlignTop);
        text = line.mid(space + 1);
    }
    m_text = Style::label(text, style);
    m_text->setObjectName("bulletText");
    row->addWidget(m_text, 1);
}
