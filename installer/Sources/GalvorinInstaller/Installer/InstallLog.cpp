#include "Installer/Installer.h"

#include "Checks/FileLocation.h"

#include <QDateTime>
#include <QDir>
#include <algorithm>

namespace {

constexpr qsizetype screenLimit = 4000;
constexpr qsizetype screenKeep = 3000;
// The same bound in characters, so that long lines cannot fill the memory or the view.
constexpr qsizetype screenCharacterLimit = 1'000'000;
constexpr qsizetype screenCharacterKeep = 750'000;
constexpr qsizetype detailsLines = 200;
// Long lines reach the file in pieces of this many UTF-16 units, never as one copy of their own.
constexpr qsizetype filePiece = 1 << 20;

// The length of the first `length` units of `text`, one less when that would split a surrogate pair.
qsizetype cutBefore(QStringView text, qsizetype length)
{
    if (length <= 0 || length >= text.size())
        return std::clamp<qsizetype>(length, 0, text.size());
    return text[length - 1].isHighSurrogate() && text[length].isLowSurrogate() ? length - 1 : length;
}

qsizetype codePoints(QStringView text)
{
    qsizetype pairs = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            ++pairs;
    }
    return text.size() - pairs;
}

void writeLine(QFile& file, QStringView line)
{
    if (line.size() <= filePiece) {
        QByteArray bytes = line.toUtf8();
        bytes.append('\n');
        file.write(bytes);
        return;
    }
    while (!line.isEmpty()) {
        const qsizetype length = cutBefore(line, filePiece);
        QByteArray bytes = line.first(length).toUtf8();
        line = line.sliced(length);
        if (line.isEmpty())
            bytes.append('\n');
        file.write(bytes);
    }
}

}  // namespace

QString Installer::screenLine(const QString& line)
{
    if (line.size() <= shownLineLength)
        return line;
    const qsizetype kept = cutBefore(line, shownLineLength);
    const qsizetype more = codePoints(QStringView(line).sliced(kept));
    return line.left(kept) + tr("… (%1 more characters in the log file)").arg(more);
}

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
    QString shown = screenLine(line);
    m_logCharacters += shown.size();
    if (m_lastWasProgress && !m_log.isEmpty()) {
        m_logCharacters -= m_log.last().size();
        m_log.last() = std::move(shown);
        ++m_logLastLineRevision;
    } else {
        m_log.append(std::move(shown));
    }
    m_lastWasProgress = progress;
    qsizetype removed = 0;
    if (m_log.size() > screenLimit)
        removed = m_log.size() - screenKeep;
    for (qsizetype i = 0; i < removed; ++i)
        m_logCharacters -= m_log[i].size();
    if (m_logCharacters > screenCharacterLimit) {
        while (removed < m_log.size() - 1 && m_logCharacters > screenCharacterKeep)
            m_logCharacters -= m_log[removed++].size();
    }
    if (removed > 0) {
        m_log.remove(0, removed);
        m_logFirstSerial += removed;
    }
    emit logChanged();
    if (progress || !m_logHandle)
        return;
    writeLine(*m_logHandle, line);
}

void Installer::clearLog()
{
    // Counted as trimmed, so that a view in step with the log sees every old line gone.
    m_logFirstSerial += m_log.size();
    m_log.clear();
    m_logCharacters = 0;
    m_lastWasProgress = false;
    emit logChanged();
}

void Installer::copyDetails()
{
    const qsizetype from = std::max<qsizetype>(0, m_log.size() - detailsLines);
    const QString text = "Galvorin Mac Installer: " + m_failure.value_or(QString()) + "\n\n" +
                         m_log.mid(from).join('\n');
    m_platform.setClipboardText(text);
}
