#include "Installer/Steps/config/ConfigStep.h"

#include "Checks/GameReport.h"
#include "Checks/Product.h"

QString ConfigStep::gameExecutable(const QString& gameApp)
{
    return GameReport::executable(gameApp);
}

StepScript ConfigStep::script(const QString& gameApp)
{
    return {QStringLiteral("config/config.sh"), {gameExecutable(gameApp), gameApp, Product::appDefaultsDomain}, {}};
}

void ConfigStep::perform(Installer& installer, int index, Installer::Completion done) const
{
    // Without a game the driver explains the failure.
    if (!installer.gameApp()) {
        done(false);
        return;
    }
    installer.sh(script(*installer.gameApp()), std::nullopt, index, nullptr, std::move(done));
}
