#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>

// The program's logo, drawn from outlines of our own on the grid of a Mac app icon: a game controller
// inside two turning arrows, on a tile of its own colours, so that it reads on a light and on a dark
// window alike. The build renders it to the app icon's pictures and to the "Logo" image the sidebar
// shows.
namespace Logo {

// Draws the logo into the square `box`. Below 100 device pixels it is drawn bolder and with fewer
// details, as the small sizes of an app icon are.
void paint(QPainter& painter, const QRectF& box);

// The logo `pixels` by `pixels`, on a transparent ground.
QImage image(int pixels);

// One picture of an .iconset folder: its file name and its width and height in pixels.
struct IconsetImage {
    QString fileName;
    int pixels;
};

// Every picture `iconutil -c icns` takes from an .iconset, 16 to 1024 pixels.
QList<IconsetImage> iconset();

}  // namespace Logo
