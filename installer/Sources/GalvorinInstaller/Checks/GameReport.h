#pragma once

#include "Checks/Product.h"

#include <QString>
#include <optional>
#include "Shell/Cancellation.h"

// The verdict on one copy of the game; never changed once made.
struct GameReport {
    QString exe;           // the bundle's Contents/MacOS/Galvorin3
    bool found = false;    // the executable could be read
    bool matches = false;  // read, and its digest is the expected one; never true without found
    bool unreadable = false;  // not found because this user may not read it

    bool operator==(const GameReport&) const = default;

    static inline const QString bundleName = Product::gameBundleName;

    static QString executable(const QString& bundle);

    // Reads the executable in one pass and compares its SHA-256 with `expectedDigest`. A stopped
    // verification finds nothing.
    static GameReport inspect(const QString& bundle, const QString& expectedDigest,
                              Cancellation::Token stop = {});

    // Turns whatever the user dropped or chose into the bundle's location; anything inside a bundle
    // stands for the bundle.
    static QString gameApp(const QString& location);
    // Of several items dropped at once, the bundle of the first that holds the game's executable;
    // when none does, that of the first, so that its verdict says why.
    static QString gameAppAmong(const QStringList& locations);

    // The Steam library search under `home`: the bundle it leads to and, when it had to read it
    // to choose among several copies, its verdict, so that no copy is read twice. None when there is
    // no copy or `stop` was requested.
    static std::optional<struct GameSearch> searchSteam(const QString& home, const QString& expectedDigest,
                                             Cancellation::Token stop = {});
    static std::optional<QString> findGame(const QString& home, const QString& expectedDigest);
};

// What the Steam library search leads to.
struct GameSearch {
    QString bundle;
    std::optional<GameReport> report;  // when the search read it
};
