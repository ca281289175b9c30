#pragma once

#include "Checks/PortUpdate.h"
#include "Checks/Removal.h"
#include "Installer/Settings.h"
#include "Platform/Platform.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class Choices;
class SystemChecks;
class RunLock;
struct InstallerProbe;

// The game a returning user has: the app where the last install put it, built from the code folder
// that is still the port's checkout. Whether the port has a newer version, and its removal to the
// Trash. Lives on the GUI thread; git and the walks of the folders run on the checks' pool.
class InstalledGame : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool installed READ installed NOTIFY installedChanged)
    Q_PROPERTY(Update update READ update NOTIFY updateChanged)
    Q_PROPERTY(Removing removing READ removing NOTIFY removalChanged)

public:
    enum class Update { notAsked, checking, available, latest, couldNotCheck };
    Q_ENUM(Update)
    // planning: the list of what goes is being made; planned: it is there to be confirmed.
    enum class Removing { no, planning, planned, moving, done, failed };
    Q_ENUM(Removing)

    InstalledGame(Platform& platform, const Settings& settings, Choices& choices, SystemChecks& checks,
                  QObject* parent = nullptr);
    ~InstalledGame() override;

    // The app the last install made or copied, while it is there and the code folder is the port's.
    const std::optional<QString>& app() const { return m_app; }
    bool installed() const { return m_app.has_value(); }
    Update update() const { return m_update; }
    Removing removing() const { return m_removing; }
    // What the removal moves to the Trash and what it keeps, once planned.
    const QList<Removal::Item>& removalPlan() const { return m_plan; }
    // Whether the plan moves anything, or keeps everything it lists.
    bool removalMovesAnything() const;
    // The items that could not be moved, after a removal that failed; or the reason it did not start.
    const QStringList& notMoved() const { return m_notMoved; }
    const std::optional<QString>& refusal() const { return m_refusal; }

    // What the window and the Terminal say, in the user's language: the answer of Check for Updates
    // (empty before it was asked), and why an item is kept.
    static QString sentence(Update update);
    static QString sentence(Removal::Kept kept);
    // One item of a removal's list: what goes, with its size, or why it stays.
    static QString itemLine(const Removal::Item& item);
    // After a removal that failed.
    QString failureSentence() const;
    // After one that moved everything it planned to.
    static QString removedSentence();

    // Looks again whether the game is installed: at the start, after an install and a removal.
    void refresh();
    // Asks the port's origin, within its time limit.
    void checkForUpdates();
    // Lists what a removal moves and keeps, with the sizes.
    void planRemoval();
    // Moves the planned items to the Trash, then forgets the game, the code folder and the app.
    void remove();
    // Back to no removal under way, the plan dropped (the sheet's Cancel).
    void cancelRemoval();

signals:
    void installedChanged();
    void updateChanged();
    void removalChanged();
    // The removal has moved everything it planned to and forgotten the saved choices.
    void removed();

private:
    friend struct InstallerProbe;

    void setUpdate(Update update);
    void setRemoving(Removing removing);
    void moveNext(qsizetype index);

    Platform& m_platform;
    const Settings& m_settings;
    Choices& m_choices;
    SystemChecks& m_checks;

    std::optional<QString> m_app;
    Update m_update = Update::notAsked;
    Removing m_removing = Removing::no;
    QList<Removal::Item> m_plan;
    QStringList m_notMoved;
    std::optional<QString> m_refusal;
    // Held while items move: no install may start in the code folder meanwhile, here or elsewhere.
    std::unique_ptr<RunLock> m_lock;
};
