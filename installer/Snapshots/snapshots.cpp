// Renders every page of the window in its main states, in light and in dark appearance, to PNG
// files: snapshots OUTDIR [SCALE] [--language NAME], in English or in the language named. The model
// is put into each state through its own setters, on a simulated Mac whose files live in a
// temporary folder.

#include "Shots.h"
#include "TestFolders.h"

#include "App/Language.h"
#include "Installer/Installer.h"
#include "Views/Controls/Style.h"
#include "Views/Pages/ContentView.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <functional>

using namespace Shots;

int main(int argc, char** argv)
{
    // Pictures need no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    // --language NAME: a shipped language ("de", "pt_BR") or the pseudo-language ("pseudo").
    const qsizetype option = arguments.indexOf("--language");
    if (option >= 0) {
        const QString language = arguments.value(option + 1);
        if (!Language::use(language)) {
            QTextStream(stderr) << "snapshots: no language " << language << "; there are "
                                << Language::shipped().join(' ') << " and " << Language::pseudo << "\n";
            return 2;
        }
        arguments.remove(option, std::min<qsizetype>(2, arguments.size() - option));
    } else {
        Language::useEnglish();
    }
    if (arguments.size() < 2 || arguments.size() > 3) {
        QTextStream(stderr) << "usage: snapshots OUTDIR [SCALE] [--language NAME]\n";
        return 2;
    }
    const QString out = arguments[1];
    const qreal scale = arguments.size() == 3 ? arguments[2].toDouble() : 1.0;
    if (!(scale > 0) || !QDir().mkpath(out)) {
        QTextStream(stderr) << "snapshots: cannot write to " << out << "\n";
        return 1;
    }
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    QTemporaryDir shims;
    shimCommands(shims.path());

    int written = 0;
    for (const auto& [appearance, palette] :
         {std::pair{QStringLiteral("light"), Style::palette(Style::Appearance::light)},
          std::pair{QStringLiteral("dark"), Style::palette(Style::Appearance::dark)}}) {
        QApplication::setPalette(palette);
        for (const Shot& shot : shots()) {
            QTemporaryDir root;
            if (shot.prepare)
                shot.prepare(root.path());
            FakePlatform platform(root.path());
            Installer installer(platform);
            settle(installer);
            shot.before(installer, platform);

            ContentView view(installer);
            view.resize(780, 540);
            view.show();
            QApplication::processEvents();
            shot.after(installer, view);
            // Long enough for the details switch's growth to end.
            TestFolders::waitFor([] { return false; }, 250);
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();

            QPixmap picture(view.size() * scale);
            picture.setDevicePixelRatio(scale);
            // Drawn twice: text laid out lazily settles its scroll range on the first drawing.
            for (int pass = 0; pass < 2; ++pass) {
                picture.fill(palette.color(QPalette::Window));
                view.render(&picture);
                QApplication::processEvents();
            }
            const QString file = QDir(out).filePath(appearance + "-" + shot.name + ".png");
            if (!picture.save(file)) {
                QTextStream(stderr) << "snapshots: cannot write " << file << "\n";
                return 1;
            }
            ++written;
        }
    }
    QTextStream(stdout) << written << " pictures in " << out << "\n";
    return 0;
}
