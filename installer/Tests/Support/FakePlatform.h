#pragma once

#include "Platform/Platform.h"

#include <QMap>
#include <QMutex>
#include <QStringList>
#include <functional>

// A Mac of the test's choosing. Every answer is a field; every action is recorded.
class FakePlatform : public Platform {
public:
    // A simulated arm64 Mac on macOS 15 whose home, Applications folder and defaults live in `root`.
    explicit FakePlatform(const QString& root);

    QString machine = "arm64";
    std::optional<int> macOSVersion = 15;
    std::optional<qint64> freeBytes = 100'000'000'000;
    int processors = 4;
    QString bundlePath;
    QString home;
    QString applications;
    QStringList pythons;
    QStringList brews;

    // Defaults store, in memory
    QMap<QString, QString> defaults;
    QList<QPair<QString, QString>> defaultsWrites;

    // Recorded actions
    QList<QPair<std::uint64_t, QString>> activitiesBegun;
    QList<ActivityToken> activitiesEnded;
    int attentionRequests = 0;
    QString clipboard;
    QStringList opened;
    QStringList revealed;
    QList<OpenPanelSettings> panels;
    QStringList announced;
    QList<std::optional<double>> dockProgress;  // each showProgress, none a clear
    // What the next panel answers; none is a cancel.
    std::function<std::optional<QString>(const OpenPanelSettings&)> panelAnswer;
    // The Trash: a folder of the test's own, the paths asked for and the threads that asked. With
    // trashRefuses set, nothing moves and that is the reason; trashWaits runs first, on that thread.
    QString trash;
    QStringList trashed;
    QList<Qt::HANDLE> trashThreads;
    std::optional<QString> trashRefuses;
    std::function<void()> trashWaits;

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

    mutable QStringList freeSpaceAsked;  // paths given to freeSpace, in order

private:
    mutable QMutex m_mutex;
    ActivityToken m_nextToken = 1;
};
