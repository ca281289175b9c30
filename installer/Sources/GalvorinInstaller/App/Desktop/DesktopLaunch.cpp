#include "App/Launch.h"

#include "App/Desktop/DesktopPlatform.h"
#include "App/Desktop/RehearsalPlatform.h"

#include <QCommandLineParser>
#include <QDir>

std::optional<Launch> Launch::fromArguments(const QStringList& arguments, QString& error)
{
    QCommandLineParser parser;
    const QCommandLineOption rehearsal(
        QStringLiteral("rehearsal"),
        QStringLiteral("Rehearse the install on a simulated Mac inside SANDBOX (see ./run)."),
        QStringLiteral("SANDBOX"));
    parser.addOption(rehearsal);
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first());
        return std::nullopt;
    }

    Launch launch;
    if (!parser.isSet(rehearsal)) {
        launch.platform = std::make_unique<DesktopPlatform>();
        return launch;
    }
    const QString sandbox = QDir::cleanPath(QDir(parser.value(rehearsal)).absolutePath());
    std::optional<Settings> settings = RehearsalPlatform::settingsFor(sandbox, error);
    if (!settings)
        return std::nullopt;
    launch.platform = std::make_unique<RehearsalPlatform>(sandbox);
    launch.settings = *settings;
    launch.rehearsal = true;
    return launch;
}
