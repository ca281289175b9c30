#include "Checks/Requirements.h"

#include "Shell/Shell.h"

#include <QFileInfo>

namespace {

bool isExecutableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

}  // namespace

namespace Requirements {

std::optional<PythonTool> python(const Platform& platform)
{
    for (const QString& candidate : platform.pythonCandidates()) {
        if (!isExecutableFile(candidate))
            continue;
        const CaptureResult probe =
            Shell::capture({candidate, "-c", "import sys; print('%d.%d' % sys.version_info[:2])"});
        if (probe.status == 0)
            return PythonTool{candidate, probe.output.trimmed()};
    }
    return std::nullopt;
}

std::optional<QString> brew(const Platform& platform)
{
    for (const QString& candidate : platform.brewCandidates()) {
        if (isExecutableFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

// Scaffolding until the system check lands.
std::optional<qint64> freeSpace(const Platform&, const QString&)
{
    return std::nullopt;
}

QList<Requirement> check(const Platform&, const QString&, const QString&)
{
    return {};
}

}  // namespace Requirements
