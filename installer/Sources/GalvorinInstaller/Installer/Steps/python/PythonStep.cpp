#include "Installer/Steps/python/PythonStep.h"

#include "Checks/Product.h"

StepScript PythonStep::script(const PythonTool& python)
{
    return {QStringLiteral("python/python.sh"),
            {python.path, python.version, Product::recompilerModulesImport, Product::recompilerModulesInstalled},
            {}};
}

void PythonStep::perform(const StepContext& context, StepContext::Completion done) const
{
    const std::optional<PythonTool> python = Requirements::python(context.platform());
    if (!python) {
        context.setFailure(englishText(QT_TRANSLATE_NOOP(
            "Installer", "Apple's developer tools are missing. Go back to Requirements and install them.")));
        done(false);
        return;
    }
    context.sh(script(*python), std::nullopt, nullptr, std::move(done));
}
