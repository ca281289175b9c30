#pragma once

#include "Installer/Settings.h"
#include "Platform/Platform.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// What the program runs on: the platform, the settings of the program and whether this is the
// rehearsal. Each kind of machine has its own way of making it from the command line.
struct Launch {
    std::unique_ptr<Platform> platform;
    Settings settings = Settings::compiled();
    bool rehearsal = false;

    // None, with the reason in `error`, when the command line asks for something impossible.
    static std::optional<Launch> fromArguments(const QStringList& arguments, QString& error);
};
