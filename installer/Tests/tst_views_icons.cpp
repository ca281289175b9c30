// The symbols: every name the pages use draws, tinted, inside its box at any pixel ratio; their
// accessible names; and the system colours' two variants.

#include "Icon/Icon.h"
#include "Icon/IconView.h"
#include "Icon/Symbols.h"
#include "Views/Controls/Style.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

// Each name becomes two test rows, one at ratio 1 and one at ratio 2, so these 15 names give 30
// rows. A name added here gets the existence, coverage, overflow and tint checks with no further
// code.
const QStringList pageSymbols = {
    "checkmark.circle.fill", "xmark.circle.fill", "exclamationmark.triangle.fill", "circle", "cloud.fill",
    "gamecontroller", "wifi", "internaldrive", "powerplug", "hand.thumbsup.fill", "folder.fill",
    "chevron.right", "chevron.down", "play.fill", "checkmark.seal.fill"};

// The counts are in device pixels, so they grow with the square of the ratio. The flag starts true
// and can only be cleared, so an empty picture still counts as tinted; callers must check the
// inside count as well.
struct Coverage {
    int inside = 0;   // pixels drawn inside the box
    int outside = 0;  // pixels drawn outside it
    bool tinted = true;
};

// Draws the symbol into the middle 32 × 32 of a 48 × 48 picture at the given pixel ratio.
Coverage draw(const QString& name, qreal ratio, const QColor& color)
{
    // The size is in device pixels: ratio 2 makes a 96 × 96 image. Setting the ratio on the image
    // lets the painter keep working in 48 × 48 units, so the same target rectangle serves at both
    // ratios.
    QImage image(QSize(48, 48) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised memory, and the alpha counts below would be meaningless
    // without this.
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        Icon(name).paint(painter, QRectF(8, 8, 32, 32), color);
    }
    // The box in device pixels, to match the loop's x and y. At ratio 2 it starts at 16, 16 and
    // covers 16 to 79 in both directions.
    const QRect box(QPoint(8, 8) * ratio, QSize(32, 32) * ratio);
    Coverage coverage;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0)
                continue;
            (box.contains(x, y) ? coverage.inside : coverage.outside)++;
            // Partly transparent edge pixels are left out, because rounding in the premultiplied
            // format can shift their colour slightly. Comparing rgb() leaves the alpha out of the
            // comparison.
            if (pixel.alpha() == 255 && pixel.rgb() != color.rgb())
                coverage.tinted = false;
        }
    }
    return coverage;
}

// WCAG contrast between two opaque colours.
double contrast(const QColor& a, const QColor& b)
{
    // Undoes the sRGB gamma of each channel, then weights the channels by how bright they look.
    // The weights add up to 1, so white gives 1 and black gives 0.
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and the result
    // is at least 1. Black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// Qt Test calls the slot ending in _data first and then runs its partner once for each row. There
// is no shared setup: the tests build their own images and widgets, so they can run alone or in
// any order.
class ViewsIconsTest : public QObject {
    Q_OBJECT

private slots:
    void everySymbolDrawsInsideItsBox_data();
    void everySymbolDrawsInsideItsBox();
    void fillsLeaveTheirMarkOpen_data();
    void fillsLeaveTheirMarkOpen();
    void unknownNameDrawsNothing();
    void accessibleNames_data();
    void accessibleNames();
    void iconViewFollowsThePalette();
    void qiconFormIsSharpAtTwiceTheRatio();
    void textColoursStayReadable_data();
    void textColoursStayReadable();
};

void ViewsIconsTest::everySymbolDrawsInsideItsBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    for (const QString& name : pageSymbols) {
        QTest::newRow(qPrintable(name + " @1x")) << name << 1.0;
        QTest::newRow(qPrintable(name + " @2x")) << name << 2.0;
    }
}

void ViewsIconsTest::everySymbolDrawsInsideItsBox()
{
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    // Checked before drawing, so that a misspelt name fails here and not as a puzzling empty
    // picture.
    QVERIFY(Symbols::exists(name));
    const Coverage coverage = draw(name, ratio, QColor(200, 30, 40));
    // Something a reader can see, even of the thin ones.
    QVERIFY2(coverage.inside > 32 * 32 * ratio * ratio / 40, qPrintable(QString::number(coverage.inside)));
    QCOMPARE(coverage.outside, 0);
    QVERIFY(coverage.tinted);
}

void ViewsIconsTest::fillsLeaveTheirMarkOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPointF>("inMark");  // a point of the cut-out mark, in the symbol's units
    QTest::addColumn<QPointF>("inFill");  // and one of the filled shape around it
    // The test multiplies these points by 4 to find the pixel: 10.7, 15.6 becomes 42.8, 62.4 and
    // rounds to pixel 43, 62. If a symbol's outline is redrawn, its two points must be chosen
    // again.
    QTest::newRow("check") << "checkmark.circle.fill" << QPointF(10.7, 15.6) << QPointF(12, 4);
    QTest::newRow("cross") << "xmark.circle.fill" << QPointF(12, 12) << QPointF(12, 4);
    QTest::newRow("warning") << "exclamationmark.triangle.fill" << QPointF(13, 11.5) << QPointF(6, 19.5);
    QTest::newRow("seal") << "checkmark.seal.fill" << QPointF(10.9, 15.3) << QPointF(12, 3.5);
}

void ViewsIconsTest::fillsLeaveTheirMarkOpen()
{
    // A red cross must not read as a red dot: the mark inside is left open.
    QFETCH(QString, name);
    QFETCH(QPointF, inMark);
    QFETCH(QPointF, inFill);
    const QRectF units = Symbols::viewBox(name);
    // Four pixels to a unit. The fixed height of 96 fits a view box 24 units high at that same
    // scale; with another height the sampled points would miss their places.
    QImage image(QSize(int(units.width() * 4), 96), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        Icon(name).paint(painter, QRectF(QPointF(), image.size()), QColor(Qt::black));
    }
    // The exact values 0 and 255 need points well clear of the outline, where antialiasing gives
    // alphas in between.
    QCOMPARE(image.pixelColor((inMark * 4).toPoint()).alpha(), 0);
    QCOMPARE(image.pixelColor((inFill * 4).toPoint()).alpha(), 255);
}

void ViewsIconsTest::unknownNameDrawsNothing()
{
    QVERIFY(Icon("no.such.symbol").isNull());
    const Coverage coverage = draw("no.such.symbol", 1, QColor(Qt::black));
    // Neither count can be negative, so a sum of 0 means both are 0. Painting a null icon must
    // also be harmless.
    QCOMPARE(coverage.inside + coverage.outside, 0);
}

void ViewsIconsTest::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    // Held as an int and cast back in the test, so the column needs no metatype for the enum.
    QTest::addColumn<int>("tint");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("ok") << "checkmark.circle.fill" << int(Tint::green) << "green check mark";
    QTest::newRow("missing") << "xmark.circle.fill" << int(Tint::red) << "red cross";
    QTest::newRow("warning") << "exclamationmark.triangle.fill" << int(Tint::orange) << "orange warning sign";
    // The tertiary and secondary tints are not spoken, while green, red, orange and teal come
    // first in the name.
    QTest::newRow("waiting") << "circle" << int(Tint::tertiary) << "empty circle";
    QTest::newRow("logo") << "cloud.fill" << int(Tint::teal) << "teal cloud";
    QTest::newRow("folder") << "folder.fill" << int(Tint::secondary) << "folder";
}

void ViewsIconsTest::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(int, tint);
    QFETCH(QString, spoken);
    const Icon icon(name, static_cast<Tint>(tint));
    QCOMPARE(icon.accessibleName(), spoken);
    IconView view(icon, 13);
    QCOMPARE(view.accessibleName(), spoken);
}

void ViewsIconsTest::iconViewFollowsThePalette()
{
    // Declared before the view, so the view is destroyed first and takes itself out of the
    // window's children.
    QWidget window;
    IconView view(Icon("checkmark.circle.fill", Tint::green), 17, &window);
    // This constructor derives the other roles from the one colour, which makes a light or a dark
    // palette.
    QPalette light(QColor(0xEC, 0xEC, 0xEC));
    QPalette dark(QColor(0x30, 0x30, 0x30));
    window.setPalette(light);
    const QColor inLight = view.color();
    window.setPalette(dark);
    const QColor inDark = view.color();
    QVERIFY(inLight != inDark);
    QCOMPARE(inDark, Style::green(dark));
    QCOMPARE(inLight, Style::green(light));

    // Text tinted through the style follows a change of appearance too.
    QLabel* label = Style::label("Your Mac is ready.", Style::TextStyle::body, Tint::green);
    // The window owns the label from here on and deletes it, and its palette now reaches the
    // label.
    label->setParent(&window);
    window.setPalette(light);
    QCOMPARE(label->palette().color(QPalette::WindowText), Style::green(light));
    window.setPalette(dark);
    QCOMPARE(label->palette().color(QPalette::WindowText), Style::green(dark));
    // The other roles still come from the window.
    QCOMPARE(label->palette().color(QPalette::Window), dark.color(QPalette::Window));
}

void ViewsIconsTest::qiconFormIsSharpAtTwiceTheRatio()
{
    const QIcon icon = Icon("play.fill", Tint::primary).toQIcon();
    const QPixmap one = icon.pixmap(QSize(16, 16), 1.0);
    const QPixmap two = icon.pixmap(QSize(16, 16), 2.0);
    QCOMPARE(one.size(), QSize(16, 16));
    QCOMPARE(two.size(), QSize(32, 32));
    QCOMPARE(two.devicePixelRatio(), 2.0);
    // Drawn at the finer ratio, not scaled up: it has edge pixels the coarse one cannot have.
    auto edges = [](const QImage& image) {
        int partial = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                partial += image.pixelColor(x, y).alpha() > 0 && image.pixelColor(x, y).alpha() < 255;
        return partial;
    };
    QVERIFY(edges(two.toImage()) > edges(one.toImage()));
    // A plain enlargement would turn each partial pixel into four. A real drawing at double size
    // has an outline about twice as long, so its count lies between the two bounds.
    QVERIFY(edges(two.toImage()) < 4 * edges(one.toImage()));
}

void ViewsIconsTest::textColoursStayReadable_data()
{
    QTest::addColumn<QColor>("window");
    QTest::newRow("light") << QColor(0xEC, 0xEC, 0xEC);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("dark") << QColor(0x30, 0x30, 0x30);
    QTest::newRow("black") << QColor(0x1E, 0x1E, 0x1E);
}

void ViewsIconsTest::textColoursStayReadable()
{
    // Green and red carry text (the ready line, the folder's problem): at least 3:1 on the window.
    QFETCH(QColor, window);
    const QPalette palette(window);
    for (Tint tint : {Tint::green, Tint::red}) {
        const double ratio = contrast(Style::color(tint, palette), window);
        // White has luminance 1, so there a ratio of 3 allows the text a luminance of 0.30 at
        // most.
        QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
    }
}

// Supplies the QApplication that widgets need. The moc include after it is required because the
// Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(ViewsIconsTest)
#include "tst_views_icons.moc"
