#pragma once

#include "Shell/Command.h"
#include "Checks/Requirement.h"
#include "Platform/Platform.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct PythonTool {
    QString path;
    QString version;  // for example 3.12
};

namespace Requirements {

// Where a Mac keeps them, in the order tried; a real Platform answers these.
inline const QStringList pythonCandidates{QStringLiteral("/opt/homebrew/bin/python3"),
                                          QStringLiteral("/usr/local/bin/python3"),
                                          QStringLiteral("/usr/bin/python3")};
inline const QStringList brewCandidates{QStringLiteral("/opt/homebrew/bin/brew"),
                                        QStringLiteral("/usr/local/bin/brew")};

// With Xcode's license not agreed to, every developer tool exits with this status and asks for
// `sudo xcodebuild -license` instead of doing its work.
inline constexpr int licenseStatus = 69;
// Whether a tool's output is that request.
bool asksForTheLicense(const QString& output);

// Every probe below runs within the options' time limit; one that is ended counts as failed.
std::optional<PythonTool> python(const Platform& platform, const Command::Options& options = {});
std::optional<QString> brew(const Platform& platform);
std::optional<qint64> freeSpace(const Platform& platform, const QString& location);
QList<Requirement> check(const Platform& platform, const QString& codeDir,
                         const QString& homebrewSite, const Command::Options& options = {});

}  // namespace Requirements
