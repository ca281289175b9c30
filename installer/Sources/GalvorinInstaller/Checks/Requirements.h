#pragma once

#include "Checks/Requirement.h"
#include "Shell/Platform.h"

#include <QList>
#include <QString>
#include <optional>

struct PythonTool {
    QString path;
    QString version;  // for example 3.12
};

namespace Requirements {

std::optional<PythonTool> python(const Platform& platform);
std::optional<QString> brew(const Platform& platform);
std::optional<qint64> freeSpace(const Platform& platform, const QString& location);
QList<Requirement> check(const Platform& platform, const QString& codeDir,
                         const QString& homebrewSite);

}  // namespace Requirements
