#pragma once

#include <QString>
#include <optional>

// Keeps a second installer out of a code folder while a run works in it. The lock is the kernel's
// (flock), so it goes with the process however that ends: a killed installer leaves no stale lock.
// Its file names the process group of the script that runs, so that the next run can end what a
// killed installer left running.
class RunLock {
public:
    // `refused`: the lock's path is something else than a plain file of the user's (a link, a folder,
    // another user's file), which someone who can write beside the folder may have put there.
    enum class Result { taken, heldByAnother, unavailable, refused };

    RunLock() = default;
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    // Beside the code folder, not in it: the download needs the folder empty or absent.
    static QString pathFor(const QString& codeDir);

    // Without waiting. When the folder beside the code folder can't be written, the lock is taken in
    // `fallbackFolder` (the user's own caches), named by the code folder's physical path.
    // `unavailable`: neither place can be written.
    Result take(const QString& codeDir, const QString& fallbackFolder = {});
    // Why the last take did not take the lock, as the sentence the window shows: no run goes
    // unguarded. None when it was taken.
    std::optional<QString> refusal() const { return m_refusal; }
    // Where the lock of `codeDir` is when the folder beside it can't be written.
    static QString fallbackPathFor(const QString& codeDir, const QString& fallbackFolder);
    bool held() const { return m_fd >= 0; }

    // A script of a run whose installer is gone, as the file named it when the lock was taken: its
    // process group and the mark in its processes' environment, which tells them from unrelated
    // processes that were given the same numbers since.
    struct Leftover {
        qint64 group = 0;
        QByteArray mark;
    };
    std::optional<Leftover> leftover() const { return m_leftover; }

    // Written when a script starts, cleared when it ends, so that only a killed run leaves a name.
    void nameJob(std::optional<Leftover> job);

    // Removes the file too, unless it names a script that still runs.
    void release();

private:
    Result takeAt(const QString& path);
    Result refuse(Result result, const QString& path);

    int m_fd = -1;
    QString m_path;
    std::optional<Leftover> m_leftover;
    std::optional<QString> m_refusal;
    bool m_named = false;
};
