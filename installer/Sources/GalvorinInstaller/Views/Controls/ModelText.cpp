#include "Views/Controls/ModelText.h"

#include <QCoreApplication>

QString ModelText::shown(const QString& english)
{
    if (english.isEmpty())
        return english;
    return QCoreApplication::translate("Installer", english.toUtf8().constData());
}
