#include "Installer/InstallLog.h"
#include "Installer/Steps/StepList.h"

#include "Checks/EnglishText.h"
#include "Checks/Requirements.h"

#include <QRegularExpression>

namespace {

constexpr qsizetype windowLines = 80;
constexpr qint64 littleSpace = 1'000'000'000;

QString storageSentence()
{
    return englishText(QT_TRANSLATE_NOOP("Installer", "Your Mac ran out of storage space. Free up some "
                                                      "space (about 4 GB), then click Try Again."));
}

}  // namespace

QString InstallLog::diagnose(const Step& step, const QString& codeDir) const
{
    // Only the failed step's own lines, from its header on: what an earlier step printed and
    // tolerated is no cause of this failure. After Try Again the last header is this attempt's.
    const qsizetype header = m_lines.lastIndexOf("==> " + step.title);
    const qsizetype from = std::max<qsizetype>({0, header, m_lines.size() - windowLines});
    const QString window = m_lines.mid(from).join('\n').toLower();
    const auto has = [&window](const char* text) { return window.contains(QLatin1String(text)); };

    // How hosting sites answer for a repository that is gone, renamed to nothing or made private.
    if (step.kind == Step::Kind::code &&
        (window.contains(QRegularExpression(QStringLiteral("fatal: repository '[^\n]*' not found"))) ||
         has("terminal prompts disabled") || has("authentication failed") ||
         window.contains(QRegularExpression(QStringLiteral("the requested url returned error: (3\\d\\d|401|403|404|410)")))))
        return englishText(QT_TRANSLATE_NOOP(
            "Installer", "The port can't be found at its address: it may have moved or been made private. Look "
                         "for news on the project's GitHub page, or ask whoever is helping you, then click Try "
                         "Again."));
    if (has("could not resolve host") || has("failed to connect") || has("network is unreachable") ||
        has("operation too slow") ||
        (has("connection") && installStep(step.kind).touchesTheNetwork()))
        return englishText(
            QT_TRANSLATE_NOOP("Installer", "Couldn't reach the internet. Check your Wi-Fi, then click Try Again."));
    // git names a full disk only as a file it could not write, or a checkout it could not finish.
    if (has("no space left") || has("error: unable to write file") || has("unable to checkout working tree"))
        return storageSentence();
    // Before the tools' own errors: xcrun words the license's request as one.
    if (Requirements::asksForTheLicense(window))
        return englishText(QT_TRANSLATE_NOOP("Installer", "Apple's license for the developer tools isn't accepted "
                                                          "yet. Open Xcode once and agree to it, or run sudo "
                                                          "xcodebuild -license accept in Terminal, then click Try "
                                                          "Again."));
    if (has("xcrun: error") || has("invalid active developer path"))
        return englishText(QT_TRANSLATE_NOOP("Installer", "Apple's developer tools aren't working. Go back to "
                                                          "Requirements and install them again."));
    if (has("version check failed"))
        return englishText(QT_TRANSLATE_NOOP("Installer", "Your copy of the game is a different version from "
                                                          "the one this port was made for. Go back to Your Game "
                                                          "and choose the Steam copy of Galvorin Everline for Mac."));
    // A failure whose words tell nothing, with the disk all but full, most likely came from that.
    const std::optional<qint64> free = Requirements::freeSpace(m_platform, codeDir);
    if (free && *free < littleSpace)
        return storageSentence();
    return installStep(step.kind).generalFailure(step);
}
