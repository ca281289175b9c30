#pragma once

#include "Installer/Installer.h"

#include <QPlainTextEdit>

class Coalescer;

// The on-screen log: read-only, selectable text, laid out lazily. It follows the model by the lines'
// running numbers: new lines are appended, a replaced last line is replaced, trimmed lines are
// dropped from the top; the text is never built again whole while it can be kept in step.
// Scrolls to the end when first shown, and follows new lines while it is scrolled to the end.
class LogView : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit LogView(Installer& installer, QWidget* parent = nullptr);

    int lineCount() const { return static_cast<int>(m_count); }

    // No taller than its minimum by wish: it takes the height the page leaves it.
    QSize sizeHint() const override { return {QPlainTextEdit::sizeHint().width(), minimumHeight()}; }
    bool isAtEnd() const;

    // A line as shown: characters that would start another paragraph or line are spaces.
    static QString displayText(const QString& line);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sync();
    void rebuild();
    void scrollToEnd();

    Installer& m_installer;
    Coalescer* m_refresh;
    quint64 m_first = 0;     // running number of the first line shown
    qsizetype m_count = 0;   // lines shown
    quint64 m_revision = 0;  // of the last line, as shown
    bool m_appeared = false;
};
