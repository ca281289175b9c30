#include "Installer/Steps/InstallStep.h"

QString InstallStep::generalFailure(const Step& step) const
{
    if (m_facts.generalFailure)
        return englishText(m_facts.generalFailure);
    // A step without a sentence of its own, in English whatever the window's language.
    return QStringLiteral("Something went wrong while doing \"%1\". Click Try Again. If it fails again, click "
                          "Copy Details and send them to whoever is helping you, or post them in an issue on the "
                          "project's GitHub page.")
        .arg(step.title.toLower());
}
