#pragma once

#include "Platform/Platform.h"

#include <QMutex>
#include <QSettings>
#include <QStringList>
#include <atomic>
#include <memory>

class QFileDialog;

// The platform of a machine that is not a Mac, through Qt and POSIX. The user defaults are a
// QSettings store; the activity is a token that keeps nothing awake.
class DesktopPlatform : public Platform {
public:
    // Without a store of its own it uses the user's settings of this program.
    explicit DesktopPlatform(std::unique_ptr<QSettings> defaults = {});

    QString machineName() const override;
    std::optional<int> macOSMajorVersion() const override;
    std::optional<qint64> freeSpace(const QString& path) const override;
    int activeProcessorCount() const override;
    QString mainBundlePath() const override;
    QString homeFolder() const override;
    QString applicationsFolder() const override;
    QStringList pythonCandidates() const override;
    QStringList brewCandidates() const override;

    std::optional<QString> defaultsString(const QString& key) const override;
    void setDefaultsString(const QString& key, const QString& value) override;

    ActivityToken beginActivity(std::uint64_t options, const QString& reason) override;
    void endActivity(ActivityToken token) override;
    void requestAttention() override;
    void showProgress(std::optional<double> fraction) override;
    void setClipboardText(const QString& text) override;
    void openFile(const QString& path) override;
    void revealFile(const QString& path) override;
    std::optional<QString> runOpenPanel(const OpenPanelSettings& settings) override;
    TrashResult moveToTrash(const QString& path) override;

    // The user's data folder, which holds the Trash; empty when there is none to be had.
    virtual QString dataFolder() const;
    void announce(const QString& text) override;

    // Gives a file dialog the panel's settings, as far as a file dialog has them.
    static void configure(QFileDialog& dialog, const OpenPanelSettings& settings);

private:
    mutable QMutex m_defaultsMutex;
    std::unique_ptr<QSettings> m_defaults;
    std::atomic<ActivityToken> m_nextActivity{1};
};
