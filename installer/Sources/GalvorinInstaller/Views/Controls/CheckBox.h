#pragma once

#include "Views/Controls/FocusRing.h"

#include <QCheckBox>

// A Mac-like checkbox; its text, when it has one, stands to the right of the box.
class CheckBox : public QCheckBox, public FocusShape {
    Q_OBJECT

public:
    explicit CheckBox(const QString& text = {}, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    QPainterPath focusShape() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QRectF boxRect() const;
};

// A checkbox with a two-line label: a title and an explanation below it in the secondary colour.
// A click anywhere on it toggles the box.
class CheckOption : public QWidget {
    Q_OBJECT

public:
    CheckOption(const QString& title, const QString& explanation, QWidget* parent = nullptr);

    CheckBox* box() const { return m_box; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CheckBox* m_box;
};
