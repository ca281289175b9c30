#include "Installer/Installer.h"

#include "Checks/FileLocation.h"
#include "Checks/Product.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <climits>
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
    for (qsizetype i = 1; i < text.size(); ++i)
        pairs += text[i].isLowSurrogate() && text[i - 1].isHighSurrogate();
    return text.size() - pairs;
}

// Encodes `text` as UTF-8 in pieces, each written to `file` when there is one, and answers how many
// characters it holds. A piece whose encoding is no longer than the piece is ASCII alone, as the
// encoder's fast path finds out anyway; only other pieces are counted unit by unit. With `budget`,
// pieces are written only while it lasts, each taking its bytes from it; a line cut short by it is
// still ended, and `*cut` tells.
qsizetype encodeInPieces(QStringView text, QFile* file, bool lineEnd, qint64* budget = nullptr, bool* cut = nullptr)
{
    qsizetype characters = 0;
    do {
        if (file && budget && *budget <= 0) {
            file->write("\n");
            file = nullptr;
            if (cut)
                *cut = true;
        }
        const qsizetype length = cutBefore(text, filePiece);
        const QStringView piece = text.first(length);
        QByteArray bytes = piece.toUtf8();
        characters += bytes.size() == length ? length : codePoints(piece);
        // NUL bytes of a script's output would make the file binary to most readers.
        if (bytes.contains('\0'))
            bytes.replace(QByteArray(1, '\0'), QByteArrayLiteral("\xEF\xBF\xBD"));
        text = text.sliced(length);
        if (text.isEmpty() && lineEnd)
            bytes.append('\n');
        if (file) {
            file->write(bytes);
            if (budget)
                *budget -= bytes.size();
        }
    } while (!text.isEmpty());
    return characters;
}

}  // namespace

QString Installer::logURL() const
{
    return m_logURL;
}

void Installer::openLog()
{
    m_runEndLogged = false;
    m_logBytesThisRun = 0;
    m_logLinesLeftOut = 0;
    m_logLineMore = -1;  // a line of an earlier run is never continued
    const QString folder = FileLocation::removingLastComponent(m_logURL);
    QDir().mkpath(folder);
    // A file that grew too large to send is set aside whole, replacing an older one; a new one starts.
    if (QFileInfo(m_logURL).size() > m_settings.logFileSetAsideBytes) {
        const QString old = FileLocation::appending(folder, Product::oldLogFileName);
        QFile::remove(old);
        QFile::rename(m_logURL, old);
    }
    auto file = std::make_unique<QFile>(m_logURL);
    // Append mode never truncates and creates the file when it is missing. Buffered: a line is
    // flushed at once, the lines of one hand-off from the script once they are all in.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_logHandle.reset();
        return;
    }
    m_logHandle = std::move(file);
    const QString now =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + " +0000";
    m_logBytesThisRun += m_logHandle->write(QStringLiteral("\n---- %1 ----\n").arg(now).toUtf8());
    m_logHandle->flush();
}

// Where a line's bytes go: the file while the run has written less than its share, else nowhere,
// the line counted.
QFile* Installer::logFileFor(bool progress)
{
    if (progress || !m_logHandle)
        return nullptr;
    if (m_logBytesThisRun >= m_settings.logBytesPerRun) {
        ++m_logLinesLeftOut;
        return nullptr;
    }
    return m_logHandle.get();
}

void Installer::append(const QString& line, bool progress, bool continues)
{
    // A line that comes in pieces is placed on screen by its first piece; the rest of it only
    // fills the shown part, and counts what the file holds beyond.
    const bool first = m_logLineMore < 0 || m_log.isEmpty();
    const bool ends = !continues;
    // Progress lines never reach the file; a line that began to is ended there whatever its end.
    QFile* file = first ? logFileFor(progress && ends) : (m_logLineToFile ? m_logHandle.get() : nullptr);
    qint64 budget = m_settings.logBytesPerRun - m_logBytesThisRun;
    bool cut = false;
    const qsizetype room =
        first ? shownLineLength : (m_logLineMore > 0 ? 0 : std::max<qsizetype>(0, shownLineLength - m_log.last().size()));
    QString shown;
    qsizetype more = 0;
    if (line.size() <= room) {
        shown = line;
        if (file)
            encodeInPieces(line, file, ends, &budget, &cut);
    } else {
        // The screen shows the start of a long line, the file has all of it.
        const qsizetype kept = cutBefore(line, room);
        if (file)
            encodeInPieces(QStringView(line).first(kept), file, false, &budget, &cut);
        more = encodeInPieces(QStringView(line).sliced(kept), cut ? nullptr : file, ends, &budget, &cut);
        shown = line.left(kept);
    }
    if (file) {
        m_logBytesThisRun = m_settings.logBytesPerRun - budget;
        if (!m_logInBatch)
            m_logHandle->flush();
    }
    if (cut)
        ++m_logLinesLeftOut;
    if (first)
        m_logLineMore = 0;
    m_logLineToFile = file && !cut;
    m_logLineMore += more;
    if (ends && m_logLineMore > 0)
        shown += QStringLiteral("… (%1 more characters in the log file)").arg(m_logLineMore);
    if (ends)
        m_logLineMore = -1;
    if (!first && shown.isEmpty())
        return;  // nothing on screen changes
    m_logCharacters += shown.size();
    if (!first) {
        m_log.last() += shown;
        ++m_logLastLineRevision;
    } else if (m_lastWasProgress && !m_log.isEmpty()) {
        m_logCharacters -= m_log.last().size();
        m_log.last() = std::move(shown);
        ++m_logLastLineRevision;
    } else {
        m_log.append(std::move(shown));
    }
    m_lastWasProgress = progress && ends;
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
}

void Installer::logRunEnd()
{
    if (m_failure)
        logRunEnd(*m_failure);
    else if (m_installedApp)
        logRunEnd(QStringLiteral("The install is done: the app is at %1.").arg(*m_installedApp));
    else
        logRunEnd(QStringLiteral("The install is done."));
}

void Installer::logRunEnd(const QString& line)
{
    // How the run ended, after its last step: a file whose run stops short was a crash or a kill.
    if (!m_logHandle || m_runEndLogged)
        return;
    m_runEndLogged = true;
    encodeInPieces(line, m_logHandle.get(), true);
    if (m_logLinesLeftOut > 0) {
        // The file is in English, for whoever helps.
        const QString count = m_logLinesLeftOut == 1
                                  ? QStringLiteral("1 line of output was")
                                  : QStringLiteral("%1 lines of output were").arg(m_logLinesLeftOut);
        encodeInPieces(count + QStringLiteral(" left out of this file, to keep it a size that can be sent."),
                       m_logHandle.get(), true);
    }
    m_logHandle->flush();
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
    // In English, for whoever helps; a window in another language is named, since its user quotes
    // what they saw in their own words.
    QString text = "Galvorin Mac Installer: " + m_failure.value_or(QString()) + "\n";
    if (!m_windowLanguage.isEmpty())
        text += "The window is in " + m_windowLanguage + ".\n";
    text += '\n' + m_log.mid(from).join('\n');
    m_platform.setClipboardText(text);
}
