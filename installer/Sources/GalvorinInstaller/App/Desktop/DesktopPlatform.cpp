#include "App/Desktop/DesktopPlatform.h"

#include "App/Desktop/DesktopTrash.h"
#include "Checks/Requirements.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStorageInfo>
#include <QThread>
#include <QUrl>
#include <QWidget>
#include <sys/utsname.h>

DesktopPlatform::DesktopPlatform(std::unique_ptr<QSettings> defaults)
    : m_defaults(defaults ? std::move(defaults)
                          : std::make_unique<QSettings>(QStringLiteral("Galvorin"),
                                                        QStringLiteral("GalvorinInstaller")))
{
}

QString DesktopPlatform::machineName() const
{
    utsname names{};
    if (uname(&names) != 0)
        return {};
    return QString::fromUtf8(names.machine);
}

std::optional<int> DesktopPlatform::macOSMajorVersion() const
{
    return std::nullopt;
}

std::optional<qint64> DesktopPlatform::freeSpace(const QString& path) const
{
    const QStorageInfo volume(path);
    if (!volume.isValid() || !volume.isReady())
        return std::nullopt;
    return volume.bytesAvailable();
}

int DesktopPlatform::activeProcessorCount() const
{
    return QThread::idealThreadCount();
}

QString DesktopPlatform::mainBundlePath() const
{
    return QCoreApplication::applicationFilePath();
}

QString DesktopPlatform::homeFolder() const
{
    return QDir::homePath();
}

QString DesktopPlatform::applicationsFolder() const
{
    return QStringLiteral("/Applications");
}

QStringList DesktopPlatform::pythonCandidates() const
{
    return Requirements::pythonCandidates;
}

QStringList DesktopPlatform::brewCandidates() const
{
    return Requirements::brewCandidates;
}

std::optional<QString> DesktopPlatform::defaultsString(const QString& key) const
{
    QMutexLocker lock(&m_defaultsMutex);
    const QVariant value = m_defaults->value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void DesktopPlatform::setDefaultsString(const QString& key, const QString& value)
{
    QMutexLocker lock(&m_defaultsMutex);
    m_defaults->setValue(key, value);
    // Written at once: the program may end without the event loop turning again.
    m_defaults->sync();
}

Platform::ActivityToken DesktopPlatform::beginActivity(std::uint64_t, const QString&)
{
    return m_nextActivity++;
}

void DesktopPlatform::endActivity(ActivityToken) {}

void DesktopPlatform::requestAttention()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isWindow() && window->isVisible()) {
            QApplication::alert(window);
            return;
        }
    }
}

// No Dock here: the window's own bar is the progress.
void DesktopPlatform::showProgress(std::optional<double>) {}

void DesktopPlatform::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void DesktopPlatform::openFile(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DesktopPlatform::revealFile(const QString& path)
{
    // File browsers here cannot be asked to select an item; the folder that holds it is the next best.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

void DesktopPlatform::configure(QFileDialog& dialog, const OpenPanelSettings& settings)
{
    // Qt's own dialog, so that the message and the prompt are shown.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (settings.canChooseDirectories) {
        // A bundle is a folder here, so choosing folders also chooses bundles; files stay visible
        // unless only folders may be chosen.
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, !settings.canChooseFiles);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setOption(QFileDialog::ReadOnly, !settings.canCreateDirectories);
    if (!settings.message.isEmpty())
        dialog.setWindowTitle(settings.message);
    if (!settings.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, settings.prompt);
    if (settings.directory)
        dialog.setDirectory(*settings.directory);
}

std::optional<QString> DesktopPlatform::runOpenPanel(const OpenPanelSettings& settings)
{
    QFileDialog dialog(QApplication::activeWindow());
    configure(dialog, settings);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.first();
}

QString DesktopPlatform::dataFolder() const
{
    return DesktopTrash::dataFolder(QProcessEnvironment::systemEnvironment());
}

TrashResult DesktopPlatform::moveToTrash(const QString& path)
{
    // Qt's own Trash would do here were it not for two faults: with the Trash folder read-only it
    // tries again for ever, and an item on another volume goes to a Trash outside the data folder.
    return DesktopTrash::move(path, dataFolder());
}

void DesktopPlatform::announce(const QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Said for the window in front, at once, over what the reader was saying.
    QObject* source = QApplication::activeWindow();
    if (!source)
        return;
    QAccessibleAnnouncementEvent event(source, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    // This Qt has no announcement: the window's own texts carry the news.
    Q_UNUSED(text);
#endif
}
