#pragma once

#include "Icon/Icon.h"

#include <QWidget>

// A symbol as a widget, sized like a glyph of the given font size, centred in a frame of
// `frameWidth` when one is given. Its accessible name says what it means, once told
// (setMeaning: "Done", "Failed"), and until then what it shows.
class IconView : public QWidget {
    Q_OBJECT

public:
    IconView(const Icon& icon, qreal fontSize, QWidget* parent = nullptr);

    const Icon& icon() const { return m_icon; }
    void setIcon(const Icon& icon);
    void setMeaning(const QString& meaning);
    const QString& meaning() const { return m_meaning; }
    void setFrameWidth(int width);
    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);
    QColor color() const;  // the tint as this widget's palette gives it

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF glyphSize() const;

    Icon m_icon;
    QString m_meaning;
    qreal m_fontSize;
    int m_frameWidth = 0;
};
