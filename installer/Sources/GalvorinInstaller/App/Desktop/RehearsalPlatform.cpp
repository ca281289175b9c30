#include "App/Desktop/RehearsalPlatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace {

QString defaultsFile(const QString& sandbox)
{
    return sandbox + "/home/Library/Preferences/GalvorinInstaller.ini";
}

}  // namespace

RehearsalPlatform::RehearsalPlatform(const QString& sandbox)
    : DesktopPlatform(std::make_unique<QSettings>(defaultsFile(sandbox), QSettings::IniFormat)),
      m_sandbox(sandbox)
{
}

std::optional<Settings> RehearsalPlatform::settingsFor(const QString& sandbox, QString& error)
{
    if (!QFileInfo(sandbox + "/home").isDir() || !QFileInfo(sandbox + "/sample/port").isDir()) {
        error = QStringLiteral("%1 is not a rehearsal sandbox; ./run makes one.").arg(sandbox);
        return std::nullopt;
    }
    QFile digestFile(sandbox + "/game.sha256");
    if (!digestFile.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 is missing from the sandbox.").arg(digestFile.fileName());
        return std::nullopt;
    }
    // The first word, as sha256sum writes it.
    const QString digest =
        QString::fromUtf8(digestFile.readAll()).section(QRegularExpression("\\s+"), 0, 0,
                                                         QString::SectionSkipEmpty);
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    if (!hex.match(digest).hasMatch()) {
        error = QStringLiteral("%1 holds no SHA-256 digest.").arg(digestFile.fileName());
        return std::nullopt;
    }
    Settings settings = Settings::compiled();
    settings.portURL = "file://" + sandbox + "/sample/port";
    settings.gameDigest = digest;
    return settings;
}

QString RehearsalPlatform::machineName() const
{
    return QStringLiteral("arm64");
}

std::optional<int> RehearsalPlatform::macOSMajorVersion() const
{
    return 15;
}

QString RehearsalPlatform::mainBundlePath() const
{
    // Inside the sandbox: run from its own build folder, the installer could otherwise find a
    // checkout of the port around the source tree and build there.
    return m_sandbox + "/Applications/GalvorinInstaller.app";
}

QString RehearsalPlatform::homeFolder() const
{
    return m_sandbox + "/home";
}

QString RehearsalPlatform::applicationsFolder() const
{
    return m_sandbox + "/Applications";
}

QStringList RehearsalPlatform::pythonCandidates() const
{
    return {QStringLiteral("/usr/bin/python3")};
}

QStringList RehearsalPlatform::brewCandidates() const
{
    return {m_sandbox + "/bin/brew"};
}

QString RehearsalPlatform::dataFolder() const
{
    return homeFolder() + "/.local/share";
}

void RehearsalPlatform::announce(const QString& text)
{
    DesktopPlatform::announce(text);
    QTextStream(stderr) << "rehearsal: announced: " << text << "\n";
}

void RehearsalPlatform::showProgress(std::optional<double> fraction)
{
    DesktopPlatform::showProgress(fraction);
    if (fraction)
        QTextStream(stderr) << "rehearsal: dock progress: " << qRound(*fraction * 100) << "%\n";
    else
        QTextStream(stderr) << "rehearsal: dock progress cleared\n";
}
