#include "Views/Controls/PageTitle.h"

#include "Views/Controls/Accessible.h"
#include "Views/Controls/Style.h"

PageTitle::PageTitle(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setObjectName("pageTitle");
    setTextFormat(Qt::PlainText);
    setFont(Style::font(Style::TextStyle::title, QFont::DemiBold));
    // One line on a wide page; a narrow one wraps it rather than cutting it off.
    setWordWrap(true);
    setContentsMargins(0, 0, 0, 6);
    Style::setTint(this, Tint::primary);
    Accessible::setHeading(this);
}
