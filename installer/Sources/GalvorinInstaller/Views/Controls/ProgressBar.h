#pragma once

#include <QWidget>

// A slim horizontal bar for a fraction from 0 to 1.
class ProgressBar : public QWidget {
    Q_OBJECT

public:
    explicit ProgressBar(QWidget* parent = nullptr);

    double value() const { return m_value; }
    void setValue(double fraction);
    // The value as a screen reader hears it: whole percent.
    static int percent(double fraction);
    static QString percentText(double fraction);

    QSize sizeHint() const override { return {200, 6}; }
    QSize minimumSizeHint() const override { return {40, 6}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_value = 0;
};
