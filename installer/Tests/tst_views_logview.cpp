// The log view: each log line stays one line of text, a reader who scrolled up keeps their place,
// long lines cannot freeze it, and the keyboard reaches it while it is shown.

#include "ViewsFixture.h"
#include "InstallerProbe.h"

#include "Views/Pages/InstallPage.h"
#include "Views/Pages/LogView.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

namespace {

QString topLine(const LogView& view)
{
    return view.cursorForPosition(QPoint(4, 4)).block().text();
}

// A log view as the page holds it, shown in a small window.
struct ShownLog {
    QWidget window;
    LogView* view;

    explicit ShownLog(Installer& installer) : view(new LogView(installer))
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(view);
        window.resize(360, 200);
        window.show();
    }
};

}  // namespace

class ViewsLogViewTest : public QObject {
    Q_OBJECT

private slots:
    void everyCharacterKeepsALineOnOneLineOfText();
    void readerWhoScrolledUpKeepsTheirPlace();
    void readerWhoseLinesAreTrimmedStaysAtTheOldestLine_data();
    void readerWhoseLinesAreTrimmedStaysAtTheOldestLine();
    void longLineIsShownCut();
    void tabReachesTheLogOnlyWhileShown();
};

void ViewsLogViewTest::everyCharacterKeepsALineOnOneLineOfText()
{
    // Whatever QTextDocument or QTextLayout take as a break, in this Qt: every unit of the BMP.
    QTextDocument document;
    QStringList breaking;
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        if (QChar::isSurrogate(unit))
            continue;
        const QString shown = LogView::displayText("ab" + QString(QChar(unit)) + "cd");
        document.clear();
        QTextCursor(&document).insertText(shown);
        QTextLayout layout(shown);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(1e6);
            ++lines;
        }
        layout.endLayout();
        if (document.blockCount() != 1 || lines != 1)
            breaking.append(QString::number(unit, 16));
    }
    QCOMPARE(breaking, QStringList());

    // And through the view, which is what the user sees.
    ViewsFixture f;
    LogView view(f.installer);
    const QString all = QStringLiteral("a\rb\nc") + QChar(0x2028) + "d" + QChar(0x2029) + "e" + QChar(0xFDD0) +
                        "f" + QChar(0xFDD1) + "g";
    InstallerProbe::log(f.installer).append(all);
    InstallerProbe::log(f.installer).append("next");
    f.turn();
    QCOMPARE(view.document()->blockCount(), 2);
    QCOMPARE(view.document()->firstBlock().text(), QString("a b c d e f g"));
}

void ViewsLogViewTest::readerWhoScrolledUpKeepsTheirPlace()
{
    ViewsFixture f;
    for (int i = 0; i < 300; ++i)
        InstallerProbe::log(f.installer).append(QStringLiteral("line %1").arg(i));
    ShownLog shown(f.installer);
    LogView& view = *shown.view;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    f.turn();
    QVERIFY(view.isAtEnd());
    QScrollBar* bar = view.verticalScrollBar();

    // Scrolled up, new lines and a progress line leave the reader where they are.
    bar->setValue(40);
    const QString reading = topLine(view);
    for (int i = 300; i < 340; ++i)
        InstallerProbe::log(f.installer).append(QStringLiteral("line %1").arg(i));
    InstallerProbe::log(f.installer).append("downloading 5%", true);
    f.turn();
    QCOMPARE(topLine(view), reading);
    QCOMPARE(bar->value(), 40);
    QVERIFY(!view.isAtEnd());

    // Back at the end, the view follows again.
    bar->setValue(bar->maximum());
    InstallerProbe::log(f.installer).append("downloading 6%", true);
    InstallerProbe::log(f.installer).append("line after");
    InstallerProbe::log(f.installer).append("and one more");
    f.turn();
    QVERIFY(view.isAtEnd());
    QCOMPARE(view.cursorForPosition(QPoint(4, view.viewport()->height() - 4)).block().text(),
             QString("and one more"));
}

void ViewsLogViewTest::readerWhoseLinesAreTrimmedStaysAtTheOldestLine_data()
{
    QTest::addColumn<int>("tail");  // characters after the number: long lines wrap in the view
    QTest::newRow("one screen line each") << 0;
    QTest::newRow("wrapped lines") << 150;
}

void ViewsLogViewTest::readerWhoseLinesAreTrimmedStaysAtTheOldestLine()
{
    QFETCH(int, tail);
    ViewsFixture f;
    const auto line = [tail](int i) { return QStringLiteral("line %1 ").arg(i) + QString(tail, QLatin1Char('w')); };
    for (int i = 0; i < 3990; ++i)
        InstallerProbe::log(f.installer).append(line(i));
    ShownLog shown(f.installer);
    LogView& view = *shown.view;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    f.turn();
    QScrollBar* bar = view.verticalScrollBar();

    // A line that outlives the trim stays at the top while the oldest thousand go.
    bar->setValue(view.document()->findBlockByNumber(3500).firstLineNumber());
    f.turn();
    const QString reading = topLine(view);
    QVERIFY(reading.startsWith("line 3500 "));
    QCOMPARE(view.document()->findBlockByNumber(3500).layout()->lineCount() > 1, tail > 0);
    for (int i = 3990; i < 4020; ++i)
        InstallerProbe::log(f.installer).append(line(i));
    f.turn();
    QCOMPARE(view.lineCount(), f.installer.log().lines().size());
    QCOMPARE(topLine(view), reading);

    // A line that is trimmed leaves the reader at the oldest line there is.
    bar->setValue(5);
    for (int i = 4020; i < 5100; ++i)
        InstallerProbe::log(f.installer).append(line(i));
    f.turn();
    QCOMPARE(topLine(view), f.installer.log().lines().first());
    QVERIFY(!view.isAtEnd());
}

void ViewsLogViewTest::longLineIsShownCut()
{
    // Opened after a line of five million characters, the view holds only what the screen log has.
    ViewsFixture f;
    InstallerProbe::log(f.installer).append(QString(5'000'000, QLatin1Char('x')));
    InstallerProbe::log(f.installer).append("next");
    ShownLog shown(f.installer);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    f.turn();
    QCOMPARE(shown.view->document()->blockCount(), 2);
    QVERIFY(shown.view->document()->firstBlock().text().endsWith(
        "… (4990000 more characters in the log file)"));
    QVERIFY(shown.view->document()->characterCount() < 10'100);
}

void ViewsLogViewTest::tabReachesTheLogOnlyWhileShown()
{
    ViewsFixture f;
    InstallerProbe::log(f.installer).append("a line");
    InstallPage page(f.installer);
    page.resize(780, 540);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* toggle = page.findChild<QAbstractButton*>("detailsToggle");
    QVERIFY(toggle);

    // Hidden, the log is no stop: Tab goes round the page without it.
    QSet<QWidget*> visited;
    toggle->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.insert(QApplication::focusWidget());
    }
    QVERIFY(!visited.contains(page.logView()));

    // Shown, Tab reaches it after the switch, and Tab goes on from it.
    page.setShowDetails(true);
    f.turn();
    toggle->setFocus(Qt::TabFocusReason);
    QTest::keyClick(toggle, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page.logView());
    QTest::keyClick(page.logView(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != page.logView());
}

QTEST_MAIN(ViewsLogViewTest)
#include "tst_views_logview.moc"
