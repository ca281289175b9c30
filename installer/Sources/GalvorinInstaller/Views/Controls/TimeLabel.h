#pragma once

#include "Icon/Tint.h"

#include <QWidget>

// A short text whose digits all take the same width, so that a running clock does not jitter.
class TimeLabel : public QWidget {
    Q_OBJECT

public:
    TimeLabel(const QFont& font, Tint tint, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal digitWidth() const;
    qreal advance(QChar c) const;

    QString m_text;
    Tint m_tint;
};
