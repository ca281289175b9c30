#pragma once

#include <QString>

// The program's settings; the defaults are the ones compiled in. Tests and the rehearsal give their own.
struct Settings {
    QString portURL;
    QString gameDigest;  // SHA-256 of the supported executable, 64 lower-case hex digits
    QString homebrewSite;

    static Settings compiled();
};
