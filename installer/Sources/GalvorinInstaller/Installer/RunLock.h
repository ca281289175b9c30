#pragma once

#include <QString>
#include <optional>

// Keeps a second installer out of a code folder while a run works in it. The lock is the kernel's
// (flock), so it goes with the process however that ends: a killed installer leaves no stale lock.
// Its file names the process group of the script that runs, so that the next run can end what a
// killed installer left running.
class RunLock {
public:
    enum class Result { taken, heldByAnother, unavailable };

    RunLock() = default;
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    // Beside the code folder, not in it: the download needs the folder empty or absent.
    static QString pathFor(const QString& codeDir);

    // Without waiting. `unavailable` (the folder beside it cannot be written) leaves the run to go on
    // unguarded: its steps would fail there anyway, and say why.
    Result take(const QString& codeDir);
    bool held() const { return m_fd >= 0; }

    // The group the file named when the lock was taken: a script of a run whose installer is gone.
    std::optional<qint64> leftoverGroup() const { return m_leftover; }

    // Written when a script starts, cleared when it ends, so that only a killed run leaves a name.
    void nameGroup(std::optional<qint64> group);

    // Removes the file too, unless it names a script that still runs.
    void release();

private:
    int m_fd = -1;
    QString m_path;
    std::optional<qint64> m_leftover;
    bool m_named = false;
};
