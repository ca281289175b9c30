#pragma once

#include "Checks/Product.h"

#include <QString>
#include <optional>

inline const QString defaultCodeFolderName = Product::codeFolderName;

// Whether the folder already holds a checkout of the port.
bool isCheckout(const QString& folder);

// The checkout that holds the running program's bundle, if any; "/" itself is never tested.
std::optional<QString> enclosingCheckout(const QString& mainBundlePath);

// Why `codeDir` cannot receive a new checkout, or cannot build at all, in one sentence; none when
// it can. `volumes` is where the Mac mounts its other disks.
std::optional<QString> codeFolderProblem(const QString& codeDir,
                                         const QString& volumes = QStringLiteral("/Volumes"));
