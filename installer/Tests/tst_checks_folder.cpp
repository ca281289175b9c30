// The code folder's check of what can never build: a colon in the path, a disk that is gone, a path
// that git or the clone would trip over later.
#include "TestFolders.h"

#include "Checks/CodeFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <unistd.h>

class ChecksFolderTest : public QObject {
    Q_OBJECT

private slots:
    void refusedUpFront_data();
    void refusedUpFront();
    void pathsTheDownloadWouldTripOver_data();
    void pathsTheDownloadWouldTripOver();
};

void ChecksFolderTest::refusedUpFront_data()
{
    QTest::addColumn<QString>("folder");     // under the temporary root; "Volumes" stands for the disks
    QTest::addColumn<QStringList>("disks");  // disks connected under Volumes; "LINK=NAME": a link to the root
    QTest::addColumn<QStringList>("holds");  // entries made inside the folder
    QTest::addColumn<QString>("problem");    // empty: none

    const QString gone = "The disk this folder is on isn't connected. Connect it, or choose another folder.";
    const QString colon = "The build can't work in a folder whose path has a colon in it. Choose another folder.";
    const QString other = "This folder has other things in it. Choose an empty folder, or a new one.";
    const QString spaces = "The build can't work in a folder whose path has spaces in it. Choose another folder.";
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

void ChecksFolderTest::pathsTheDownloadWouldTripOver_data()
{
    // Made in the temporary root: "file:NAME" a file, "link:NAME=TARGET" a symbolic link, "dir:NAME"
    // a folder, "locked:NAME" a folder this user can't write to.
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QString>("folder");  // under the root, or as it is when it does not begin with "<root>"
    QTest::addColumn<QString>("problem");

    const QString code = "galvorin-everline-recomp";
    const QString nowhere = "This path goes through a link that leads nowhere. Choose another folder.";
    const QString file = "Part of this path is a file, not a folder. Choose another folder.";
    const QString locked = "The installer can't make a folder there. Choose a folder you can change, such as one in "
                           "your home folder.";
    QTest::newRow("fine") << QStringList{"dir:Games"} << "<root>/Games/" + code << "";
    QTest::newRow("fine, its parents still to be made") << QStringList{} << "<root>/a/b/" + code << "";
    QTest::newRow("a relative path") << QStringList{} << "Games/" + code
                                     << "This isn't a whole path to a folder: it must begin with /. Choose the "
                                        "folder again.";
    QTest::newRow("a parent that is a file")
        << QStringList{"file:Games"} << "<root>/Games/" + code
        << file;
    QTest::newRow("a parent further up that is a file")
        << QStringList{"file:Games"} << "<root>/Games/Mac/" + code
        << file;
    QTest::newRow("a dangling link") << QStringList{"link:" + code + "=gone"} << "<root>/" + code
                                     << nowhere;
    QTest::newRow("a parent that is a dangling link")
        << QStringList{"link:Games=gone"} << "<root>/Games/" + code << nowhere;
    QTest::newRow("a link loop") << QStringList{"link:a=b", "link:b=a"} << "<root>/a/" + code
                                 << nowhere;
    QTest::newRow("a link to a folder") << QStringList{"dir:real", "link:Games=real"} << "<root>/Games/" + code << "";
    QTest::newRow("a parent that can't be written")
        << QStringList{"locked:Games"} << "<root>/Games/" + code
        << locked;
    QTest::newRow("a parent to be made in a folder that can't be written")
        << QStringList{"locked:Games"} << "<root>/Games/Mac/" + code
        << locked;
    QTest::newRow("a name of 255 bytes") << QStringList{} << "<root>/" + QString(255, 'x') << "";
    const QString tooLong = "A name in this path is longer than the disk allows. Choose a shorter name.";
    QTest::newRow("a name of 256 bytes") << QStringList{} << "<root>/" + QString(256, 'x') << tooLong;
    // 128 two-byte letters: 128 characters, 256 bytes.
    QTest::newRow("a name of 256 bytes in fewer letters")
        << QStringList{} << "<root>/" + QString(128, QChar(0x00E9)) + "/" + code << tooLong;
    // The whole path as the system counts it, 1,024 bytes on a Mac: names of 200 bytes, each allowed.
    const QString longPath = QStringList(PATH_MAX / 200 + 1, QString(200, 'x')).join('/');
    QTest::newRow("a whole path longer than the system allows")
        << QStringList{} << "<root>/" + longPath
        << "This path is longer than your Mac allows. Choose a folder with a shorter path.";
    const QString aFile = "There is a file with that name.";
    QTest::newRow("a file written with a trailing slash") << QStringList{"file:notes"} << "<root>/notes/" << aFile;
    QTest::newRow("a file written with /.") << QStringList{"file:notes"} << "<root>/notes/." << aFile;
    QTest::newRow("a link to a file, then ..")
        << QStringList{"file:notes", "link:l=notes"} << "<root>/l/../" + code << file;
    QTest::newRow("a file, then ..") << QStringList{"file:notes"} << "<root>/notes/../" + code << file;
    QTest::newRow("a folder, then ..") << QStringList{"dir:Games"} << "<root>/Games/../" + code << "";
    QTest::newRow("a NUL") << QStringList{} << "<root>/a" + QString(QChar(0)) + "b/" + code
                           << "This path has a character that no file name can hold. Choose the folder again.";
    const QString blank =
        "The build can't work in a folder whose path has a tab or a line break in it. Choose another folder.";
    QTest::newRow("a tab") << QStringList{} << "<root>/a\tb/" + code << blank;
    QTest::newRow("a line break") << QStringList{} << "<root>/a\nb/" + code << blank;
}

void ChecksFolderTest::pathsTheDownloadWouldTripOver()
{
    QFETCH(QStringList, made);
    QFETCH(QString, folder);
    QFETCH(QString, problem);
    QTemporaryDir temporary;
    // Its own path may go through a link (a Mac's /var).
    const QString root = QDir(temporary.path()).canonicalPath();
    for (const QString& entry : made) {
        const QString kind = entry.section(':', 0, 0);
        const QString name = entry.section(':', 1);
        if (kind == "file") {
            TestFolders::writeFile(root + '/' + name, "x");
        } else if (kind == "dir") {
            QVERIFY(QDir().mkpath(root + '/' + name));
        } else if (kind == "link") {
            QVERIFY(QFile::link(name.section('=', 1), root + '/' + name.section('=', 0, 0)));
        } else {
            // Root may write anywhere but on a read-only file system.
            if (geteuid() == 0) {
                QVERIFY(QFile::link("/proc/sys", root + '/' + name));
            } else {
                QVERIFY(QDir().mkpath(root + '/' + name));
                QVERIFY(QFile::setPermissions(root + '/' + name, QFile::ReadOwner | QFile::ExeOwner));
            }
        }
    }
    folder.replace("<root>", root);
    QCOMPARE(codeFolderProblem(folder, root + "/Volumes"),
             problem.isEmpty() ? std::nullopt : std::optional<QString>(problem));
    for (const QString& entry : made) {
        if (entry.startsWith("locked:"))
            QFile::setPermissions(root + '/' + entry.section(':', 1), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

QTEST_GUILESS_MAIN(ChecksFolderTest)
#include "tst_checks_folder.moc"
