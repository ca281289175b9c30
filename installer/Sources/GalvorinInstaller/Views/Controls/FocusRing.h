#pragma once

#include <QPainterPath>
#include <QPointer>
#include <QWidget>

// A control that tells the focus ring its outline, in its own coordinates. Others get a ring around
// their whole rectangle.
class FocusShape {
public:
    virtual ~FocusShape() = default;
    virtual QPainterPath focusShape() const = 0;
};

// The keyboard focus ring of every control inside `host`: drawn just outside the control's outline,
// with a gap, in a colour that stands out from the window, so that it shows on a filled button as on
// a plain one. One widget above the others, so that no control needs room of its own for it.
class FocusRing : public QWidget {
    Q_OBJECT

public:
    explicit FocusRing(QWidget* host);

    QWidget* target() const { return m_target; }
    // The ring's outline, in this widget's coordinates; empty while no control inside has the focus.
    const QPainterPath& ring() const { return m_ring; }

    static constexpr qreal gap = 1.0;
    static constexpr qreal thickness = 3.0;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* now);
    void place();
    void watch(bool on);

    QWidget* m_host;
    QPointer<QWidget> m_target;
    QList<QPointer<QWidget>> m_watched;
    QPainterPath m_ring;
};
