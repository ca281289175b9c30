#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// Settings of one open panel; the names follow the system panel's own.
struct OpenPanelSettings {
    bool canChooseFiles = true;
    bool canChooseDirectories = false;
    bool canCreateDirectories = false;
    bool treatsFilePackagesAsDirectories = false;
    QString message;
    QString prompt;
    std::optional<QString> directory;  // folder shown first; none: the panel's own default
};

// Where an item went when it was moved to the Trash, or why it stayed where it was.
struct TrashResult {
    std::optional<QString> place;  // the item's absolute path in the Trash
    QString error;                 // without a place: the system's reason, for the log
};

// Everything that differs between a Mac, this development machine, the rehearsal and a test.
// The model is given one when it is made; answers may be asked for from any thread.
class Platform {
public:
    virtual ~Platform() = default;

    using ActivityToken = std::uint64_t;

    // Answers
    virtual QString machineName() const = 0;                      // uname's machine field
    virtual std::optional<int> macOSMajorVersion() const = 0;     // none when not running macOS
    virtual std::optional<qint64> freeSpace(const QString& path) const = 0;  // capacity for important usage
    virtual int activeProcessorCount() const = 0;
    virtual QString mainBundlePath() const = 0;                   // the running program's own bundle
    virtual QString homeFolder() const = 0;
    virtual QString applicationsFolder() const = 0;               // the system's Applications folder
    virtual QStringList pythonCandidates() const = 0;
    virtual QStringList brewCandidates() const = 0;

    // The user defaults store
    virtual std::optional<QString> defaultsString(const QString& key) const = 0;
    virtual void setDefaultsString(const QString& key, const QString& value) = 0;

    // Actions, on the GUI thread
    virtual ActivityToken beginActivity(std::uint64_t options, const QString& reason) = 0;
    virtual void endActivity(ActivityToken token) = 0;
    virtual void requestAttention() = 0;  // informational: one bounce
    // The install's overall progress, 0 to 1, as a bar over the app's icon in the Dock, so that it
    // can be followed with the window hidden; none puts the plain icon back.
    virtual void showProgress(std::optional<double> fraction) = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual void openFile(const QString& path) = 0;
    virtual void revealFile(const QString& path) = 0;
    // Modal; answers the chosen location, or none when the user cancelled.
    virtual std::optional<QString> runOpenPanel(const OpenPanelSettings& settings) = 0;

    // Off the GUI thread: an item on another volume than the Trash is copied, not renamed.
    virtual TrashResult moveToTrash(const QString& path) = 0;
    // Says the text at once through the screen reader, if one runs: news that came while the user
    // waited, away from the focus.
    virtual void announce(const QString& text) = 0;
};
