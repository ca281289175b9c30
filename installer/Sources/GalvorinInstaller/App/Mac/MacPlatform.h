#pragma once

#include "Platform/Platform.h"

#include <QStringList>
#include <memory>

// The platform of the Mac, through the system's own calls.
class MacPlatform : public Platform {
public:
    MacPlatform();
    ~MacPlatform() override;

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
    void announce(const QString& text) override;

private:
    struct Activities;
    std::unique_ptr<Activities> m_activities;  // the system's activity objects, by token
};
