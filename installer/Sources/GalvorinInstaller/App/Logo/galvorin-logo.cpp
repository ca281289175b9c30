// galvorin-logo OUTDIR: renders the logo, at build time, into the pictures the app carries:
// OUTDIR/Logo.png and OUTDIR/Logo@2x.png, the images the sidebar shows at its size on screens of
// one and two pixels a point, and OUTDIR/GalvorinInstaller.iconset, from which iconutil makes the
// app icon on a Mac.
#include "Icon/Logo.h"
#include "Icon/LogoIcon.h"

#include <QDir>
#include <QImage>
#include <cstdio>

namespace {

bool save(const QImage& image, const QString& path)
{
    // Read back, so that a picture that is not what iconutil expects stops the build here.
    if (!image.save(path, "PNG") || QImage(path).size() != image.size()) {
        std::fprintf(stderr, "galvorin-logo: couldn't write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: galvorin-logo OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString iconset = out.filePath(QStringLiteral("GalvorinInstaller.iconset"));
    if (!QDir().mkpath(iconset)) {
        std::fprintf(stderr, "galvorin-logo: couldn't make %s\n", qPrintable(iconset));
        return 1;
    }
    for (const Logo::IconsetImage& picture : Logo::iconset()) {
        if (!save(Logo::image(picture.pixels), QDir(iconset).filePath(picture.fileName)))
            return 1;
    }
    return save(Logo::image(LogoIcon::sidebarSize), out.filePath(QStringLiteral("Logo.png"))) &&
                   save(Logo::image(2 * LogoIcon::sidebarSize), out.filePath(QStringLiteral("Logo@2x.png")))
               ? 0
               : 1;
}
