#pragma once

#include <QString>

// One line of the system check.
struct Requirement {
    // unknown: its check couldn't finish (a probe past its limit, or one that couldn't start),
    // which says nothing of the thing checked; not met until a later check knows.
    enum class State { ok, warning, missing, unknown };

    QString id;  // "mac", "os", "clt" (or "license" in its place), "ffmpeg" or "disk"
    QString title;
    QString detail;
    State state = State::missing;

    bool operator==(const Requirement&) const = default;
};
