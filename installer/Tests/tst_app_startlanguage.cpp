// At start the window takes the user's language from the system's list of preferred languages:
// on a Mac its language list, elsewhere LANGUAGE, as `LANGUAGE=de ./run` starts the rehearsal.

#include "App/Language.h"
#include "App/MainWindow.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

class AppStartLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void languageVariableChoosesTheWindowsLanguage()
    {
        QCOMPARE(Language::useTheUsersLanguage(QLocale::system().uiLanguages()), QString("German (de)"));
        QCOMPARE(MainWindow::title(true), QString("Galvorin Everline für Apple Silicon (Probelauf)"));
        // Qt's own texts too, where Qt ships them.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
        QCOMPARE(QLocale().decimalPoint(), QString(","));
    }

    void englishFirstKeepsEnglish()
    {
        QCOMPARE(Language::useTheUsersLanguage({"en-US", "de-DE"}), QString());
        QCOMPARE(MainWindow::title(false), QString("Galvorin Everline for Apple silicon"));
        QCOMPARE(QLocale().decimalPoint(), QString("."));
    }
};

int main(int argc, char** argv)
{
    // Before Qt reads the system's locale.
    qputenv("LANGUAGE", "de");
    qputenv("LC_ALL", "C.UTF-8");
    QApplication application(argc, argv);
    AppStartLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_app_startlanguage.moc"
