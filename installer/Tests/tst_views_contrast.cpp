// Every text of the window against what it stands on, in the palettes the window is drawn with:
// at least 4.5:1, a disabled button's label at least 3:1; the focus ring and the parts of a control a
// user must see at 3:1 against the window.

#include "ViewsFixture.h"
#include "InstallerProbe.h"

#include "Views/Controls/Button.h"
#include "Views/Controls/Style.h"
#include "Views/Pages/ContentView.h"
#include "Views/Pages/DropZone.h"
#include "Views/Pages/Sidebar.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <cmath>

using Style::Appearance;
using Look = Button::Look;

namespace {

// WCAG's relative luminance and contrast ratio of two opaque colours.
double luminance(const QColor& c)
{
    // Turns a channel from 0 to 1 back into linear light before weighting, since the stored values
    // are not proportional to brightness. A channel of 0.5 takes the power branch and gives about
    // 0.21, not 0.5. The three weights add up to 1, so white has luminance 1 and black 0.
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The order of the arguments doesn't matter, as the lighter one always goes on top. Equal colours
// give 1; black and white give 1.05 / 0.05 = 21. Alpha is ignored, so a translucent colour must be
// laid over its background first.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

using Colour = std::function<QColor(const QPalette&)>;

// Holds functions of a palette rather than colours, so that one list serves the light and the dark
// appearance.
struct Pair {
    QString what;
    Colour text;    // may be translucent: it is seen over `behind`
    Colour behind;  // opaque, as it shows on the window
    double minimum;
};

// Used both as the `behind` of a pair and as the ground on which onWindow() lays other colours.
QColor window(const QPalette& p)
{
    return p.color(QPalette::Window);
}

// Captures the tint by value, so the function stays usable after this call has returned.
Colour tint(Tint t)
{
    return [t](const QPalette& p) { return Style::color(t, p); };
}

// Flattens a colour that may be translucent into the opaque one seen on the window. A `behind`
// needs this unless it is opaque by itself, because everyTextReads() refuses any other alpha than
// 255.
Colour onWindow(const Colour& colour)
{
    return [colour](const QPalette& p) { return Style::over(colour(p), window(p)); };
}

// Goes through onWindow() because the fill serves as a `behind`. The label below doesn't:
// everyTextReads() lays it over this fill, not over the window.
Colour buttonFill(Look look, bool enabled, bool pressed)
{
    return onWindow([=](const QPalette& p) { return Button::fillColor(look, enabled, pressed, p); });
}

Colour buttonLabel(Look look, bool enabled, bool pressed)
{
    return [=](const QPalette& p) { return Button::labelColor(look, enabled, pressed, p); };
}

// Called once to name the rows and again in each row to look its pair up by index, so every call
// must give the same pairs in the same order.
QList<Pair> pairs()
{
    // These two are taken as they are, without onWindow(), so they must be opaque in every
    // palette; the failure's fill is laid over the window first.
    const Colour panel = [](const QPalette& p) { return Style::secondaryBackground(p); };
    const Colour log = [](const QPalette& p) { return Style::textBackground(p); };
    const Colour failure = onWindow([](const QPalette& p) { return Style::failureFill(p); });
    QList<Pair> list = {
        {"text on the window", tint(Tint::primary), window, 4.5},
        {"text on the sidebar and boxes", tint(Tint::primary), panel, 4.5},
        {"text of the failure", tint(Tint::primary), failure, 4.5},
        {"the log", [](const QPalette& p) { return p.color(QPalette::Text); }, log, 4.5},
        {"selected text of the log", [](const QPalette& p) { return p.color(QPalette::HighlightedText); },
         [](const QPalette& p) { return p.color(QPalette::Highlight); }, 4.5},
        {"secondary text on the window", tint(Tint::secondary), window, 4.5},
        {"secondary text on the sidebar", tint(Tint::secondary), panel, 4.5},
        {"the ready line, in green", tint(Tint::green), window, 4.5},
        {"the folder's problem, in red", tint(Tint::red), window, 4.5},
        {"the focus ring", [](const QPalette& p) { return Style::focusRing(p); }, window, 3.0},
        {"an unchecked check box's outline", [](const QPalette& p) { return Style::controlOutline(p); }, window, 3.0},
        {"the progress bar's track", [](const QPalette& p) { return Style::controlOutline(p); }, window, 3.0},
        {"a checked box's fill", [](const QPalette& p) { return Style::controlAccent(p); }, window, 3.0},
        {"a checked box's mark", tint(Tint::onAccent), [](const QPalette& p) { return Style::controlAccent(p); }, 3.0},
        // The track is an outline around the window's colour, against which the fill shows.
        {"the progress bar's fill against its track", [](const QPalette& p) { return Style::controlAccent(p); },
         window, 3.0},
        {"the sidebar's dot of the current page", [](const QPalette& p) { return Style::controlAccent(p); }, panel,
         3.0},
        {"the sidebar's dots of the other pages", tint(Tint::secondary), panel, 3.0},
        {"the warning sign", tint(Tint::orange), window, 3.0},
        {"the warning sign on the failure", tint(Tint::orange), failure, 3.0},
        {"the drop zone's dashes", [](const QPalette& p) { return DropZone::borderColor(false, p); }, window, 3.0},
        {"the drop zone's dashes while dragging", [](const QPalette& p) { return DropZone::borderColor(true, p); },
         window, 3.0},
    };
    // Adds three pairs for each look: normal and pressed at 4.5, disabled at 3.0. The label and
    // the fill of a pair must be asked for with the same state, or the ratio is that of a button
    // nobody sees.
    for (Look look : {Look::plain, Look::filled, Look::borderless}) {
        const QString name = look == Look::plain ? "plain" : look == Look::filled ? "filled" : "borderless";
        for (bool pressed : {false, true})
            list.append({name + (pressed ? " button, pressed" : " button"), buttonLabel(look, true, pressed),
                         buttonFill(look, true, pressed), 4.5});
        list.append({name + " button, disabled", buttonLabel(look, false, false), buttonFill(look, false, false), 3.0});
    }
    return list;
}

}  // namespace

class ViewsContrastTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextReads_data();
    void everyTextReads();
    void theWindowIsDrawnWithThesePalettes_data();
    void theWindowIsDrawnWithThesePalettes();
};

void ViewsContrastTest::everyTextReads_data()
{
    QTest::addColumn<int>("appearance");
    QTest::addColumn<int>("pair");
    const QList<Pair> list = pairs();
    // One row for each pair in each appearance, named like "dark: the focus ring". The row carries
    // the index of the pair, and everyTextReads() finds the pair with it.
    for (auto [name, appearance] : {std::pair{"light", Appearance::light}, std::pair{"dark", Appearance::dark}}) {
        for (int i = 0; i < list.size(); ++i)
            QTest::newRow(qPrintable(QString("%1: %2").arg(name, list[i].what))) << int(appearance) << i;
    }
}

void ViewsContrastTest::everyTextReads()
{
    QFETCH(int, appearance);
    QFETCH(int, pair);
    const Pair what = pairs().at(pair);
    const QPalette palette = Style::palette(static_cast<Appearance>(appearance));
    const QColor behind = what.behind(palette);
    // contrast() takes no notice of alpha, so a translucent background would yield a ratio for a
    // colour that isn't on the screen.
    QCOMPARE(behind.alpha(), 255);
    // The text is flattened over its own background, not over the window, since that is where its
    // transparency shows.
    const QColor text = Style::over(what.text(palette), behind);
    const double ratio = contrast(text, behind);
    // The unrounded ratio decides: 4.496 fails a minimum of 4.5 although the message prints it as
    // 4.50.
    QVERIFY2(ratio >= what.minimum, qPrintable(QString("%1 on %2: %3:1").arg(text.name(), behind.name()).arg(ratio, 0, 'f', 2)));
}

void ViewsContrastTest::theWindowIsDrawnWithThesePalettes_data()
{
    QTest::addColumn<int>("appearance");
    // Only this one shade is given; QPalette works out its other colours from it. 0xEF stands for
    // a light system and 0x20 for a dark one.
    QTest::addColumn<QColor>("system");  // the window colour of the system's palette
    QTest::newRow("light") << int(Appearance::light) << QColor(0xEF, 0xEF, 0xEF);
    QTest::newRow("dark") << int(Appearance::dark) << QColor(0x20, 0x20, 0x20);
}

void ViewsContrastTest::theWindowIsDrawnWithThesePalettes()
{
    // Whatever shades the system gives, the window takes the palette of the system's appearance.
    QFETCH(int, appearance);
    QFETCH(QColor, system);
    // The application's palette belongs to the whole process, so it is kept here and put back at
    // the end. The system's shade is set before the view is built, which has to pick its
    // appearance from it.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(QPalette(system));
    ViewsFixture f;
    // Welcome comes before the options, which makes its row in the sidebar one of those already
    // passed, as the label's check needs.
    InstallerProbe::showPage(f.installer, Wizard::Page::options);
    // Inside a window, as the application shows it.
    QWidget window;
    // The parent is declared before the view, so the view is destroyed first and takes itself out
    // of the parent. The other way round, the parent would delete an object on the stack.
    ContentView view(f.installer, &window);
    const QPalette expected = Style::palette(static_cast<Appearance>(appearance));
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                     QPalette::Highlight, QPalette::HighlightedText})
        QCOMPARE(view.palette().color(role), expected.color(role));
    // The sidebar's rows before the current one are secondary text, in these shades.
    QLabel* label = view.sidebar()->rowLabel(Wizard::Page::welcome);
    QCOMPARE(label->palette().color(QPalette::WindowText), Style::color(Tint::secondary, expected));

    // The system changes its appearance while the window is open.
    const Appearance other = static_cast<Appearance>(appearance) == Appearance::light ? Appearance::dark : Appearance::light;
    QApplication::setPalette(QPalette(other == Appearance::dark ? QColor(0x20, 0x20, 0x20) : QColor(0xEF, 0xEF, 0xEF)));
    // No turn of the event loop lies between the change and these checks: the new colours must be
    // there when setPalette() returns. The label is the one found earlier, so an existing row has
    // to be recoloured.
    QCOMPARE(view.palette().color(QPalette::Window), Style::palette(other).color(QPalette::Window));
    QCOMPARE(label->palette().color(QPalette::WindowText), Style::color(Tint::secondary, Style::palette(other)));
    QApplication::setPalette(before);
}

QTEST_MAIN(ViewsContrastTest)
#include "tst_views_contrast.moc"
