// The code folder's check of what can never build: a colon in the path, a disk that is gone.
#include "TestFolders.h"

#include "Checks/CodeFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class ChecksFolderTest : public QObject {
    Q_OBJECT

private slots:
    void refusedUpFront_data();
    void refusedUpFront();
};

void ChecksFolderTest::refusedUpFront_data()
{
    QTest::addColumn<QString>("folder");     // under the temporary root; "Volumes" stands for the disks
    QTest::addColumn<QStringList>("disks");  // disks connected under Volumes; "LINK=NAME": a link to the root
    QTest::addColumn<QStringList>("holds");  // entries made inside the folder
    QTest::addColumn<QString>("problem");    // empty: none

    const QString gone = "The disk this folder is on isn't connected. Connect it, or choose another folder.";
    const QString colon = "The build can't work in a folder whose path has a colon in it.";
    const QString other = "This folder has other things in it. Choose an empty folder, or a new one.";
    const QString spaces = "The build can't work in a folder whose path has spaces in it.";
    const QStringList checkout{"Makefile", "game/game32.c", "build_app.sh"};
    const QString code = "galvorin-everline-recomp";

    QTest::newRow("a colon in the folder's own name") << "Users/A/code:2" << QStringList{} << QStringList{} << colon;
    QTest::newRow("a colon in a parent") << "Users/A/Games:Mac/" + code << QStringList{} << QStringList{} << colon;
    QTest::newRow("a checkout with a colon") << "Users/A/Games:Mac/" + code << QStringList{} << checkout << colon;
    QTest::newRow("a colon before spaces") << "Users/A B/Games:Mac/" + code << QStringList{} << QStringList{}
                                           << colon;
    QTest::newRow("a colon after other things") << "Users/A/Games:Mac/" + code << QStringList{}
                                                << QStringList{"notes.txt"} << colon;
    QTest::newRow("a disk that is gone") << "Volumes/Games/" + code << QStringList{"Other"} << QStringList{}
                                         << gone;
    QTest::newRow("a checkout on a disk that is gone, by its own name")
        << "Volumes/Games" << QStringList{} << QStringList{} << gone;
    QTest::newRow("a disk that is gone, with a colon and spaces")
        << "Volumes/My Games/a:b/" + code << QStringList{} << QStringList{} << gone;
    QTest::newRow("a disk that is gone, named through ..")
        << "Users/../Volumes/Games/" + code << QStringList{} << QStringList{} << gone;
    QTest::newRow("a disk that is there, folder not made yet")
        << "Volumes/Games/" + code << QStringList{"Games"} << QStringList{} << "";
    QTest::newRow("a disk that is there, a checkout on it")
        << "Volumes/Games/" + code << QStringList{"Games"} << checkout << "";
    QTest::newRow("the start-up disk's link") << "Volumes/Macintosh HD/Users/A/" + code
                                              << QStringList{"LINK=Macintosh HD"} << QStringList{} << spaces;
    QTest::newRow("a folder whose name only begins like the disks' folder")
        << "VolumesOld/Games/" + code << QStringList{} << QStringList{} << "";
}

void ChecksFolderTest::refusedUpFront()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, disks);
    QFETCH(QStringList, holds);
    QFETCH(QString, problem);

    QTemporaryDir root;
    const QString volumes = root.filePath("Volumes");
    QVERIFY(QDir().mkpath(volumes));
    for (const QString& disk : disks) {
        if (disk.startsWith("LINK="))
            QVERIFY(QFile::link(root.path(), volumes + '/' + disk.mid(5)));
        else
            QVERIFY(QDir().mkpath(volumes + '/' + disk));
    }
    const QString path = root.filePath(folder);
    for (const QString& entry : holds)
        TestFolders::writeFile(path + '/' + entry, "x");

    QCOMPARE(codeFolderProblem(path, volumes),
             problem.isEmpty() ? std::nullopt : std::optional<QString>(problem));
}

QTEST_GUILESS_MAIN(ChecksFolderTest)
#include "tst_checks_folder.moc"
