#include "Installer/Steps/app/AppStep.h"

#include "Checks/FileLocation.h"
#include "Checks/Product.h"

StepScript AppStep::script()
{
    return {QStringLiteral("app/app.sh"), {Product::appInBuildFolder}, {}};
}

void AppStep::perform(Installer& installer, int index, Installer::Completion done) const
{
    const QString app = FileLocation::appending(installer.codeDir(), Product::appInBuildFolder);
    installer.sh(script(), std::nullopt, index, nullptr, [&installer, app, done](bool ok) {
        if (ok)
            installer.setInstalledApp(app);
        done(ok);
    });
}
