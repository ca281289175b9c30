// The tools speak English to the installer whatever languages the user reads: the step parsers and
// the diagnosis look for git's own English words, and whoever helps reads the log. The window is
// translated, the tools' output is not.

#include "Shell/Command.h"
#include "Shell/Shell.h"
#include "TestFolders.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

class ShellLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void toolsSpeakEnglish_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        // As `LANGUAGE=de ./run` starts the rehearsal, and as a German system sets its locale.
        QTest::newRow("LANGUAGE") << "LANGUAGE" << "de";
        QTest::newRow("LANGUAGE with a list") << "LANGUAGE" << "de_DE:fr:ja";
        QTest::newRow("LC_MESSAGES") << "LC_MESSAGES" << "de_DE.UTF-8";
    }

    void toolsSpeakEnglish()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        const QByteArray name = variable.toLatin1();
        const QByteArray before = qgetenv(name);
        const bool had = qEnvironmentVariableIsSet(name);
        qputenv(name, value.toUtf8());
        QTemporaryDir dir;
        const CommandResult result = Command::run({"git", "clone", "--", dir.filePath("none"), dir.filePath("copy")});
        if (had)
            qputenv(name, before);
        else
            qunsetenv(name);
        QVERIFY(result.status != 0);
        QVERIFY2(result.output.contains("fatal: repository"), qPrintable(result.output));
        QCOMPARE(Shell::environment().value("LANGUAGE"), QString("en"));
    }
};

QTEST_GUILESS_MAIN(ShellLanguageTest)
#include "tst_shell_language.moc"
