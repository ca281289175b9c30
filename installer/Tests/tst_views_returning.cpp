// The Welcome page of a returning user, on real widgets after a real install of the sample port:
// that the game is installed, Check for Updates and its answer, and the sheet of Remove….
#include "InstallFixture.h"
#include "InstallerProbe.h"
#include "TestFolders.h"

#include "Views/Controls/BulletLine.h"
#include "Views/Pages/WelcomePage.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Runs the Welcome page against real installer objects and looks up its widgets by object name, so
// those names are part of what is tested. One port is prepared for the whole run, while setup and
// teardown surround every test function and each of its data rows. The fixture supplies the port,
// the code folder and a platform object that records announcements and trashed paths; the tests
// compare these records with what the page shows. Answers and sheets are waited for, since they
// need not be there when a click returns.
class ViewsReturningTest : public QObject, InstallFixture {
    Q_OBJECT

private slots:
    void initTestCase() { makeSharedPort(); }
    void init() { setUpTest(); }
    void cleanup() { tearDownTest(); }
    void firstStartOffersNothing();
    void checkForUpdates_data();
    void checkForUpdates();
    void removeFromTheSheet_data();
    void removeFromTheSheet();

private:
    // Null while no modal widget is active or the active one is not a QDialog, which lets the
    // tests poll it until the sheet opens.
    static QDialog* sheet() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }
    static QStringList listed(QDialog* sheet, const char* kind);
};

QStringList ViewsReturningTest::listed(QDialog* dialog, const char* kind)
{
    QStringList lines;
    // The kind is the object name shared by the lines of one list, such as "goesToTrash" or
    // "stays".
    for (const BulletLine* line : dialog->findChildren<BulletLine*>(kind))
        lines.append(line->text()->text());
    return lines;
}

void ViewsReturningTest::firstStartOffersNothing()
{
    auto installer = makeInstaller();
    WelcomePage page(*installer);
    // A null result means the box does not exist in the page at all, not merely that it is hidden.
    QVERIFY(!page.findChild<QWidget*>("installedBox"));
    QVERIFY(page.findChild<QWidget*>("needsBox"));
}

void ViewsReturningTest::checkForUpdates_data()
{
    QTest::addColumn<bool>("newer");
    QTest::addColumn<QString>("answer");
    QTest::newRow("a newer main") << true << "An update is available";
    QTest::newRow("the same main") << false << "You have the latest version";
}

void ViewsReturningTest::checkForUpdates()
{
    QFETCH(bool, newer);
    QFETCH(QString, answer);

    auto installer = installThenStartAgain();
    QVERIFY(installer);
    // The commit lands after the installer has started again but before the click, so only the
    // check itself can bring it to light.
    if (newer)
        commitChange(m_ownPort, "README.md", "\nA newer version.\n");
    WelcomePage page(*installer);
    page.show();
    QVERIFY(page.findChild<QWidget*>("installedBox"));
    QVERIFY(!page.findChild<QWidget*>("needsBox"));
    auto* where = page.findChild<QLabel*>("installedWhere");
    QCOMPARE(where->text(), "It's in your Applications folder. Click Continue to update it and build it again.");
    auto* said = page.findChild<QLabel*>("updateAnswer");
    // Tests the label's own hidden flag; the later isVisible() also needs the page to be shown.
    QVERIFY(said->isHidden());

    page.findChild<QPushButton*>("checkForUpdatesButton")->click();
    QVERIFY(TestFolders::waitFor([&] { return said->isVisible() && said->text() == answer; }));
    // Exactly one announcement may contain the answer, so a repeated one fails too.
    QCOMPARE(m_platform->announced.filter(answer).size(), 1);
}

void ViewsReturningTest::removeFromTheSheet_data()
{
    QTest::addColumn<bool>("ownChange");
    QTest::newRow("nothing of the user's") << false;
    QTest::newRow("a change of the user's") << true;
}

void ViewsReturningTest::removeFromTheSheet()
{
    QFETCH(bool, ownChange);

    auto installer = installThenStartAgain();
    QVERIFY(installer);
    // Taken before the removal, to be compared with the trashed paths at the end.
    const QString app = *installer->installedGame().app();
    if (ownChange)
        TestFolders::writeFile(m_codeDir + "/README.md", "My own notes.\n");
    QWidget window;
    auto* page = new WelcomePage(*installer, &window);
    window.show();

    // Return on the sheet keeps everything.
    page->findChild<QPushButton*>("removeButton")->click();
    QVERIFY(TestFolders::waitFor([] { return sheet() != nullptr; }));
    // The pointer turns null once the dialog is deleted, so the second sheet() cannot pick up the
    // first one again.
    QPointer<QDialog> first = sheet();
    // Return is pressed only once the button is enabled; with a disabled button the test would
    // prove nothing.
    QVERIFY(TestFolders::waitFor([&] { return first->findChild<QPushButton*>("moveToTrashButton")->isEnabled(); }));
    QTest::keyClick(first, Qt::Key_Return);
    QVERIFY(TestFolders::waitFor([&] { return !first; }));
    QCOMPARE(installer->installedGame().removing(), InstalledGame::Removing::no);
    QVERIFY(m_platform->trashed.isEmpty());

    page->findChild<QPushButton*>("removeButton")->click();
    QVERIFY(TestFolders::waitFor([] { return sheet() != nullptr; }));
    QDialog* dialog = sheet();
    QVERIFY(TestFolders::waitFor([&] { return dialog->findChild<QPushButton*>("moveToTrashButton")->isEnabled(); }));
    const QStringList goes = listed(dialog, "goesToTrash");
    // With a change of the user's only the app goes; otherwise the code folder follows it. The
    // count is checked before the list is indexed.
    QCOMPARE(goes.size(), ownChange ? 1 : 2);
    // The size varies, so only the text around it is fixed: an ending such as "MB)" passes.
    QVERIFY2(goes[0].startsWith("The app GalvorinEverlineRecomp.app (") && goes[0].endsWith("B)"), qPrintable(goes[0]));
    if (ownChange)
        QCOMPARE(listed(dialog, "stays"), QStringList{"The code folder stays: it has changes of your own."});
    else
        QVERIFY2(goes[1].startsWith("The code folder galvorin-everline-recomp, with its build ("), qPrintable(goes[1]));

    dialog->findChild<QPushButton*>("moveToTrashButton")->click();
    auto* said = page->findChild<QLabel*>("removalAnswer");
    QVERIFY(TestFolders::waitFor([&] { return said->isVisible(); }));
    QCOMPARE(said->text(), "Galvorin Everline was moved to the Trash. Your copy of the game in Steam is as it was.");
    // The order counts: the app first, then the code folder.
    const QStringList gone = ownChange ? QStringList{app} : QStringList{app, m_codeDir};
    QCOMPARE(m_platform->trashed, gone);
    QVERIFY(page->findChild<QPushButton*>("removeButton")->isHidden());
    QVERIFY(m_platform->announced.contains(said->text()));
}

QTEST_MAIN(ViewsReturningTest)
#include "tst_views_returning.moc"
