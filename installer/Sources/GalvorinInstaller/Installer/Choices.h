#pragma once

#include "Installer/Settings.h"
#include "Platform/Platform.h"

#include <QObject>
#include <QString>
#include <optional>

// What the user chose: the game, the code folder and the options, and what of it is saved for the
// next start. Lives on the GUI thread; every change has its signal, sent only on a real change.
class Choices : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString codeDir READ codeDir WRITE setCodeDir NOTIFY codeDirChanged)
    Q_PROPERTY(bool installFFmpeg READ installFFmpeg WRITE setInstallFFmpeg NOTIFY installFFmpegChanged)
    Q_PROPERTY(bool copyToApplications READ copyToApplications WRITE setCopyToApplications
                   NOTIFY copyToApplicationsChanged)
    Q_PROPERTY(bool convertAgain READ convertAgain WRITE setConvertAgain NOTIFY convertAgainChanged)

public:
    // Restores the code folder as it was saved (or the installer's own checkout, or the default).
    // Writes nothing anywhere.
    Choices(Platform& platform, const Settings& settings, QObject* parent = nullptr);

    const std::optional<QString>& gameApp() const { return m_gameApp; }
    // The game saved by the last install, if any; the start-up looks there first.
    std::optional<QString> savedGameApp() const;
    const QString& codeDir() const { return m_codeDir; }
    bool installFFmpeg() const { return m_installFFmpeg; }
    bool copyToApplications() const { return m_copyToApplications; }
    bool convertAgain() const { return m_convertAgain; }
    // The checkout this installer runs from, which is then the code folder and cannot be changed.
    const std::optional<QString>& embeddedCheckout() const { return m_embeddedCheckout; }

    std::optional<QString> codeDirProblem() const;
    // A folder without spaces to offer when the code folder's problem is the spaces in its path.
    std::optional<QString> codeDirWithoutSpaces() const;
    // The code folder has the game's conversion of an earlier install.
    bool hasConversion() const;

    void setCodeDir(const QString& folder);
    void setInstallFFmpeg(bool on);
    void setCopyToApplications(bool on);
    void setConvertAgain(bool on);

    // The Finder's open panel for the game; the bundle chosen (the game inside a chosen folder).
    std::optional<QString> askForGame() const;
    // The Finder's open panel for the code folder, which it then sets.
    void chooseCodeFolder();
    // The game and the code folder, for the next start: when an install starts.
    void save() const;
    // Where the last install that ended well left the app.
    std::optional<QString> savedInstalledApp() const;
    void saveInstalledApp(const QString& app) const;
    // After the game's removal: nothing saved, the game none and the code folder the default.
    void forgetInstall();

signals:
    void gameAppChanged();
    void codeDirChanged();
    void installFFmpegChanged();
    void copyToApplicationsChanged();
    void convertAgainChanged();

private:
    // Through the owner's takeGame, which verifies the game too.
    friend class Installer;
    void setGameApp(const std::optional<QString>& bundle);

    Platform& m_platform;
    const Settings& m_settings;
    std::optional<QString> m_gameApp;
    std::optional<QString> m_embeddedCheckout;
    QString m_codeDir;
    bool m_installFFmpeg = true;
    bool m_copyToApplications = true;
    bool m_convertAgain = false;
};
