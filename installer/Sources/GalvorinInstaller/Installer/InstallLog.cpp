#include "Installer/InstallLog.h"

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

InstallLog::InstallLog(Platform& platform, const Settings& settings, QObject* parent)
    : QObject(parent), m_platform(platform), m_settings(settings),
      m_fileURL(FileLocation::appending(platform.homeFolder(), QStringList{"Library", "Logs", Product::logFileName}))
{
}

InstallLog::~InstallLog() = default;

void InstallLog::openFile()
{
    m_endWritten = false;
    m_bytesThisRun = 0;
    m_linesLeftOut = 0;
    m_lineMore = -1;  // a line of an earlier run is never continued
    const QString folder = FileLocation::removingLastComponent(m_fileURL);
    QDir().mkpath(folder);
    // A file that grew too large to send is set aside whole, replacing an older one; a new one starts.
    if (QFileInfo(m_fileURL).size() > m_settings.logFileSetAsideBytes) {
        const QString old = FileLocation::appending(folder, Product::oldLogFileName);
        QFile::remove(old);
        QFile::rename(m_fileURL, old);
    }
    auto file = std::make_unique<QFile>(m_fileURL);
    // Append mode never truncates and creates the file when it is missing. Buffered: a line is
    // flushed at once, the lines of one hand-off from the script once they are all in.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_file.reset();
        setFileFailed(true);
        return;
    }
    m_file = std::move(file);
    setFileFailed(false);
    const QString now =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + " +0000";
    m_bytesThisRun += m_file->write(QStringLiteral("\n---- %1 ----\n").arg(now).toUtf8());
    m_file->flush();
    checkFile();
}

void InstallLog::checkFile()
{
    if (!m_file || m_file->error() == QFileDevice::NoError)
        return;
    m_file.reset();
    setFileFailed(true);
}

void InstallLog::setFileFailed(bool failed)
{
    if (failed == m_fileFailed)
        return;
    m_fileFailed = failed;
    emit fileFailedChanged();
}

// Where a line's bytes go: the file while the run has written less than its share, else nowhere,
// the line counted.
QFile* InstallLog::fileFor(bool progress)
{
    if (progress || !m_file)
        return nullptr;
    if (m_bytesThisRun >= m_settings.logBytesPerRun) {
        ++m_linesLeftOut;
        return nullptr;
    }
    return m_file.get();
}

void InstallLog::append(const QString& line, bool progress, bool continues)
{
    // A line that comes in pieces is placed on screen by its first piece; the rest of it only
    // fills the shown part, and counts what the file holds beyond.
    const bool first = m_lineMore < 0 || m_lines.isEmpty();
    const bool ends = !continues;
    // Progress lines never reach the file; a line that began to is ended there whatever its end.
    QFile* file = first ? fileFor(progress && ends) : (m_lineToFile ? m_file.get() : nullptr);
    qint64 budget = m_settings.logBytesPerRun - m_bytesThisRun;
    bool cut = false;
    const qsizetype room =
        first ? shownLineLength : (m_lineMore > 0 ? 0 : std::max<qsizetype>(0, shownLineLength - m_lines.last().size()));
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
        m_bytesThisRun = m_settings.logBytesPerRun - budget;
        if (!m_inBatch)
            m_file->flush();
        checkFile();
    }
    if (cut)
        ++m_linesLeftOut;
    if (first)
        m_lineMore = 0;
    m_lineToFile = file && !cut;
    m_lineMore += more;
    if (ends && m_lineMore > 0)
        shown += QStringLiteral("… (%1 more characters in the log file)").arg(m_lineMore);
    if (ends)
        m_lineMore = -1;
    if (!first && shown.isEmpty())
        return;  // nothing on screen changes
    m_characters += shown.size();
    if (!first) {
        m_lines.last() += shown;
        ++m_lastLineRevision;
    } else if (m_lastWasProgress && !m_lines.isEmpty()) {
        m_characters -= m_lines.last().size();
        m_lines.last() = std::move(shown);
        ++m_lastLineRevision;
    } else {
        m_lines.append(std::move(shown));
    }
    m_lastWasProgress = progress && ends;
    qsizetype removed = 0;
    if (m_lines.size() > screenLimit)
        removed = m_lines.size() - screenKeep;
    for (qsizetype i = 0; i < removed; ++i)
        m_characters -= m_lines[i].size();
    if (m_characters > screenCharacterLimit) {
        while (removed < m_lines.size() - 1 && m_characters > screenCharacterKeep)
            m_characters -= m_lines[removed++].size();
    }
    if (removed > 0) {
        m_lines.remove(0, removed);
        m_firstSerial += removed;
    }
    emit changed();
}

void InstallLog::writeEnd(const QString& line)
{
    // How the run ended, after its last step: a file whose run stops short was a crash or a kill.
    if (!m_file || m_endWritten)
        return;
    m_endWritten = true;
    encodeInPieces(line, m_file.get(), true);
    if (m_linesLeftOut > 0) {
        // The file is in English, for whoever helps.
        const QString count = m_linesLeftOut == 1
                                  ? QStringLiteral("1 line of output was")
                                  : QStringLiteral("%1 lines of output were").arg(m_linesLeftOut);
        encodeInPieces(count + QStringLiteral(" left out of this file, to keep it a size that can be sent."),
                       m_file.get(), true);
    }
    m_file->flush();
    checkFile();
}

void InstallLog::endBatch()
{
    m_inBatch = false;
    if (m_file)
        m_file->flush();
    checkFile();
}

void InstallLog::closeFile(const QString& ending)
{
    if (!m_file)
        return;
    writeEnd(ending);
    if (!m_file)
        return;
    m_file->close();
    checkFile();
    m_file.reset();
}

void InstallLog::clear()
{
    // Counted as trimmed, so that a view in step with the log sees every old line gone.
    m_firstSerial += m_lines.size();
    m_lines.clear();
    m_characters = 0;
    m_lastWasProgress = false;
    emit changed();
}

void InstallLog::copyDetails(const std::optional<QString>& failure) const
{
    const qsizetype from = std::max<qsizetype>(0, m_lines.size() - detailsLines);
    // In English, for whoever helps; a window in another language is named, since its user quotes
    // what they saw in their own words.
    QString text = "Galvorin Mac Installer: " + failure.value_or(QString()) + "\n";
    if (!m_windowLanguage.isEmpty())
        text += "The window is in " + m_windowLanguage + ".\n";
    text += '\n' + m_lines.mid(from).join('\n');
    m_platform.setClipboardText(text);
}
