#pragma once

#include <QString>
#include <QStringList>

// Who the installer is for: the game, the port it downloads and the app it makes. Every library
// takes these from here. Sentences the user reads name the game in their own words, for the
// translators.
namespace Product {

// The game, as Steam installs it.
inline const QString gameName = QStringLiteral("Galvorin Everline");
inline const QString gameBundleName = QStringLiteral("Galvorin3.app");
inline const QString gameExecutableName = QStringLiteral("Galvorin3");
// The executable, from the bundle.
inline const QStringList gameExecutableInBundle{QStringLiteral("Contents"), QStringLiteral("MacOS"),
                                                gameExecutableName};
// The game's folder, from a Steam library.
inline const QStringList gameFolderInLibrary{QStringLiteral("steamapps/common"), gameName};

// The port: the folder it is cloned into, the files that mark a checkout, the recompiler's modules
// and its arguments before the output folder.
inline const QString codeFolderName = QStringLiteral("galvorin-everline-recomp");
inline const QStringList checkoutMarks{QStringLiteral("Makefile"), QStringLiteral("game/game32.c"),
                                       QStringLiteral("build_app.sh")};
inline const QString recompilerModulesImport = QStringLiteral("import capstone, lief");
inline const QString recompilerModulesInstalled = QStringLiteral("capstone and lief are installed");
inline const QStringList recompilerArguments{QStringLiteral("2cd0"), QStringLiteral("13ec120")};

// The app the port makes, in its build folder, and the defaults domain it reads the game's place from.
inline const QString appBundleName = QStringLiteral("GalvorinEverlineRecomp.app");
inline const QString appInBuildFolder = QStringLiteral("build/") + appBundleName;
inline const QString appDefaultsDomain = QStringLiteral("local.recomp.galvorineverline");

// The installer's own log file, in the user's Library/Logs.
inline const QString logFileName = QStringLiteral("Galvorin Mac Installer.log");
inline const QString oldLogFileName = QStringLiteral("Galvorin Mac Installer.old.log");

}  // namespace Product
