#pragma once

#include <QLayout>

// Lays out one page: inset on all sides, at most `readingWidth` wide, at the left of its space.
class ReadingLayout : public QLayout {
public:
    ReadingLayout(int readingWidth, int inset, QWidget* parent = nullptr);
    ~ReadingLayout() override;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;

private:
    int pageWidth(int width) const;

    int m_readingWidth;
    int m_inset;
    QLayoutItem* m_item = nullptr;
};
