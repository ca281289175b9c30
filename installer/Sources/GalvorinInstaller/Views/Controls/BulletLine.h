#pragma once

#include "Views/Controls/Style.h"

#include <QWidget>

// A line of a bulleted list, given as "• text": the bullet in a column of its own, so that the text
// wraps under itself and not under the bullet. A line without a bullet is shown as it is.
class BulletLine : public QWidget {
    Q_OBJECT

public:
    BulletLine(const QString& line, Style::TextStyle style, QWidget* parent = nullptr);

    QLabel* bullet() const { return m_bullet; }  // none when the line has no bullet
    QLabel* text() const { return m_text; }

private:
    QLabel* m_bullet = nullptr;
    QLabel* m_text;
};
