#include "Views/Controls/Disclosure.h"

#include "Icon/Icon.h"
#include "Views/Controls/Accessible.h"
#include "Views/Controls/Style.h"

#include <QPainter>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int chevronBox = 13;
constexpr int chevronGap = 5;

}  // namespace

DisclosureToggle::DisclosureToggle(const QString& title, const QFont& font, QWidget* parent)
    : QAbstractButton(parent)
{
    // Spoken as a button that opens a section, not as a check box.
    Accessible::setExpanded(this, false);
    setText(title);
    setFont(font);
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) { Accessible::setExpanded(this, on); });
}

QSize DisclosureToggle::sizeHint() const
{
    return {chevronBox + chevronGap + fontMetrics().horizontalAdvance(text()) + 2,
            std::max(chevronBox, fontMetrics().height()) + 2};
}

void DisclosureToggle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    const Icon chevron(isChecked() ? "chevron.down" : "chevron.right", Tint::secondary);
    const QRectF box(0, (height() - chevronBox) / 2.0, chevronBox, chevronBox);
    chevron.paint(painter, box,
                  Style::color(isDown() ? Tint::primary : Tint::secondary, colours));
    painter.setPen(Style::color(Tint::primary, colours));
    painter.drawText(QRectF(chevronBox + chevronGap, 0, width() - chevronBox - chevronGap, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

Disclosure::Disclosure(const QString& title, QWidget* content, const QFont& font, QWidget* parent)
    : QWidget(parent), m_toggle(new DisclosureToggle(title, font)), m_content(content)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toggle, 0, Qt::AlignLeft);
    // The content lines up with the title, not with the chevron.
    auto* indent = new QHBoxLayout;
    indent->setContentsMargins(chevronBox + chevronGap, 0, 0, 0);
    indent->addWidget(m_content);
    layout->addLayout(indent);
    m_content->setVisible(false);
    connect(m_toggle, &QAbstractButton::toggled, m_content, &QWidget::setVisible);
}

bool Disclosure::isExpanded() const
{
    return m_toggle->isChecked();
}

void Disclosure::setExpanded(bool expanded)
{
    m_toggle->setChecked(expanded);
}
