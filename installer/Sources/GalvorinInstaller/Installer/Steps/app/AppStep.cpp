#include "Installer/Steps/app/AppStep.h"

#include "Checks/FileLocation.h"
#include "Checks/Product.h"

StepScript AppStep::script()
{
    return {QStringLiteral("app/app.sh"), {Product::appInBuildFolder}, {}};
}

StepScript AppStep::signingScript()
{
    return {QStringLiteral("app/sign.sh"), {Product::appInBuildFolder}, {}};
}

void AppStep::perform(Installer& installer, int index, Installer::Completion done) const
{
    const QString app = FileLocation::appending(installer.codeDir(), Product::appInBuildFolder);
    // Only a Mac checks signatures; elsewhere there is no codesign to ask.
    const bool signs = installer.platform().macOSMajorVersion().has_value();
    installer.sh(script(), std::nullopt, index, nullptr, [&installer, index, app, signs, done](bool made) {
        if (!made || !signs) {
            if (made)
                installer.setInstalledApp(app);
            done(made);
            return;
        }
        // A Stop while the bundling ended: the driver reports it, and nothing more is started.
        if (installer.stopping()) {
            done(false);
            return;
        }
        installer.sh(signingScript(), std::nullopt, index, nullptr, [&installer, app, done](bool signed_) {
            if (!signed_) {
                installer.setFailure(englishText(QT_TRANSLATE_NOOP(
                    "Installer", "The app was made, but macOS wouldn't accept its signature, so it wouldn't "
                                 "open. Click Try Again. If it fails again, click Copy Details and send them to "
                                 "whoever is helping you, or post them in an issue on the project's GitHub page.")));
                done(false);
                return;
            }
            installer.setInstalledApp(app);
            done(true);
        });
    });
}
