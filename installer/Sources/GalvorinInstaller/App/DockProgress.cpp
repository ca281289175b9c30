#include "App/DockProgress.h"

#include "Platform/Platform.h"

#include <algorithm>
#include <cmath>

DockProgress::DockProgress(Platform& platform, QObject* parent) : QObject(parent), m_platform(platform) {}

void DockProgress::follow(bool running, double fraction)
{
    if (!running) {
        if (m_shown)
            m_platform.showProgress(std::nullopt);
        m_shown = false;
        return;
    }
    fraction = std::clamp(fraction, 0.0, 1.0);
    // A percent, give or take the rounding of binary fractions: 0.11 - 0.10 is a hair under 0.01.
    const bool moved = std::abs(fraction - m_last) >= 0.01 - 1e-9;
    const bool reachedTheEnd = fraction == 1.0 && m_last != 1.0;
    if (m_shown && !moved && !reachedTheEnd)
        return;
    m_platform.showProgress(fraction);
    m_shown = true;
    m_last = fraction;
}
