#include "Installer/Installer.h"

#include "Checks/FileLocation.h"

#include <QDateTime>
#include <QDir>

namespace {

constexpr qsizetype screenLimit = 4000;
constexpr qsizetype screenKeep = 3000;
constexpr qsizetype detailsLines = 200;

// A line of the file. NUL bytes of a script's output would make the file binary to most readers.
QByteArray fileLine(const QString& line)
{
    QByteArray bytes = line.contains(QChar(0))
                           ? QString(line).replace(QChar(0), QChar(QChar::ReplacementCharacter)).toUtf8()
                           : line.toUtf8();
    bytes.append('\n');
    return bytes;
}

}  // namespace

QString Installer::logURL() const
{
    return m_logURL;
}

void Installer::openLog()
{
    QDir().mkpath(FileLocation::removingLastComponent(m_logURL));
    auto file = std::make_unique<QFile>(m_logURL);
    // Append mode never truncates and creates the file when it is missing; unbuffered, so that
    // every line is written at once.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        m_logHandle.reset();
        return;
    }
    m_logHandle = std::move(file);
    const QString now =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + " +0000";
    m_logHandle->write(QStringLiteral("\n---- %1 ----\n").arg(now).toUtf8());
}

void Installer::append(const QString& line, bool progress)
{
    if (m_lastWasProgress && !m_log.isEmpty()) {
        m_log.last() = line;
        ++m_logLastLineRevision;
    } else {
        m_log.append(line);
    }
    m_lastWasProgress = progress;
    if (m_log.size() > screenLimit) {
        const qsizetype removed = m_log.size() - screenKeep;
        m_log.remove(0, removed);
        m_logFirstSerial += removed;
    }
    emit logChanged();
    if (progress || !m_logHandle)
        return;
    m_logHandle->write(fileLine(line));
}

void Installer::logRunEnd()
{
    // How the run ended, after its last step: a file whose run stops short was a crash or a kill.
    if (!m_logHandle)
        return;
    QString line;
    if (m_failure)
        line = *m_failure;
    else if (m_installedApp)
        line = tr("The install is done: the app is at %1.").arg(*m_installedApp);
    else
        line = tr("The install is done.");
    m_logHandle->write(fileLine(line));
}

void Installer::copyDetails()
{
    const qsizetype from = std::max<qsizetype>(0, m_log.size() - detailsLines);
    const QString text = "Galvorin Mac Installer: " + m_failure.value_or(QString()) + "\n\n" +
                         m_log.mid(from).join('\n');
    m_platform.setClipboardText(text);
}
