// What VoiceOver reaches on each page, in every state the pictures show, in English and in German:
// the accessibility tree walked with the rules of Qt's own Mac bridge. Each page's title, the failure,
// the game's verdict and every control are reached, each once; the focus a page gives lands on an
// element the bridge keeps; no element's description says its name again.

#include "FakePlatform.h"
#include "Shots.h"
#include "TestFolders.h"

#include "App/Language.h"
#include "Checks/GameVerdict.h"
#include "Installer/Installer.h"
#include "Installer/ModelText.h"
#include "Views/Controls/PageTitle.h"
#include "Views/Pages/ContentView.h"

#include <QAccessible>
#include <QApplication>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Qt's bridge (src/plugins/platforms/cocoa in qtbase) shows VoiceOver only part of the tree:
// - qcocoaaccessibility.mm, unignoredChildren(): a child whose state is invalid or invisible is left
//   out with everything under it;
// - qcocoaaccessibility.mm, shouldBeIgnored(): an element that is offscreen, or whose role is Border,
//   Application, ToolBar, Pane or Client, or that macRole() maps to NSAccessibilityWindowRole (Window,
//   Dialog, AlertMessage, ToolTip, HelpBalloon), or a QTipLabel, is ignored: NSAccessibilityUnignoredChildren
//   puts its own children in its place, and it is never spoken itself;
// - qcocoaaccessibilityelement.mm: accessibilityIsIgnored answers shouldBeIgnored(), and the focused
//   element is NSAccessibilityUnignoredAncestor() of the focus: an ignored one is never announced.
bool pruned(QAccessibleInterface* face)
{
    const QAccessible::State state = face->state();
    return !face->isValid() || state.invalid || state.invisible;
}

bool ignored(QAccessibleInterface* face)
{
    const QAccessible::State state = face->state();
    if (state.offscreen)
        return true;
    switch (face->role()) {
    case QAccessible::Border:
    case QAccessible::Application:
    case QAccessible::ToolBar:
    case QAccessible::Pane:
    case QAccessible::Client:
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::AlertMessage:
    case QAccessible::ToolTip:
    case QAccessible::HelpBalloon: return true;
    default: break;
    }
    QObject* object = face->object();
    return object && QLatin1String(object->metaObject()->className()) == QLatin1String("QTipLabel");
}

struct Kept {
    QObject* object;
    QAccessible::Role role;
    QString name;
    QString description;
};

void walk(QAccessibleInterface* face, QList<Kept>& kept)
{
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (!child || pruned(child))
            continue;
        if (!ignored(child))
            kept.append({child->object(), child->role(), child->text(QAccessible::Name),
                         child->text(QAccessible::Description)});
        walk(child, kept);
    }
}

QStringList namesOf(const QList<Kept>& kept)
{
    QStringList names;
    for (const Kept& k : kept)
        names << k.name;
    return names;
}

}  // namespace

class AppBridgeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        Shots::shimCommands(m_shims.path());
    }
    void cleanup() { Language::useEnglish(); }
    void everyPageReachesWhatItSays_data();
    void everyPageReachesWhatItSays();

private:
    QTemporaryDir m_shims;
};

void AppBridgeTest::everyPageReachesWhatItSays_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shot");
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("de")}) {
        for (const Shots::Shot& shot : Shots::shots())
            QTest::newRow(qPrintable(language + " " + shot.name)) << language << shot.name;
    }
}

void AppBridgeTest::everyPageReachesWhatItSays()
{
    QFETCH(QString, language);
    QFETCH(QString, shot);
    if (language != QLatin1String("en"))
        QVERIFY(Language::use(language));
    // Made again in the language: the states' texts are the model's, in the window's language.
    const QList<Shots::Shot> all = Shots::shots();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Shots::Shot& s) { return s.name == shot; });
    QVERIFY(found != all.end());

    QTemporaryDir root;
    if (found->prepare)
        found->prepare(root.path());
    FakePlatform platform(root.path());
    Installer installer(platform);
    Shots::settle(installer);
    found->before(installer, platform);
    ContentView view(installer);
    view.resize(780, 540);
    view.show();
    QApplication::setActiveWindow(&view);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QApplication::processEvents();
    const QString title = view.page()->findChild<PageTitle*>()->text();
    // As a page is entered: the focus is on an element the bridge keeps, named by the title.
    QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    QVERIFY(focus && !pruned(focus) && !ignored(focus));
    QCOMPARE(focus->text(QAccessible::Name), title);

    found->after(installer, view);
    TestFolders::waitFor([] { return false; }, 250);
    QApplication::processEvents();

    QList<Kept> kept;
    walk(QAccessible::queryAccessibleInterface(&view), kept);
    const QStringList names = namesOf(kept);
    const QString page = view.page()->findChild<PageTitle*>()->text();
    QCOMPARE(names.count(page), 1);
    if (installer.installRun().failure() && installer.wizard().page() == Wizard::Page::install)
        QCOMPARE(names.count(ModelText::shown(*installer.installRun().failure())), 1);
    if (installer.wizard().page() == Wizard::Page::game && installer.checks().game() && !installer.checks().inspecting())
        QCOMPARE(names.count(GameVerdict::headline(*installer.checks().game())), 1);
    // Every control Tab reaches is reached by the reader too, once, with a name.
    for (QWidget* stop : view.tabStops()) {
        const auto count = std::count_if(kept.begin(), kept.end(), [stop](const Kept& k) { return k.object == stop; });
        QVERIFY2(count == 1, qPrintable(stop->objectName()));
        const auto at = std::find_if(kept.begin(), kept.end(), [stop](const Kept& k) { return k.object == stop; });
        QVERIFY2(!at->name.isEmpty(), qPrintable(stop->objectName()));
    }
    for (const Kept& k : kept)
        QVERIFY2(k.description.isEmpty() || k.description != k.name, qPrintable(k.name));
}

QTEST_MAIN(AppBridgeTest)
#include "tst_app_bridge.moc"
