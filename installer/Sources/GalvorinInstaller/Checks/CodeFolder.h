#pragma once

#include "Checks/Product.h"

#include <QString>
#include <optional>

inline const QString defaultCodeFolderName = Product::codeFolderName;

// Whether the folder already holds a checkout of the port.
bool isCheckout(const QString& folder);
// As above, or the folder's own git repository has the port at `portURL` as its origin: then it is
// the port's checkout with files missing, which the download puts back. Read from the repository's
// files, with no git run.
bool isPortCheckout(const QString& folder, const QString& portURL);

// The checkout that holds the running program's bundle, if any; "/" itself is never tested.
std::optional<QString> enclosingCheckout(const QString& mainBundlePath);

// Why `codeDir` cannot receive a new checkout, or cannot build at all, in one sentence; none when
// it can. `volumes` is where the Mac mounts its other disks; `portURL` tells the port's own checkout.
std::optional<QString> codeFolderProblem(const QString& codeDir,
                                         const QString& volumes = QStringLiteral("/Volumes"),
                                         const QString& portURL = {});

// For a code folder refused for the spaces in its path when the home folder's has one too (a home
// folder named "Jane Doe"), so that no folder in it can be used: the port's
// folder in the folder the Mac shares between its users, beside the home folders (/Users/Shared),
// when it has no spaces and can take a new checkout; none otherwise.
std::optional<QString> codeFolderWithoutSpaces(const QString& codeDir, const QString& homeFolder,
                                               const QString& volumes = QStringLiteral("/Volumes"),
                                               const QString& portURL = {});
