#pragma once

#include <QObject>

class Platform;

// Decides when the Dock's bar over the app's icon is drawn again: a redraw of the tile is not free,
// and the overall progress moves by far less than a percent between most of a build's lines.
class DockProgress : public QObject {
    Q_OBJECT

public:
    explicit DockProgress(Platform& platform, QObject* parent = nullptr);

public slots:
    // The install's state as the window's overall bar shows it. While running, the fraction (0 to 1)
    // is shown first, then again when it has moved by a percent or reached the end; once the run has
    // ended the plain icon comes back, and the next run starts afresh.
    void follow(bool running, double fraction);

private:
    Platform& m_platform;
    bool m_shown = false;  // the bar is on the icon
    double m_last = 0;     // the fraction it shows
};
