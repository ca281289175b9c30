#include "Installer/ModelText.h"

#include <QCoreApplication>
#include <QStringList>

QString ModelText::shown(const QString& english)
{
    if (english.isEmpty())
        return english;
    QStringList lines = english.split('\n');
    for (QString& line : lines)
        line = QCoreApplication::translate("Installer", line.toUtf8().constData());
    return lines.join('\n');
}
