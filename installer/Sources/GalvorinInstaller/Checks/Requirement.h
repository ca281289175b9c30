#pragma once

#include <QString>

// One line of the system check.
struct Requirement {
    enum class State { ok, warning, missing };

    QString id;  // "mac", "os", "clt", "ffmpeg" or "disk"
    QString title;
    QString detail;
    State state = State::missing;

    bool operator==(const Requirement&) const = default;
};
