#include "Installer/Steps/app/AppStep.h"

#include "Checks/FileLocation.h"
#include "Checks/Product.h"

StepScript AppStep::script()
{
    return {QStringLiteral("app/app.sh"), {Product::appInBuildFolder}, {}};
}

void AppStep::perform(const StepContext& context, StepContext::Completion done) const
{
    const QString app = FileLocation::appending(context.codeDir(), Product::appInBuildFolder);
    context.sh(script(), std::nullopt, nullptr, [context, app, done](bool ok) {
        if (ok)
            context.setBuiltApp(app);
        done(ok);
    });
}
