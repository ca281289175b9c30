// Drops onto the game page's drop zone, item by item as a Finder drag brings them, down to the
// verdict the page shows.

#include "ViewsFixture.h"
#include "Unprivileged.h"

#include "Checks/GameReport.h"
#include "Views/Pages/DropZone.h"
#include "Views/Pages/GamePage.h"
#include "Views/Pages/GameResult.h"

#include <QCryptographicHash>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>

namespace {

// Written into every copy of the game and also hashed for the settings, so each copy counts as the
// right version wherever it lies and whatever its bundle is called.
const QByteArray gameBytes = "\xCF\xFA\xED\xFE the supported release\n";

// The digest is the SHA-256 in lower-case hex, 64 characters, worked out from gameBytes so that
// the two can't drift apart.
Settings matchingSettings()
{
    Settings settings = localSettings();
    settings.gameDigest = QString::fromLatin1(QCryptographicHash::hash(gameBytes, QCryptographicHash::Sha256).toHex());
    return settings;
}

}  // namespace

class ViewsDropTest : public QObject {
    Q_OBJECT

private:
    // Set before the first row runs. While it is false, drop() skips the row with the unreadable
    // copy, as its verdict would depend on who runs the test.
    bool m_modesHold = false;

private slots:
    void initTestCase() { m_modesHold = refuseReadingPastModes(); }

    // Paths are relative to the temporary folder, which differs for each row; drop() makes them
    // absolute.
    void drop_data()
    {
        QTest::addColumn<QStringList>("items");  // under the root, or web addresses
        QTest::addColumn<bool>("accepted");      // highlighted and taken
        QTest::addColumn<QString>("gameApp");    // under the root; empty: none
        QTest::addColumn<QString>("headline");

        const QString game = "Steam/Galvorin Everline/Galvorin3.app";
        const QString right = "Found it! This is the right version of the game.";
        const QString notMac = "That isn't the Mac version of Galvorin Everline.";
        const QString web = "https://example.org/Galvorin3.app";
        QTest::newRow("the game") << QStringList{game} << true << game << right;
        QTest::newRow("a note, then the game") << QStringList{"notes.txt", game} << true << game << right;
        QTest::newRow("the game, then a note") << QStringList{game, "notes.txt"} << true << game << right;
        QTest::newRow("a web address, then the game") << QStringList{web, game} << true << game << right;
        QTest::newRow("the game, then a web address") << QStringList{game, web} << true << game << right;
        QTest::newRow("a web address alone") << QStringList{web} << false << "" << "";
        // A local file is taken even when it is no game: the note itself becomes the chosen game
        // and gets a verdict. Only a drop without any local file is refused. With two notes, the
        // first one counts.
        QTest::newRow("a note alone") << QStringList{"notes.txt"} << true << "notes.txt" << notMac;
        QTest::newRow("two notes") << QStringList{"notes.txt", "more.txt"} << true << "notes.txt" << notMac;
        QTest::newRow("the game's folder among notes")
            << QStringList{"notes.txt", "Steam/Galvorin Everline"} << true << game << right;
        QTest::newRow("a renamed copy inside another app")
            << QStringList{"Wrapper.app/Contents/Resources/Galvorin3 copy.app"} << true
            << "Wrapper.app/Contents/Resources/Galvorin3 copy.app" << right;
        // The path leads up to the nearest enclosing app, "Galvorin3 copy.app", and not on to the
        // outer "Games.app".
        QTest::newRow("the executable of a renamed copy inside another app")
            << QStringList{"Games.app/Galvorin3 copy.app/Contents/MacOS/Galvorin3"} << true
            << "Games.app/Galvorin3 copy.app" << right;
        QTest::newRow("a copy the user may not read") << QStringList{"Locked/Galvorin3.app"} << true
                                                      << "Locked/Galvorin3.app"
                                                      << "You don't have permission to read this copy of the game.";
    }

    void drop()
    {
        QFETCH(QStringList, items);
        QFETCH(bool, accepted);
        QFETCH(QString, gameApp);
        QFETCH(QString, headline);

        QTemporaryDir dir;
        FakePlatform platform(dir.path());
        Installer installer(platform, matchingSettings());
        // Any check started along with the Installer ends before the copies are written, so it
        // can't come upon them and choose one by itself.
        TestFolders::waitFor([&] { return !installer.checks().inspecting(); });
        const auto at = [&](const QString& relative) { return dir.filePath(relative); };
        for (const QString& bundle : {"Steam/Galvorin Everline/Galvorin3.app",
                                      "Wrapper.app/Contents/Resources/Galvorin3 copy.app", "Games.app/Galvorin3 copy.app",
                                      "Locked/Galvorin3.app"})
            TestFolders::writeFile(GameReport::executable(at(bundle)), gameBytes);
        // Gives the outer app an executable of its own with other bytes, so that choosing it by
        // mistake would show up in the verdict as well as in the path.
        TestFolders::writeFile(at("Games.app/Contents/MacOS/Games"), "another app");
        TestFolders::writeFile(at("notes.txt"), "notes");
        TestFolders::writeFile(at("more.txt"), "more");
        const QString locked = GameReport::executable(at("Locked/Galvorin3.app"));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
        // Restores the mode on every way out, a failed check or a skip included. Being declared
        // after the temporary folder, it runs before the folder is removed.
        const auto unlock = qScopeGuard([&] { QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner); });
        // Concerns only the row with the locked copy. The file is really opened as well, because a
        // process such as one run by root can read it in spite of its mode.
        if (items.contains("Locked/Galvorin3.app") && (!m_modesHold || QFile(locked).open(QIODevice::ReadOnly)))
            QSKIP("this process reads every file whatever its mode");

        GamePage page(installer);
        page.resize(600, 500);
        DropZone& zone = *page.dropZone();
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& item : items)
            urls << (item.contains("://") ? QUrl(item) : QUrl::fromLocalFile(at(item)));
        // The order of the items is kept, as the rows with a note or a web address before and
        // after the game depend on it.
        data.setUrls(urls);

        // The events are sent by hand and handled before sendEvent() returns. They hold only a
        // pointer to the mime data, which must therefore outlive both.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&zone, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        QCOMPARE(zone.dropping(), accepted);
        // Sent even when the enter event was refused, so the drop handler has to turn a lone web
        // address away itself.
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&zone, &drop);
        QCOMPARE(drop.isAccepted(), accepted);
        QVERIFY(!zone.dropping());

        // inspecting() is false before a check begins as well as after it ends, so queued work
        // gets a turn before the wait. The second turn lets the page show the result.
        ViewsFixture::turn();
        QVERIFY(TestFolders::waitFor([&] { return !installer.checks().inspecting(); }));
        ViewsFixture::turn();
        QCOMPARE(installer.choices().gameApp(), gameApp.isEmpty() ? std::nullopt : std::optional<QString>(at(gameApp)));
        auto* result = page.findChild<GameResult*>();
        QCOMPARE(result != nullptr, !headline.isEmpty());
        if (result)
            QCOMPARE(result->findChild<QLabel*>("headline")->text(), headline);
        // The verdict is announced once, as it comes.
        QCOMPARE(platform.announced.size(), headline.isEmpty() ? 0 : 1);
        if (!headline.isEmpty())
            QVERIFY2(platform.announced.first().startsWith(headline), qPrintable(platform.announced.first()));
    }
};

QTEST_MAIN(ViewsDropTest)
#include "tst_views_drop.moc"
