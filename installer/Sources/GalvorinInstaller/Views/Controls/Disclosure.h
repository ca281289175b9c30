#pragma once

#include <QAbstractButton>
#include <QWidget>

// The title line of a disclosure section: a chevron and the title; a click toggles the section.
class DisclosureToggle : public QAbstractButton {
    Q_OBJECT

public:
    DisclosureToggle(const QString& title, const QFont& font, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A section that shows its content only while expanded.
class Disclosure : public QWidget {
    Q_OBJECT

public:
    Disclosure(const QString& title, QWidget* content, const QFont& font, QWidget* parent = nullptr);

    DisclosureToggle* toggle() const { return m_toggle; }
    QWidget* content() const { return m_content; }
    bool isExpanded() const;
    void setExpanded(bool expanded);

private:
    DisclosureToggle* m_toggle;
    QWidget* m_content;
};
