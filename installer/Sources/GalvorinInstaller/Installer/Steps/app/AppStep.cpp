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

void AppStep::perform(const StepContext& context, StepContext::Completion done) const
{
    const QString app = FileLocation::appending(context.codeDir(), Product::appInBuildFolder);
    // Only a Mac checks signatures; elsewhere there is no codesign to ask.
    const bool signs = context.platform().macOSMajorVersion().has_value();
    context.sh(script(), std::nullopt, nullptr, [context, app, signs, done](bool made) {
        if (!made || !signs) {
            if (made)
                context.setBuiltApp(app);
            done(made);
            return;
        }
        context.sh(signingScript(), std::nullopt, nullptr, [context, app, done](bool signed_) {
            if (!signed_) {
                context.setFailure(englishText(QT_TRANSLATE_NOOP(
                    "Installer", "The app was made, but macOS wouldn't accept its signature, so it wouldn't "
                                 "open. Click Try Again. If it fails again, click Copy Details and send them to "
                                 "whoever is helping you, or post them in an issue on the project's GitHub page.")));
                done(false);
                return;
            }
            context.setBuiltApp(app);
            done(true);
        });
    });
}
