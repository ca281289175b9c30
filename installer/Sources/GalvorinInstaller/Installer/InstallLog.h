#pragma once

#include "Installer/Settings.h"
#include "Installer/Step.h"
#include "Platform/Platform.h"

#include <QFile>
#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

struct InstallLogProbe;

// What an install said: the lines the window shows, bounded, and the log file, which has every
// line in English for whoever helps; Copy Details and the diagnosis read it. Lives on the GUI thread.
class InstallLog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList lines READ lines NOTIFY changed)

public:
    // The longest part of a line the screen log keeps, followed by how much more the file has.
    static constexpr qsizetype shownLineLength = 10'000;

    InstallLog(Platform& platform, const Settings& settings, QObject* parent = nullptr);
    ~InstallLog() override;

    const QStringList& lines() const { return m_lines; }
    // For the log view: the running number of lines()[0] among every line ever added, and a count
    // that grows each time the last line is replaced in place.
    quint64 firstSerial() const { return m_firstSerial; }
    quint64 lastLineRevision() const { return m_lastLineRevision; }
    QString fileURL() const { return m_fileURL; }
    // This run's file could not be opened or written (a folder in its place, no permission, a full
    // disk): the lines are kept on screen only, and the run goes on.
    bool fileFailed() const { return m_fileFailed; }

    // A progress line replaces itself with the next line and never reaches the file. `continues`:
    // a piece of a long line whose next piece comes next (the job's OutputLine).
    void append(const QString& line, bool progress = false, bool continues = false);
    // A hand-off's lines: the file is flushed once they are all in, not at each line.
    void beginBatch() { m_inBatch = true; }
    void endBatch();
    void clear();

    // A run's part of the file: its header, and at its end how it ended.
    void openFile();
    // Writes how the run ended, once, while the file is open.
    void writeEnd(const QString& line);
    void closeFile(const QString& ending);

    // The failed step's sentence, from what its own lines say; when they tell nothing, the free space
    // on `codeDir`'s volume may.
    QString diagnose(const Step& step, const QString& codeDir) const;
    // The failure and the last lines, in English, to the clipboard.
    void copyDetails(const std::optional<QString>& failure) const;
    // The language the window shows, in English words ("German (de)"), which Copy Details names;
    // empty for English.
    void setWindowLanguage(const QString& description) { m_windowLanguage = description; }

signals:
    void changed();
    void fileFailedChanged();

private:
    friend struct InstallLogProbe;

    QFile* fileFor(bool progress);
    // After a write reached the disk, or failed to: a file that failed is given up for the run.
    void checkFile();
    void setFileFailed(bool failed);

    Platform& m_platform;
    const Settings& m_settings;
    QStringList m_lines;
    qsizetype m_characters = 0;  // in m_lines, for its bound in characters
    bool m_lastWasProgress = false;
    quint64 m_firstSerial = 0;
    quint64 m_lastLineRevision = 0;
    QString m_fileURL;
    QString m_windowLanguage;

    std::unique_ptr<QFile> m_file;
    bool m_fileFailed = false;
    bool m_endWritten = false;   // the file has this run's last line already
    qint64 m_bytesThisRun = 0;   // written to the file since the run's header
    qint64 m_linesLeftOut = 0;   // not written, this run having written its share
    qint64 m_lineMore = -1;      // a line coming in pieces: its characters past the shown part; else -1
    bool m_lineToFile = false;   // that line's pieces still go to the file
    bool m_inBatch = false;      // in a hand-off's lines
};
