#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <functional>

// A panel drawn as a filled rounded rectangle behind its layout; the fill is worked out from the
// palette each time it is drawn.
class RoundedBox : public QWidget {
public:
    using Fill = std::function<QColor(const QPalette&)>;

    RoundedBox(qreal radius, Fill fill, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_radius;
    Fill m_fill;
};
