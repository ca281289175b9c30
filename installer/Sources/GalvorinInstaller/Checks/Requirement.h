#pragma once

#include <QMetaEnum>
#include <QObject>
#include <QString>

// One line of the system check.
struct Requirement {
    Q_GADGET

public:
    // What the line is about: the Mac, its macOS, Apple's developer tools (or, in their place, their
    // license not agreed to), FFmpeg, the free space.
    enum class Kind { mac, os, clt, license, ffmpeg, disk };
    Q_ENUM(Kind)
    // unknown: its check couldn't finish (a probe past its limit, or one that couldn't start),
    // which says nothing of the thing checked; not met until a later check knows.
    enum class State { ok, warning, missing, unknown };

    Kind kind = Kind::mac;
    QString title;
    QString detail;
    State state = State::missing;

    // The kind's name, as the line's widget is named after it: "clt".
    static QString name(Kind kind) { return QString::fromLatin1(QMetaEnum::fromType<Kind>().valueToKey(int(kind))); }

    bool operator==(const Requirement&) const = default;
};
