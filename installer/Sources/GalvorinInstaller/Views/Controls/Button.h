#pragma once

#include "Views/Controls/FocusRing.h"

#include <QPushButton>

// A push button drawn the way a Mac draws them: plain (bordered), filled with the accent colour,
// or borderless; in the regular or the large control size.
class Button : public QPushButton, public FocusShape {
    Q_OBJECT

public:
    enum class Look { plain, filled, borderless };
    enum class Size { regular, large };

    Button(const QString& text, Look look, Size size, QWidget* parent = nullptr);

    Look look() const { return m_look; }
    Size controlSize() const { return m_size; }
    void setLook(Look look);
    void setControlSize(Size size);
    // A symbol before the text, in the text's colour.
    void setSymbol(const QString& name);
    const QString& symbol() const { return m_symbol; }
    // Extra space on the left and right inside the button.
    void setExtraPadding(int points);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    QPainterPath focusShape() const override;

    // What the button is drawn with: its fill (over what stands behind it) and its label.
    static QColor fillColor(Look look, bool enabled, bool pressed, const QPalette& palette);
    static QColor labelColor(Look look, bool enabled, bool pressed, const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF symbolSize() const;
    int padding() const;

    Look m_look;
    Size m_size;
    QString m_symbol;
    int m_extraPadding = 0;
};

// The prominent treatment: filled with the accent colour, large, and the window's default button,
// which Return presses while it is enabled.
Button* primary(Button* button);
