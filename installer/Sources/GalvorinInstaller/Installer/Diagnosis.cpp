#include "Installer/Installer.h"

#include "Checks/EnglishText.h"

namespace {

constexpr qsizetype windowLines = 80;

bool touchesTheNetwork(Step::Kind kind)
{
    return kind == Step::Kind::code || kind == Step::Kind::python || kind == Step::Kind::ffmpeg;
}

// The general answer, one whole sentence a step, so that each language can put the step's name where
// its grammar wants it.
struct GeneralAnswer {
    const char* title;
    const char* answer;
};

const GeneralAnswer generalAnswers[] = {
    {"Download the port",
     QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"download the port\". Click Try Again. If "
                                    "it fails again, click Copy Details and send them to whoever is helping you, "
                                    "or post them in an issue on the project's GitHub page.")},
    {"Download the rest of the port",
     QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"download the rest of the port\". Click Try "
                                    "Again. If it fails again, click Copy Details and send them to whoever is "
                                    "helping you, or post them in an issue on the project's GitHub page.")},
    {"Set up the build tools",
     QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"set up the build tools\". Click Try Again. "
                                    "If it fails again, click Copy Details and send them to whoever is helping "
                                    "you, or post them in an issue on the project's GitHub page.")},
    {"Install FFmpeg, for the videos",
     QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"install ffmpeg, for the videos\". Click "
                                    "Try Again. If it fails again, click Copy Details and send them to whoever is "
                                    "helping you, or post them in an issue on the project's GitHub page.")},
    {"Connect to your game",
     QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"connect to your game\". Click Try Again. If "
                                    "it fails again, click Copy Details and send them to whoever is helping you, "
                                    "or post them in an issue on the project's GitHub page.")},
    {"Convert the game",
     QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"convert the game\". Click Try Again. If it "
                                    "fails again, click Copy Details and send them to whoever is helping you, or "
                                    "post them in an issue on the project's GitHub page.")},
    {"Build the game (the longest step)",
     QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"build the game (the longest step)\". Click "
                                    "Try Again. If it fails again, click Copy Details and send them to whoever is "
                                    "helping you, or post them in an issue on the project's GitHub page.")},
    {"Make the app",
     QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"make the app\". Click Try Again. If it fails "
                                    "again, click Copy Details and send them to whoever is helping you, or post "
                                    "them in an issue on the project's GitHub page.")},
    {"Put it in your Applications folder",
     QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"put it in your applications folder\". Click "
                                    "Try Again. If it fails again, click Copy Details and send them to whoever is "
                                    "helping you, or post them in an issue on the project's GitHub page.")},
};

}  // namespace

QString Installer::diagnose(const Step& step) const
{
    // Only the failed step's own lines, from its header on: what an earlier step printed and
    // tolerated is no cause of this failure. After Try Again the last header is this attempt's.
    const qsizetype header = m_log.lastIndexOf("==> " + step.title);
    const qsizetype from = std::max<qsizetype>({0, header, m_log.size() - windowLines});
    const QString window = m_log.mid(from).join('\n').toLower();
    const auto has = [&window](const char* text) { return window.contains(QLatin1String(text)); };

    if (has("could not resolve host") || has("failed to connect") || has("network is unreachable") ||
        has("operation too slow") ||
        (has("connection") && touchesTheNetwork(step.kind)))
        return englishText(
            QT_TRANSLATE_NOOP("Installer", "Couldn't reach the internet. Check your Wi-Fi, then click Try Again."));
    if (has("no space left"))
        return englishText(QT_TRANSLATE_NOOP("Installer", "Your Mac ran out of storage space. Free up some "
                                                          "space (about 4 GB), then click Try Again."));
    if (has("xcrun: error") || has("invalid active developer path"))
        return englishText(QT_TRANSLATE_NOOP("Installer", "Apple's developer tools aren't working. Go back to "
                                                          "Requirements and install them again."));
    if (has("version check failed"))
        return englishText(QT_TRANSLATE_NOOP("Installer", "Your copy of the game is a different version from "
                                                          "the one this port was made for. Go back to Your Game "
                                                          "and choose the Steam copy of Galvorin Everline for Mac."));
    for (const GeneralAnswer& general : generalAnswers) {
        if (step.title == QLatin1String(general.title))
            return englishText(general.answer);
    }
    // A step without a sentence of its own yet.
    return QStringLiteral("Something went wrong while doing \"%1\". Click Try Again. If it fails again, click "
                          "Copy Details and send them to whoever is helping you, or post them in an issue on the "
                          "project's GitHub page.")
        .arg(step.title.toLower());
}
