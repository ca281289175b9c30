#include "Views/Pages/LogView.h"

#include "Views/Controls/Coalescer.h"
#include "Views/Controls/Style.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace {

// Characters that QTextDocument takes as the end of a block (CR, LF, U+2029 and the frame marks
// U+FDD0 and U+FDD1) or QTextLayout as a forced line break (U+2028): a line of the log is one block
// of one line of text.
bool breaksLine(QChar c)
{
    switch (c.unicode()) {
    case '\n':
    case '\r':
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
    case 0xFDD0:  // QTextBeginningOfFrame
    case 0xFDD1:  // QTextEndOfFrame
        return true;
    default:
        return false;
    }
}

}  // namespace

QString LogView::displayText(const QString& line)
{
    if (std::none_of(line.cbegin(), line.cend(), breaksLine))
        return line;
    QString shown = line;
    std::replace_if(shown.begin(), shown.end(), breaksLine, QLatin1Char(' '));
    return shown;
}

LogView::LogView(Installer& installer, QWidget* parent)
    : QPlainTextEdit(parent),
      m_installer(installer),
      // A flood of lines redraws the log some 25 times a second, not once per line or per turn.
      m_refresh(new Coalescer([this] { sync(); }, this, 40))
{
    setObjectName("logView");
    setAccessibleName(tr("Log"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setFont(Style::monospaced(11));
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The panel behind it draws the rounded text background.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    Style::slimScrollBar(verticalScrollBar());
    // Reached by Tab while shown, so that the keyboard can scroll and select; Tab goes on from it.
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);

    connect(&installer.log(), &InstallLog::changed, m_refresh, &Coalescer::request);
    rebuild();
}

bool LogView::isAtEnd() const
{
    return verticalScrollBar()->value() == verticalScrollBar()->maximum();
}

void LogView::sync()
{
    const QStringList& log = m_installer.log().lines();
    const quint64 first = m_installer.log().firstSerial();
    const qsizetype count = log.size();
    const quint64 revision = m_installer.log().lastLineRevision();
    const quint64 shownEnd = m_first + m_count;
    const quint64 end = first + count;
    // New lines are followed only by a reader at the end; one who scrolled up keeps their place.
    const bool follow = isAtEnd();

    // Lines shown that the model no longer has, or a log that went back: start over.
    if (first < m_first || end < shownEnd || first >= shownEnd) {
        const qsizetype before = m_count;
        rebuild();
        if (m_count != before)
            scrollToEnd();
        return;
    }

    QScrollBar* bar = verticalScrollBar();
    const QTextBlock top = firstVisibleBlock();
    const int topNumber = top.blockNumber();
    const int intoTop = bar->value() - top.firstLineNumber();
    QTextCursor cursor(document());
    cursor.beginEditBlock();

    // The last line shown was replaced in place.
    if (revision != m_revision && m_count > 0) {
        const qsizetype index = static_cast<qsizetype>(shownEnd - 1 - first);
        QTextBlock last = document()->lastBlock();
        cursor.setPosition(last.position());
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(displayText(log[index]));
    }

    // New lines at the end.
    if (end > shownEnd) {
        const qsizetype from = static_cast<qsizetype>(shownEnd - first);
        QString text;
        for (qsizetype i = from; i < count; ++i) {
            if (m_count > 0 || i > from)
                text += QChar::ParagraphSeparator;
            text += displayText(log[i]);
        }
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }

    // Lines trimmed from the top.
    const int dropped = static_cast<int>(first - m_first);
    if (dropped > 0) {
        cursor.setPosition(0);
        const QTextBlock keep = document()->findBlockByNumber(dropped);
        cursor.setPosition(keep.position(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();

    m_first = first;
    m_count = count;
    m_revision = revision;
    if (follow) {
        scrollToEnd();
    } else if (dropped > 0) {
        // The line at the top stays at the top; when it was trimmed, the oldest line left is.
        const int number = topNumber - dropped;
        const QTextBlock block = document()->findBlockByNumber(std::max(number, 0));
        bar->setValue(block.firstLineNumber() + (number >= 0 ? intoTop : 0));
    }
}

void LogView::rebuild()
{
    const QStringList& log = m_installer.log().lines();
    QString text;
    for (qsizetype i = 0; i < log.size(); ++i) {
        if (i > 0)
            text += QChar::ParagraphSeparator;
        text += displayText(log[i]);
    }
    setPlainText(text);
    m_first = m_installer.log().firstSerial();
    m_count = log.size();
    m_revision = m_installer.log().lastLineRevision();
}

void LogView::scrollToEnd()
{
    if (m_count == 0)
        return;
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->maximum());
}

void LogView::showEvent(QShowEvent* event)
{
    QPlainTextEdit::showEvent(event);
    if (!m_appeared) {
        m_appeared = true;
        scrollToEnd();
    }
}

void LogView::resizeEvent(QResizeEvent* event)
{
    // A log that was at its end stays there when the view changes size.
    const bool atEnd = isAtEnd();
    QPlainTextEdit::resizeEvent(event);
    if (atEnd)
        scrollToEnd();
}

