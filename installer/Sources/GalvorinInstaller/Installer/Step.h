#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>

// One step of an install; the list holds each kind at most once, so the kind is its identity.
struct Step {
    Q_GADGET

public:
    // Each kind's work is in Steps/<kind>, and the kinds' order in Steps/StepList.cpp.
    enum class Kind { code, python, ffmpeg, config, convert, compile, app, copy };
    Q_ENUM(Kind)
    // stopped: ended by the user's Stop, which is no failure of the step.
    enum class State { waiting, running, done, skipped, failed, stopped };

    Kind kind = Kind::code;
    QString title;
    QString note;
    State state = State::waiting;
    std::optional<double> progress;  // 0 to 1, when the step's output tells it
    std::optional<QDateTime> started;
    std::optional<QDateTime> finished;

    bool operator==(const Step&) const = default;
};
