#include "Views/Pages/LogView.h"

#include "Views/Controls/Coalescer.h"
#include "Views/Controls/Style.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace {

// A line is one block of the text: characters that would start another block are shown as spaces.
bool breaksBlock(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator;
}

QString forDisplay(const QString& line)
{
    if (std::none_of(line.cbegin(), line.cend(), breaksBlock))
        return line;
    QString shown = line;
    std::replace_if(shown.begin(), shown.end(), breaksBlock, QLatin1Char(' '));
    return shown;
}

}  // namespace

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
    setFocusPolicy(Qt::ClickFocus);

    connect(&installer, &Installer::logChanged, m_refresh, &Coalescer::request);
    rebuild();
}

bool LogView::isAtEnd() const
{
    return verticalScrollBar()->value() == verticalScrollBar()->maximum();
}

void LogView::sync()
{
    const QStringList& log = m_installer.log();
    const quint64 first = m_installer.logFirstSerial();
    const qsizetype count = log.size();
    const quint64 revision = m_installer.logLastLineRevision();
    const quint64 shownEnd = m_first + m_count;
    const quint64 end = first + count;

    // Lines shown that the model no longer has, or a log that went back: start over.
    if (first < m_first || end < shownEnd || first >= shownEnd) {
        const qsizetype before = m_count;
        rebuild();
        if (m_count != before)
            scrollToEnd();
        return;
    }

    const qsizetype previousCount = m_count;
    QTextCursor cursor(document());
    cursor.beginEditBlock();

    // The last line shown was replaced in place.
    if (revision != m_revision && m_count > 0) {
        const qsizetype index = static_cast<qsizetype>(shownEnd - 1 - first);
        QTextBlock last = document()->lastBlock();
        cursor.setPosition(last.position());
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(forDisplay(log[index]));
    }

    // New lines at the end.
    if (end > shownEnd) {
        const qsizetype from = static_cast<qsizetype>(shownEnd - first);
        QString text;
        for (qsizetype i = from; i < count; ++i) {
            if (m_count > 0 || i > from)
                text += QChar::ParagraphSeparator;
            text += forDisplay(log[i]);
        }
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }

    // Lines trimmed from the top.
    if (first > m_first) {
        const int drop = static_cast<int>(first - m_first);
        cursor.setPosition(0);
        const QTextBlock keep = document()->findBlockByNumber(drop);
        cursor.setPosition(keep.position(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();

    m_first = first;
    m_count = count;
    m_revision = revision;
    if (m_count != previousCount)
        scrollToEnd();
}

void LogView::rebuild()
{
    const QStringList& log = m_installer.log();
    QString text;
    for (qsizetype i = 0; i < log.size(); ++i) {
        if (i > 0)
            text += QChar::ParagraphSeparator;
        text += forDisplay(log[i]);
    }
    setPlainText(text);
    m_first = m_installer.logFirstSerial();
    m_count = log.size();
    m_revision = m_installer.logLastLineRevision();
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

