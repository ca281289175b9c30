#include "App/AppDelegate.h"
#include "App/Language.h"
#include "App/Launch.h"
#include "App/MainWindow.h"
#include "App/Terminal/Terminal.h"
#include "App/Terminal/TerminalCommand.h"
#include "Installer/Installer.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>

int main(int argc, char* argv[])
{
    // The Terminal's run needs no display: it is chosen before any QApplication is made.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (TerminalCommand::isAskedFor(arguments)) {
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("GalvorinInstaller"));
        Language::useTheUsersLanguage(QLocale::system().uiLanguages());
        return Terminal::run(QCoreApplication::arguments(), &Launch::fromArguments);
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GalvorinInstaller"));
    QApplication::setQuitOnLastWindowClosed(true);

    QString error;
    std::optional<Launch> launch = Launch::fromArguments(QApplication::arguments(), error);
    if (!launch) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }

    // Before the model, whose texts are made in the window's language. QLocale::uiLanguages()
    // follows the Mac's list of preferred languages, and LANGUAGE elsewhere.
    const QString language = Language::useTheUsersLanguage(QLocale::system().uiLanguages());

    // The platform and the one model live as long as the process and are never torn down: a
    // script stopped by the quit guard may still hand its last lines to the model while it ends.
    Platform& platform = *launch->platform.release();
    AppDelegate delegate(platform);
    auto* installer = new Installer(platform, launch->settings);
    installer->setWindowLanguage(language);

    delegate.applicationWillFinishLaunching();
    MainWindow window(*installer, delegate, launch->rehearsal);
    window.show();
    // exit(), not quit(): quit() would close the window through the quit guard's alert.
    delegate.endOnTermination([] { QApplication::exit(0); });
    delegate.applicationDidFinishLaunching();
    return QApplication::exec();
}
