// The program's logo: every picture of the app icon at its size, with a mark that stays clear and is
// not the cloud that stands in for a missing logo; and the application's "Logo" image in the
// sidebar, apart from the window in light and in dark.
#include "ViewsFixture.h"

#include "Icon/Icon.h"
#include "Icon/Logo.h"
#include "Icon/LogoIcon.h"
#include "Views/Pages/Sidebar.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// WCAG contrast between two luminances.
double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The luminances of the picture's opaque pixels, darkest first.
QList<double> opaqueLuminances(const QImage& picture)
{
    QList<double> values;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.alpha() == 255)
                values << luminance(pixel);
        }
    }
    std::sort(values.begin(), values.end());
    return values;
}

// The share of pixels whose colours tell apart at a glance.
double differingShare(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int distance = std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                                 std::abs(p.blue() - q.blue()) + std::abs(p.alpha() - q.alpha());
            if (distance > 96)
                ++differing;
        }
    }
    return double(differing) / (a.width() * a.height());
}

QImage onGround(const QImage& picture, const QColor& ground)
{
    QImage result(picture.size(), QImage::Format_ARGB32);
    result.fill(ground);
    QPainter painter(&result);
    painter.drawImage(0, 0, picture);
    return result;
}

// The fallback LogoIcon draws for a bundle without the image.
QImage cloud(int pixels, const QPalette& palette)
{
    const Icon symbol = LogoIcon::fallback();
    if (symbol.isNull())
        qFatal("the fallback cloud has no symbol");
    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    symbol.paint(painter, QRectF(0, 0, pixels, pixels), palette);
    return picture;
}

QPalette palette(bool dark)
{
    QPalette palette(dark ? QColor(0x30, 0x30, 0x30) : QColor(0xEC, 0xEC, 0xEC));
    palette.setColor(QPalette::WindowText, dark ? QColor(0xE8, 0xE8, 0xE8) : QColor(0x22, 0x22, 0x22));
    return palette;
}

}  // namespace

class AppLogoTest : public QObject {
    Q_OBJECT

private slots:
    void iconsetNamesEveryPictureIconutilTakes();
    void everyIconSizeRendersAtItsSize_data();
    void everyIconSizeRendersAtItsSize();
    void sidebarShowsTheLogoInLightAndDark_data();
    void sidebarShowsTheLogoInLightAndDark();
};

void AppLogoTest::iconsetNamesEveryPictureIconutilTakes()
{
    QStringList names;
    QList<int> pixels;
    for (const Logo::IconsetImage& picture : Logo::iconset()) {
        names << picture.fileName;
        pixels << picture.pixels;
    }
    QCOMPARE(names, (QStringList{"icon_16x16.png", "icon_16x16@2x.png", "icon_32x32.png", "icon_32x32@2x.png",
                                 "icon_128x128.png", "icon_128x128@2x.png", "icon_256x256.png",
                                 "icon_256x256@2x.png", "icon_512x512.png", "icon_512x512@2x.png"}));
    QCOMPARE(pixels, (QList<int>{16, 32, 32, 64, 128, 256, 256, 512, 512, 1024}));
}

void AppLogoTest::everyIconSizeRendersAtItsSize_data()
{
    QTest::addColumn<int>("pixels");
    for (int pixels : {16, 32, 64, 128, 256, 512, 1024})
        QTest::newRow(qPrintable(QString::number(pixels))) << pixels;
}

void AppLogoTest::everyIconSizeRendersAtItsSize()
{
    QFETCH(int, pixels);
    const QImage picture = Logo::image(pixels);
    QCOMPARE(picture.size(), QSize(pixels, pixels));

    // A tile that fills most of the square, as an app icon's does, and leaves its corners free.
    const QList<double> opaque = opaqueLuminances(picture);
    const double filled = double(opaque.size()) / (pixels * pixels);
    QVERIFY2(filled > 0.45 && filled < 0.8, qPrintable(QString::number(filled)));
    QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);

    // The mark stands out from its tile: the brightest pixels against the tile's own colour.
    const double mark = opaque[int(opaque.size() * 0.95)];
    const double ground = opaque[int(opaque.size() * 0.2)];
    QVERIFY2(contrast(mark, ground) >= 3, qPrintable(QStringLiteral("%1 against %2").arg(mark).arg(ground)));

    for (bool dark : {false, true}) {
        const QColor window = palette(dark).color(QPalette::Window);
        const double share =
            differingShare(onGround(picture, window), onGround(cloud(pixels, palette(dark)), window));
        QVERIFY2(share > 0.3, qPrintable(QString::number(share)));
    }
}

void AppLogoTest::sidebarShowsTheLogoInLightAndDark_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void AppLogoTest::sidebarShowsTheLogoInLightAndDark()
{
    QFETCH(bool, dark);
    // The application carries the logo the build rendered, at the sizes the sidebar draws it, so
    // that nothing larger is decoded and scaled down before the window can show.
    QVERIFY(LogoIcon::hasLogo());
    for (const int ratio : {1, 2}) {
        const int pixels = LogoIcon::sidebarSize * ratio;
        QCOMPARE(LogoIcon::logo(ratio).size(), QSize(pixels, pixels));
        QCOMPARE(differingShare(LogoIcon::logo(ratio), Logo::image(pixels)), 0.0);
    }

    ViewsFixture f;
    Sidebar sidebar(f.installer);
    sidebar.setPalette(palette(dark));
    sidebar.resize(200, 540);
    auto* logo = sidebar.findChild<LogoIcon*>();
    QVERIFY(logo);
    QCOMPARE(logo->accessibleName(), QStringLiteral("Galvorin Everline logo"));
    ViewsFixture::turn();

    const QImage whole = sidebar.grab().toImage();
    const QImage shown = whole.copy(logo->geometry());
    QCOMPARE(shown.size(), QSize(84, 84));
    const QColor ground = whole.pixelColor(sidebar.width() - 4, 4);

    // What the sidebar shows is the logo, not the cloud, and its tile stands apart from the window.
    const QImage expected =
        onGround(Logo::image(84), ground);
    QVERIFY2(differingShare(shown, expected) < 0.02, qPrintable(QString::number(differingShare(shown, expected))));
    const QImage fallback = onGround(cloud(84, sidebar.palette()), ground);
    QVERIFY2(differingShare(shown, fallback) > 0.3, qPrintable(QString::number(differingShare(shown, fallback))));
    const QColor tile = shown.pixelColor(84 * 150 / 1024, 42);  // left of the arrows
    QVERIFY2(contrast(luminance(tile), luminance(ground)) >= 2,
             qPrintable(QStringLiteral("%1 against %2").arg(tile.name(), ground.name())));
}

QTEST_MAIN(AppLogoTest)
#include "tst_app_logo.moc"
