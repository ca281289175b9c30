#pragma once

#include "Checks/CheckLimits.h"

#include <QString>
#include <chrono>

// Whether the port's origin has a newer `main` than the code folder's checkout.
namespace PortUpdate {

enum class Result { updateAvailable, upToDate, couldNotCheck };

struct Answer {
    Result result = Result::couldNotCheck;
    QString detail;  // one short line in English, for the log: what git answered
};

// What asking the origin may take, all of it, before the check gives up.
inline constexpr std::chrono::seconds timeLimit{10};

// Asks the checkout's `origin` for its `main` with git ls-remote, git's prompts and credential
// helpers off, and compares it with the checkout: up to date when that commit is HEAD or one of
// HEAD's ancestors, an update when it is missing here or not in HEAD's history. Could not check
// when the folder holds no repository of its own, origin cannot be reached or has no `main`, git
// fails, or the limits end it. Runs git and blocks; call it off the GUI thread.
Answer check(const QString& codeDir, const CheckLimits& limits);

}  // namespace PortUpdate
