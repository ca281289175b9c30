#include "Installer/InstalledGame.h"

#include "Checks/CodeFolder.h"
#include "Checks/FileLocation.h"
#include "Installer/Choices.h"
#include "Installer/ModelText.h"
#include "Installer/RunLock.h"
#include "Installer/SystemChecks.h"

#include <QCoreApplication>
#include <algorithm>
#include <QFileInfo>
#include <QLocale>

InstalledGame::InstalledGame(Platform& platform, const Settings& settings, Choices& choices, SystemChecks& checks,
                             QObject* parent)
    : QObject(parent), m_platform(platform), m_settings(settings), m_choices(choices), m_checks(checks)
{
    refresh();
}

InstalledGame::~InstalledGame() = default;

void InstalledGame::setUpdate(Update update)
{
    if (m_update != update) {
        m_update = update;
        emit updateChanged();
    }
}

void InstalledGame::setRemoving(Removing removing)
{
    m_removing = removing;
    emit removalChanged();
}

// The model's texts share one context for translators.
QString InstalledGame::sentence(Update update)
{
    switch (update) {
    case Update::notAsked: return {};
    case Update::checking: return QCoreApplication::translate("Installer", "Checking for updates…");
    //: The answer of Check for Updates: the port has a newer version than the one installed.
    case Update::available: return QCoreApplication::translate("Installer", "An update is available");
    //: The answer of Check for Updates.
    case Update::latest: return QCoreApplication::translate("Installer", "You have the latest version");
    case Update::couldNotCheck:
        return QCoreApplication::translate("Installer",
                                           "Couldn't check for updates. Check your internet connection.");
    }
    return {};
}

QString InstalledGame::sentence(Removal::Kept kept)
{
    switch (kept) {
    case Removal::Kept::no: return {};
    case Removal::Kept::ownChanges:
        return QCoreApplication::translate("Installer", "The code folder stays: it has changes of your own.");
    case Removal::Kept::ownCommits:
        return QCoreApplication::translate("Installer", "The code folder stays: it has commits of your own.");
    case Removal::Kept::notThePortsCheckout:
        return QCoreApplication::translate("Installer", "The code folder stays: it isn't the port's code.");
    case Removal::Kept::couldNotLook:
        return QCoreApplication::translate(
            "Installer", "The code folder stays: the installer couldn't check it for changes of your own.");
    case Removal::Kept::holdsTheInstaller:
        return QCoreApplication::translate("Installer", "The code folder stays: this installer runs from it.");
    }
    return {};
}

QString InstalledGame::itemLine(const Removal::Item& item)
{
    if (item.kept != Removal::Kept::no)
        return sentence(item.kept);
    // As the Finder counts: a kilobyte of 1000 bytes.
    const QString size =
        item.bytes ? QLocale().formattedDataSize(*item.bytes, 1, QLocale::DataSizeSIFormat) : QString();
    const QString name = QFileInfo(item.path).fileName();
    switch (item.kind) {
    //: An item of the list of what goes to the Trash: %1 the app's name, %2 its size ("1.2 GB").
    case Removal::Kind::app: return QCoreApplication::translate("Installer", "The app %1 (%2)").arg(name, size);
    //: An item of the list of what goes to the Trash: %1 the folder's name, %2 its size ("1.2 GB").
    case Removal::Kind::codeFolder:
        return QCoreApplication::translate("Installer", "The code folder %1, with its build (%2)").arg(name, size);
    }
    return name;
}

QString InstalledGame::removedSentence()
{
    return QCoreApplication::translate(
        "Installer", "Galvorin Everline was moved to the Trash. Your copy of the game in Steam is as it was.");
}

QString InstalledGame::failureSentence() const
{
    if (m_refusal)
        return ModelText::shown(*m_refusal);
    if (m_notMoved.isEmpty())
        return {};
    return QCoreApplication::translate("Installer", "%1 couldn't be moved to the Trash. Try again, or move it "
                                                    "to the Trash in the Finder.")
        .arg(m_notMoved.first());
}

void InstalledGame::refresh()
{
    // A few small reads of the disk: the app's bundle and the folder's git settings.
    std::optional<QString> app = m_choices.savedInstalledApp();
    if (app && !(Removal::isInstalledApp(*app) && isPortCheckout(m_choices.codeDir(), m_settings.portURL)))
        app.reset();
    if (app == m_app)
        return;
    m_app = app;
    setUpdate(Update::notAsked);
    emit installedChanged();
}

void InstalledGame::checkForUpdates()
{
    if (!m_app || m_update == Update::checking)
        return;
    setUpdate(Update::checking);
    const QString folder = m_choices.codeDir();
    m_checks.inBackground(
        this,
        [folder](Cancellation::Token stop) { return PortUpdate::check(folder, {PortUpdate::timeLimit, stop}); },
        [this](const PortUpdate::Answer& answer) {
            switch (answer.result) {
            case PortUpdate::Result::updateAvailable: setUpdate(Update::available); break;
            case PortUpdate::Result::upToDate: setUpdate(Update::latest); break;
            case PortUpdate::Result::couldNotCheck: setUpdate(Update::couldNotCheck); break;
            }
        });
}

void InstalledGame::planRemoval()
{
    if (!m_app || m_removing == Removing::planning || m_removing == Removing::moving)
        return;
    m_plan.clear();
    m_notMoved.clear();
    m_refusal.reset();
    setRemoving(Removing::planning);
    const QString app = *m_app;
    const QString folder = m_choices.codeDir();
    const QString portURL = m_settings.portURL;
    const std::chrono::milliseconds limit = PortUpdate::timeLimit;
    m_checks.inBackground(
        this,
        [app, folder, portURL, limit](Cancellation::Token stop) {
            return Removal::plan(app, folder, portURL, {limit, stop});
        },
        [this](const QList<Removal::Item>& plan) {
            if (m_removing != Removing::planning)
                return;  // cancelled meanwhile
            m_plan = plan;
            // The installer that runs from the code folder does not put itself in the Trash.
            if (m_choices.embeddedCheckout()) {
                for (Removal::Item& item : m_plan) {
                    if (item.kind == Removal::Kind::codeFolder && item.kept == Removal::Kept::no) {
                        item.kept = Removal::Kept::holdsTheInstaller;
                        item.bytes.reset();
                    }
                }
            }
            setRemoving(Removing::planned);
        });
}

bool InstalledGame::removalMovesAnything() const
{
    return std::any_of(m_plan.cbegin(), m_plan.cend(),
                       [](const Removal::Item& item) { return item.kept == Removal::Kept::no; });
}

void InstalledGame::cancelRemoval()
{
    if (m_removing == Removing::moving)
        return;
    m_plan.clear();
    setRemoving(Removing::no);
}

void InstalledGame::remove()
{
    if (m_removing != Removing::planned)
        return;
    // Not while an install works in the folder, in this installer or another.
    m_lock = std::make_unique<RunLock>();
    const QString caches =
        FileLocation::appending(m_platform.homeFolder(), {"Library", "Caches", "GalvorinInstaller"});
    if (m_lock->take(m_choices.codeDir(), caches) != RunLock::Result::taken) {
        m_refusal = m_lock->refusal();
        m_lock.reset();
        setRemoving(Removing::failed);
        return;
    }
    m_notMoved.clear();
    setRemoving(Removing::moving);
    moveNext(0);
}

void InstalledGame::moveNext(qsizetype index)
{
    while (index < m_plan.size() && m_plan[index].kept != Removal::Kept::no)
        ++index;
    if (index < m_plan.size()) {
        Platform* platform = &m_platform;
        const QString path = m_plan[index].path;
        m_checks.inBackground(
            this, [platform, path](Cancellation::Token) { return platform->moveToTrash(path); },
            [this, index, path](const TrashResult& result) {
                if (!result.place)
                    m_notMoved.append(path);
                moveNext(index + 1);
            });
        return;
    }
    m_lock->release();
    m_lock.reset();
    if (!m_notMoved.isEmpty()) {
        setRemoving(Removing::failed);
        refresh();
        return;
    }
    m_choices.forgetInstall();
    setRemoving(Removing::done);
    refresh();
    emit removed();
}
