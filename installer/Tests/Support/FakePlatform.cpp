#include "FakePlatform.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

FakePlatform::FakePlatform(const QString& root)
    : bundlePath(root + "/Installer/GalvorinInstaller.app"),
      home(root + "/home"),
      applications(root + "/Applications"),
      pythons({root + "/no-python/python3"}),
      brews({root + "/no-brew/brew"}),
      trash(root + "/Trash")
{
    QDir().mkpath(home);
}

QString FakePlatform::machineName() const { return machine; }
std::optional<int> FakePlatform::macOSMajorVersion() const { return macOSVersion; }
std::optional<qint64> FakePlatform::freeSpace(const QString& path) const
{
    QMutexLocker lock(&m_mutex);
    freeSpaceAsked.append(path);
    return freeBytes;
}
int FakePlatform::activeProcessorCount() const { return processors; }
QString FakePlatform::mainBundlePath() const { return bundlePath; }
QString FakePlatform::homeFolder() const { return home; }
QString FakePlatform::applicationsFolder() const { return applications; }
QStringList FakePlatform::pythonCandidates() const { return pythons; }
QStringList FakePlatform::brewCandidates() const { return brews; }

std::optional<QString> FakePlatform::defaultsString(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    if (!defaults.contains(key))
        return std::nullopt;
    return defaults.value(key);
}

void FakePlatform::setDefaultsString(const QString& key, const QString& value)
{
    QMutexLocker lock(&m_mutex);
    defaults.insert(key, value);
    defaultsWrites.append({key, value});
}

Platform::ActivityToken FakePlatform::beginActivity(std::uint64_t options, const QString& reason)
{
    activitiesBegun.append({options, reason});
    return m_nextToken++;
}

void FakePlatform::endActivity(ActivityToken token) { activitiesEnded.append(token); }
void FakePlatform::requestAttention() { ++attentionRequests; }
void FakePlatform::showProgress(std::optional<double> fraction) { dockProgress.append(fraction); }
void FakePlatform::setClipboardText(const QString& text) { clipboard = text; }
void FakePlatform::openFile(const QString& path) { opened.append(path); }
void FakePlatform::revealFile(const QString& path) { revealed.append(path); }
void FakePlatform::announce(const QString& text) { announced.append(text); }

std::optional<QString> FakePlatform::runOpenPanel(const OpenPanelSettings& settings)
{
    panels.append(settings);
    if (!panelAnswer)
        return std::nullopt;
    return panelAnswer(settings);
}

TrashResult FakePlatform::moveToTrash(const QString& path)
{
    std::optional<QString> refusal;
    std::function<void()> wait;
    {
        QMutexLocker lock(&m_mutex);
        trashed.append(path);
        trashThreads.append(QThread::currentThreadId());
        refusal = trashRefuses;
        wait = trashWaits;
    }
    if (wait)
        wait();
    if (refusal)
        return {std::nullopt, *refusal};
    QDir().mkpath(trash);
    QString place = trash + '/' + QFileInfo(path).fileName();
    for (int n = 2; QFileInfo::exists(place) || QFileInfo(place).isSymLink(); ++n)
        place = trash + '/' + QFileInfo(path).fileName() + ' ' + QString::number(n);
    if (!QDir().rename(path, place))
        return {std::nullopt, path + " could not be renamed"};
    return {place, {}};
}
