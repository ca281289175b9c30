#pragma once

#include "Icon/Tint.h"

#include <QWidget>

// One line of text that is shortened with an ellipsis when it does not fit; or, when told to wrap,
// the whole text on as many lines as it needs, broken between words or, in a long path, anywhere.
// The whole text stays in its tooltip and accessible name.
class ElidedLabel : public QWidget {
    Q_OBJECT

public:
    ElidedLabel(const QString& text, const QFont& font, Tint tint, Qt::TextElideMode mode,
                QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    QString displayedText() const;  // as it fits the current width
    // A label that takes whatever width its row leaves it need not ask for a new layout whenever
    // its text changes.
    void setWidthFollowsText(bool follows);
    bool wrapped() const { return m_wrapped; }
    void setWrapped(bool wrapped);

    bool hasHeightForWidth() const override { return m_wrapped; }
    int heightForWidth(int width) const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the whole text out in lines of `width`; draws it too when given a painter.
    int layOut(int width, QPainter* painter) const;
    int lineHeight() const;

    QString m_text;
    Tint m_tint;
    bool m_wrapped = false;
    Qt::TextElideMode m_mode;
    bool m_widthFollowsText = true;
};
