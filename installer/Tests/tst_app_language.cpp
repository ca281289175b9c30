// The window in other languages: known texts translated on every page, the model's English texts
// (the failure, the step titles, the code folder's problem) shown translated while the log and Copy
// Details stay in English, plural forms, and every label of every shipped language and of the
// pseudo-language fitting its place at the window's smallest size.

#include "ViewsFixture.h"
#include "InstallerProbe.h"

#include "App/AppDelegate.h"
#include "App/Language.h"
#include "App/MainWindow.h"
#include "Installer/RunLock.h"
#include "Installer/Steps/compile/CompileStep.h"
#include "Installer/Steps/ffmpeg/FfmpegStep.h"
#include "Views/Controls/ElidedLabel.h"
#include "Views/Pages/ContentView.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTextLayout>

namespace {

using Page = Wizard::Page;

Step step(Step::Kind kind, const QString& title, Step::State state, const QString& note = {})
{
    Step result;
    result.kind = kind;
    result.title = title;
    result.state = state;
    result.note = note;
    return result;
}

const QString compileTitle = QStringLiteral("Build the game (the longest step)");

QList<Step> someSteps(Step::State compile)
{
    return {step(Step::Kind::code, "Download the port", Step::State::done),
            step(Step::Kind::python, "Set up the build tools", Step::State::done),
            step(Step::Kind::config, "Connect to your game", Step::State::done),
            step(Step::Kind::convert, "Convert the game", Step::State::skipped),
            step(Step::Kind::compile, compileTitle, compile, "412 of 1024 files"),
            step(Step::Kind::app, "Make the app", Step::State::waiting),
            step(Step::Kind::copy, "Put it in your Applications folder", Step::State::waiting)};
}

// The states of the window the tests look at, each made through the model's own setters.
enum class State {
    welcome, requirements, toolsMissing, game, gameNotMac, options, codeFolderProblem, installing, failed,
    stopped, finish
};

const QList<std::pair<const char*, State>> allStates{
    {"welcome", State::welcome}, {"requirements", State::requirements}, {"tools missing", State::toolsMissing},
    {"game", State::game}, {"not the Mac version", State::gameNotMac}, {"options", State::options},
    {"code folder problem", State::codeFolderProblem}, {"installing", State::installing},
    {"failed", State::failed}, {"stopped", State::stopped}, {"finish", State::finish}};

void clickNamed(QWidget& root, const char* name)
{
    if (auto* button = root.findChild<QAbstractButton*>(name))
        button->click();
}

void enter(ViewsFixture& f, ContentView& view, State state)
{
    Installer& installer = f.installer;
    const QString bundle = f.path("Steam/steamapps/common/Galvorin Everline/Galvorin3.app");
    switch (state) {
    case State::welcome: InstallerProbe::showPage(installer, Page::welcome); break;
    case State::requirements:
    case State::toolsMissing:
        InstallerProbe::showPage(installer, Page::requirements);
        installer.checkRequirements();
        f.settle();
        if (state == State::toolsMissing) {
            QList<Requirement> list = installer.checks().requirements();
            for (Requirement& entry : list) {
                if (entry.kind == Requirement::Kind::clt) {
                    entry.state = Requirement::State::missing;
                    entry.detail = QCoreApplication::translate(
                        "Requirements", "Free from Apple. Your Mac uses them to build the game.");
                }
            }
            InstallerProbe::setRequirements(installer, list);
            ViewsFixture::turn();
            clickNamed(view, "installToolsButton");
        }
        break;
    case State::game:
    case State::gameNotMac:
        InstallerProbe::showPage(installer, Page::game);
        installer.takeGame(bundle);
        f.settle();
        InstallerProbe::setGame(installer, GameReport{bundle + "/Contents/MacOS/Galvorin3", state == State::game, state == State::game});
        ViewsFixture::turn();
        if (state == State::gameNotMac)
            clickNamed(view, "steamHelpToggle");
        break;
    case State::options:
    case State::codeFolderProblem:
        installer.choices().setCodeDir(state == State::options ? f.path("galvorin-everline-recomp")
                                                     : f.path("My Games/galvorin-everline-recomp"));
        InstallerProbe::showPage(installer, Page::options);
        ViewsFixture::turn();
        if (state == State::options)
            clickNamed(view, "advancedToggle");
        break;
    case State::installing:
        InstallerProbe::setSteps(installer, someSteps(Step::State::running));
        InstallerProbe::setRunning(installer, true);
        InstallerProbe::showPage(installer, Page::install);
        ViewsFixture::turn();
        clickNamed(view, "detailsToggle");
        break;
    case State::failed:
    case State::stopped:
        InstallerProbe::setSteps(installer, someSteps(Step::State::failed));
        InstallerProbe::setFailure(installer, state == State::failed ? installer.log().diagnose(installer.installRun().steps()[4], installer.choices().codeDir())
                                                    : InstallRun::stopMessage);
        InstallerProbe::showPage(installer, Page::install);
        break;
    case State::finish:
        InstallerProbe::setAppInApplications(installer, "/Applications/GalvorinEverlineRecomp.app");
        InstallerProbe::showPage(installer, Page::finish);
        break;
    }
    ViewsFixture::turn();
    // Long enough for the details' growth to end.
    TestFolders::waitFor([] { return false; }, 300);
    ViewsFixture::turn();
}

// Every text the window shows now.
QStringList shownTexts(const QWidget& root)
{
    QStringList texts;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!shown(widget))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts.append(label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts.append(button->text());
        else if (const auto* elided = qobject_cast<const ElidedLabel*>(widget))
            texts.append(elided->text());
    }
    texts.removeAll(QString());
    return texts;
}

// Within the language's window, a fault per text that does not fit its place: a one-line text
// narrower than it needs, a wrapped one shorter than its lines or with a word wider than the
// line, anything that reaches past the window's edge, an elided text whose whole is not its name.
QStringList misfits(const QWidget& window)
{
    QStringList faults;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!shown(widget) || widget->width() <= 0)
            continue;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
            if (text.isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            if (!label->wordWrap()) {
                if (label->sizeHint().width() > label->width())
                    faults.append(QStringLiteral("cut: \"%1\" needs %2 px, has %3")
                                      .arg(text).arg(label->sizeHint().width()).arg(label->width()));
            } else {
                if (label->heightForWidth(label->width()) > label->height())
                    faults.append(QStringLiteral("lines cut: \"%1\" needs %2 px high, has %3")
                                      .arg(text).arg(label->heightForWidth(label->width())).arg(label->height()));
                // Broken into lines as the label breaks it: a line wider than the label is a word
                // that cannot be broken, and is cut.
                QTextLayout layout(text, label->font());
                QTextOption option;
                option.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(option);
                const int width = label->contentsRect().width();
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(width);
                    if (line.naturalTextWidth() > width + 0.5)
                        faults.append(QStringLiteral("word cut: \"%1\" in \"%2\"")
                                          .arg(text.mid(line.textStart(), line.textLength()), text));
                }
                layout.endLayout();
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
            if (!text.isEmpty() && button->sizeHint().width() > button->width())
                faults.append(QStringLiteral("button cut: \"%1\" needs %2 px, has %3")
                                  .arg(text).arg(button->sizeHint().width()).arg(button->width()));
        } else if (const auto* elided = qobject_cast<const ElidedLabel*>(widget)) {
            text = elided->text();
            if (elided->displayedText() != text && elided->accessibleName() != text)
                faults.append(QStringLiteral("elided without its whole name: \"%1\"").arg(text));
            continue;
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        // Scrolled content may go down, never sideways.
        const QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        if (place.right() > window.width())
            faults.append(QStringLiteral("past the edge: \"%1\" ends at %2 of %3")
                              .arg(text).arg(place.right()).arg(window.width()));
    }
    return faults;
}

}  // namespace

class AppLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Language::useEnglish(); }

    void everyPageShowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("expected");

        const auto row = [](const char* name, const char* language, State state, const QStringList& texts) {
            QTest::newRow(name) << QString(language) << int(state) << texts;
        };
        row("de welcome", "de", State::welcome,
            {"Spiele Galvorin Everline auf deinem Mac mit Apple Silicon", "Du brauchst:", "Einführung", "Fortfahren"});
        row("de requirements", "de", State::requirements,
            {"Dein Mac wird geprüft", "Entwicklertools von Apple", "Du hast macOS 15.", "Voraussetzungen"});
        row("de tools missing", "de", State::toolsMissing,
            {"Kostenlos von Apple. Dein Mac braucht sie, um das Spiel zu bauen.", "Warten auf die Entwicklertools …"});
        row("de game", "de", State::game, {"Wo ist dein Spiel?", "Gefunden! Das ist die richtige Version des Spiels."});
        row("de options", "de", State::options,
            {"Bereit zur Installation", "Spiel in meinen Ordner „Programme“ legen", "Code-Ordner", "Installieren"});
        row("de code folder problem", "de", State::codeFolderProblem,
            {"In einem Ordner, dessen Pfad Leerzeichen enthält, lässt sich das Spiel nicht bauen. Wähle einen anderen Ordner."});
        row("de installing", "de", State::installing,
            {"Wird installiert …", "Port herunterladen", "Spiel bauen (der längste Schritt)",
             "In den Ordner „Programme“ legen", "Details ausblenden", "Stoppen"});
        // The whole sentence of the step, with the step's name where German puts it.
        row("de failed", "de", State::failed,
            {"Die Installation wurde angehalten",
             "Beim Schritt „Spiel bauen (der längste Schritt)“ ist etwas schiefgegangen. Klicke auf „Erneut "
             "versuchen“. Wenn es wieder nicht klappt, klicke auf „Details kopieren“ und schick sie an die Person, "
             "die dir hilft, oder poste sie in einem Issue auf der GitHub-Seite des Projekts.",
             "Erneut versuchen", "Details kopieren"});
        row("de stopped", "de", State::stopped,
            {"Du hast die Installation gestoppt. Klicke auf „Erneut versuchen“, um dort weiterzumachen, wo sie "
             "aufgehört hat."});
        row("de finish", "de", State::finish,
            {"Alles fertig!", "Galvorin Everline liegt jetzt als GalvorinEverlineRecomp im Ordner „Programme“. Du "
             "kannst es jederzeit dort oder im Launchpad öffnen.", "Gut zu wissen", "Im Finder zeigen"});
        row("ja welcome", "ja", State::welcome, {"Galvorin EverlineをAppleシリコンのMacで", "はじめに", "続ける"});
        row("ja requirements", "ja", State::requirements, {"Macを確認しています", "Appleのデベロッパツール", "macOS 15です。"});
        row("ja game", "ja", State::gameNotMac,
            {"ゲームはどこにありますか？", "これはGalvorin EverlineのMac版ではありません。"});
        row("ja options", "ja", State::options, {"インストールの準備ができました", "コードフォルダ", "インストール"});
        row("ja installing", "ja", State::installing, {"インストール中…", "ゲームのビルド（いちばん長いステップ）"});
        row("ja failed", "ja", State::failed,
            {"「ゲームのビルド（いちばん長いステップ）」の途中で問題が発生しました。「再試行」をクリックしてください。"
             "それでも失敗する場合は、「詳細をコピー」をクリックして、手伝ってくれている人に送るか、プロジェクトのGitHub"
             "ページでIssueとして投稿してください。", "再試行"});
        row("ja finish", "ja", State::finish, {"すべて完了！", "Finderに表示"});
        // English is the texts as they are.
        row("en stopped", "en", State::stopped,
            {"You stopped the install. Click Try Again to pick up where it left off."});
        row("en failed", "en", State::failed,
            {"Something went wrong while doing \"build the game (the longest step)\". Click Try Again. If it fails "
             "again, click Copy Details and send them to whoever is helping you, or post them in an issue on the "
             "project's GitHub page.", "Build the game (the longest step)"});
    }

    void everyPageShowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, state);
        QFETCH(QStringList, expected);

        if (language != "en")
            QVERIFY(Language::use(language));
        ViewsFixture f;
        ContentView view(f.installer);
        view.resize(AppDelegate::contentWidth, AppDelegate::contentHeight);
        view.show();
        enter(f, view, State(state));
        const QStringList texts = shownTexts(view);
        for (const QString& text : expected)
            QVERIFY2(texts.contains(text), qPrintable("missing: " + text + "\nshown:\n" + texts.join('\n')));
    }

    // A sentence followed by the path it names: the sentence in the language, the path as it is.
    void refusalIsShownTranslatedWithItsPath()
    {
        QVERIFY(Language::use("de"));
        ViewsFixture f;
        const QString codeDir = f.path("code/galvorin-everline-recomp");
        QVERIFY(QDir().mkpath(f.path("code")));
        TestFolders::writeFile(f.path("yours.txt"), "mine");
        const QString lock = RunLock::pathFor(codeDir);
        QVERIFY(QFile::link(f.path("yours.txt"), lock));
        f.installer.choices().setCodeDir(codeDir);
        InstallerProbe::showPage(f.installer, Page::install);
        f.installer.runSteps();
        QVERIFY(f.installer.installRun().failure().has_value());
        ContentView view(f.installer);
        view.resize(AppDelegate::contentWidth, AppDelegate::contentHeight);
        view.show();
        f.turn();
        const QString german = "Das Installationsprogramm verwendet diese Sperrdatei nicht, weil sie keine gewöhnliche "
                               "Datei von dir ist. Lösche sie und klicke dann auf „Erneut versuchen“:\n" + lock;
        const QStringList texts = shownTexts(view);
        QVERIFY2(texts.contains(german), qPrintable(texts.join('\n')));
    }

    void windowTitleIsOneText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("rehearsal");
        QTest::addColumn<QString>("title");
        QTest::newRow("en") << "en" << true << "Galvorin Everline for Apple silicon (rehearsal)";
        QTest::newRow("de") << "de" << true << "Galvorin Everline für Apple Silicon (Probelauf)";
        QTest::newRow("ja") << "ja" << true << "Appleシリコン版Galvorin Everline（リハーサル）";
        QTest::newRow("ja, the app") << "ja" << false << "Appleシリコン版Galvorin Everline";
    }

    void windowTitleIsOneText()
    {
        QFETCH(QString, language);
        QFETCH(bool, rehearsal);
        QFETCH(QString, title);
        if (language != "en")
            QVERIFY(Language::use(language));
        QCOMPARE(MainWindow::title(rehearsal), title);
    }

    // Homebrew's progress in the window's language; its own English lines are not shown as the note.
    void homebrewsNoteIsInTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fetching");
        QTest::addColumn<QString>("poured");
        QTest::newRow("en") << "en" << "Downloading Homebrew packages…" << "Homebrew packages installed: 2";
        QTest::newRow("de") << "de" << "Homebrew-Pakete werden geladen …" << "Homebrew-Pakete installiert: 2";
        QTest::newRow("ja") << "ja" << "Homebrewパッケージをダウンロード中…" << "インストール済みのHomebrewパッケージ：2";
    }

    void homebrewsNoteIsInTheWindowsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, fetching);
        QFETCH(QString, poured);
        if (language != "en")
            QVERIFY(Language::use(language));
        StepParsers::HomebrewProgress parse;
        Step step;
        parse("==> Fetching ffmpeg", step);
        QCOMPARE(step.note, fetching);
        parse("==> Pouring aom--3.9.1.arm64_sequoia.bottle.tar.gz", step);
        parse("==> Pouring ffmpeg--7.1_3.arm64_sequoia.bottle.tar.gz", step);
        QCOMPARE(step.note, poured);
    }

    // Whoever helps reads English; the window's language is named, so that they know what the user saw.
    void copyDetailsAndTheLogStayEnglish()
    {
        QVERIFY(Language::use("de"));
        ViewsFixture f;
        f.installer.setWindowLanguage(Language::describe("de"));
        InstallerProbe::setSteps(f.installer, someSteps(Step::State::failed));
        InstallerProbe::log(f.installer).append("==> " + compileTitle);
        InstallerProbe::log(f.installer).append("make: *** [Makefile:58: build/gen2/func_0287.o] Error 1");
        InstallerProbe::setFailure(f.installer, f.installer.log().diagnose(f.installer.installRun().steps()[4], f.installer.choices().codeDir()));
        f.installer.copyDetails();
        QCOMPARE(f.platform.clipboard,
                 "Galvorin Mac Installer: Something went wrong while doing \"build the game (the longest step)\". "
                 "Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, "
                 "or post them in an issue on the project's GitHub page.\n"
                 "The window is in German (de).\n\n"
                 "==> Build the game (the longest step)\n"
                 "make: *** [Makefile:58: build/gen2/func_0287.o] Error 1");
    }

    void countsTakeTheLanguagesPlural_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("note");
        QTest::newRow("en") << "en" << 1 << "1 of 1 files";
        QTest::newRow("de one") << "de" << 1 << "1 von 1 Datei";
        QTest::newRow("de many") << "de" << 3 << "1 von 3 Dateien";
        QTest::newRow("ru one") << "ru" << 21 << "1 из 21 файла";
        QTest::newRow("ru few") << "ru" << 3 << "1 из 3 файлов";
        QTest::newRow("ru many") << "ru" << 5 << "1 из 5 файлов";
        QTest::newRow("pl one") << "pl" << 1 << "1 z 1 pliku";
        QTest::newRow("pl few") << "pl" << 4 << "1 z 4 plików";
        QTest::newRow("ja") << "ja" << 7 << "1/7ファイル";
    }

    void countsTakeTheLanguagesPlural()
    {
        QFETCH(QString, language);
        QFETCH(int, total);
        QFETCH(QString, note);
        if (language != "en")
            QVERIFY(Language::use(language));
        StepParsers::CompileProgress progress(total);
        Step compile = step(Step::Kind::compile, compileTitle, Step::State::running);
        progress("cc -O2 -c gen2/func_0001.c -o build/gen2/func_0001.o", compile);
        QCOMPARE(compile.note, note);
    }

    void everyLabelFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("state");
        QStringList languages = Language::shipped();
        languages.append(Language::pseudo);
        for (const QString& language : languages) {
            for (const auto& [name, state] : allStates)
                QTest::newRow(qPrintable(language + " " + name)) << language << int(state);
        }
    }

    void everyLabelFits()
    {
        QFETCH(QString, language);
        QFETCH(int, state);
        QVERIFY(Language::use(language));
        ViewsFixture f;
        ContentView view(f.installer);
        view.resize(AppDelegate::contentWidth, AppDelegate::contentHeight);
        view.show();
        enter(f, view, State(state));
        QVERIFY2(!shownTexts(view).isEmpty(), "nothing shown");
        const QStringList faults = misfits(view);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(AppLanguageTest)
#include "tst_app_language.moc"
