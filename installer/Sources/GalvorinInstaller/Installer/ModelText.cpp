#include "Installer/ModelText.h"

#include "Checks/EnglishText.h"

QString ModelText::shown(const QString& english)
{
    return shownEnglishText(english);
}
