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

void ConfigStep::perform(const StepContext& context, StepContext::Completion done) const
{
    // Without a game the driver explains the failure.
    if (!context.gameApp()) {
        done(false);
        return;
    }
    context.sh(script(*context.gameApp()), std::nullopt, nullptr, std::move(done));
}
