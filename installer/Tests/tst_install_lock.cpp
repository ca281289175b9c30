// One installer at a time in a code folder: the lock beside the folder, or in the user's own
// Library when the folder beside it can't be written.
#include "TestFolders.h"

#include "Installer/RunLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

class InstallLockTest : public QObject {
    Q_OBJECT

private slots:
    void secondInstallerIsKeptOut_data();
    void secondInstallerIsKeptOut();
};

void InstallLockTest::secondInstallerIsKeptOut_data()
{
    QTest::addColumn<bool>("writableBeside");
    QTest::newRow("the folder beside can be written") << true;
    QTest::newRow("the folder beside can't be written") << false;
}

void InstallLockTest::secondInstallerIsKeptOut()
{
    QFETCH(bool, writableBeside);
    QTemporaryDir temporary;
    const QString root = QDir(temporary.path()).canonicalPath();
    const QString caches = root + "/home/Library/Caches/GalvorinInstaller";
    QString parent = root + "/Games";
    QVERIFY(QDir().mkpath(parent));
    if (!writableBeside) {
        // Root may write anywhere but on a read-only file system.
        if (geteuid() == 0)
            parent = QStringLiteral("/proc/sys");
        else
            QVERIFY(QFile::setPermissions(parent, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QString codeDir = parent + "/galvorin-everline-recomp";

    RunLock first;
    RunLock second;
    QCOMPARE(first.take(codeDir, caches), RunLock::Result::taken);
    QCOMPARE(second.take(codeDir, caches), RunLock::Result::heldByAnother);
    // Named by the folder's physical path, so that every way of naming it meets the same lock.
    const QString inCaches = caches + "/Locks/" +
                             QCryptographicHash::hash(QFile::encodeName(codeDir), QCryptographicHash::Sha256).toHex() +
                             ".lock";
    QCOMPARE(QFile::exists(inCaches), !writableBeside);
    QCOMPARE(QFile::exists(RunLock::pathFor(codeDir)), writableBeside);
    first.release();
    QCOMPARE(second.take(codeDir, caches), RunLock::Result::taken);
    second.release();
    QVERIFY(!QFile::exists(inCaches));
    QFile::setPermissions(root + "/Games", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_GUILESS_MAIN(InstallLockTest)
#include "tst_install_lock.moc"
