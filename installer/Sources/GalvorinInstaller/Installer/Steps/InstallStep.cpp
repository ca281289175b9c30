#include "Installer/Steps/InstallStep.h"

QString InstallStep::generalFailure(const Step&) const
{
    return englishText(m_facts.generalFailure);
}
