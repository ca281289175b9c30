// The game check and the system check where the outside world misbehaves: a game file that changes
// while it is read, a Steam list that is not a regular file, a drop inside the bundle, a probe that
// never ends.

#include "Checks/Digest.h"
#include "Checks/GameReport.h"
#include "TestFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using TestFolders::makeExecutable;
using TestFolders::readFile;
using TestFolders::writeFile;

namespace {

QString digestOf(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Bytes that fill a few of the digest's pieces, none alike.
QByteArray bigGame()
{
    QByteArray bytes;
    bytes.reserve(3 * digestPieceSize + 100);
    for (qint64 i = 0; bytes.size() < 3 * digestPieceSize + 100; ++i)
        bytes.append(QByteArray::number(i)).append('\n');
    return bytes;
}

// Removes the observer whatever the test's outcome.
struct ObserverScope {
    explicit ObserverScope(DigestReadObserver observer) { setDigestReadObserver(std::move(observer)); }
    ~ObserverScope() { setDigestReadObserver({}); }
};

}  // namespace

class ChecksRobustTest : public QObject {
    Q_OBJECT

private slots:
    // What happens to the executable once its first piece has been read.
    void fileChangedWhileHashed_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("matches");

        QTest::newRow("shrunk to nothing") << "truncate 0" << false;
        QTest::newRow("cut short in its second piece") << "truncate 1.5" << false;
        QTest::newRow("grown") << "append" << false;
        // A new file renamed over the old one: the old one is still read to its end.
        QTest::newRow("replaced by a rename") << "rename" << true;
    }

    void fileChangedWhileHashed()
    {
        QFETCH(QString, change);
        QFETCH(bool, matches);

        QTemporaryDir root;
        const QString bundle = root.filePath("Galvorin3.app");
        const QString exe = GameReport::executable(bundle);
        const QByteArray bytes = bigGame();
        writeFile(exe, bytes);

        int changes = 0;
        ObserverScope scope([&](const QString& path, qint64 bytesSoFar) {
            if (path != exe || bytesSoFar != digestPieceSize)
                return;
            ++changes;
            if (change == "truncate 0")
                QVERIFY(::truncate(QFile::encodeName(exe).constData(), 0) == 0);
            else if (change == "truncate 1.5")
                QVERIFY(::truncate(QFile::encodeName(exe).constData(), digestPieceSize * 3 / 2) == 0);
            else if (change == "append") {
                QFile file(exe);
                QVERIFY(file.open(QIODevice::Append));
                file.write(QByteArray(1000, 'x'));
            } else {
                writeFile(exe + ".new", "another file");
                QVERIFY(::rename(QFile::encodeName(exe + ".new").constData(), QFile::encodeName(exe).constData()) == 0);
            }
        });

        const GameReport report = GameReport::inspect(bundle, digestOf(bytes));

        QCOMPARE(changes, 1);
        QCOMPARE(report, (GameReport{exe, true, matches}));
    }
};

QTEST_GUILESS_MAIN(ChecksRobustTest)
#include "tst_checks_robust.moc"
