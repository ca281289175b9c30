#pragma once

#include "Installer/Steps/InstallStep.h"

// Brings the code folder to a whole checkout of the port: a fresh clone, or the deleted files put
// back and a fast-forward from origin main when that loses nothing of the user's.
class CodeStep : public InstallStep {
public:
    static constexpr StepFacts facts{
        .kind = Step::Kind::code,
        //: A step the installer performs, shown in its progress list: name the action (a noun or an
        //: infinitive, as the language's progress lists do), not an order to the user.
        .title = QT_TRANSLATE_NOOP("Installer", "Download the port"),
        .weight = 5,
        .touchesTheNetwork = true,
        .generalFailure = QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"download the port\". Click Try Again. "
                                                   "If it fails again, click Copy Details and send them to "
                                                   "whoever is helping you, or post them in an issue on the "
                                                   "project's GitHub page."),
    };
    constexpr CodeStep() : InstallStep(facts) {}

    QString title(const StepContext& context) const override;
    QString generalFailure(const Step& step) const override;
    void perform(const StepContext& context, StepContext::Completion done) const override;

    // What the script is to do, decided before it runs.
    struct Plan {
        QString portURL;
        QString codeDir;
        bool isCheckout = false;    // the code folder already holds the port
        bool embedded = false;      // the installer runs from inside a checkout: never update it
        bool hasFramework = false;  // framework/.git is there
        int lowSpeedLimit = 1000;   // bytes a second under which git counts a transfer as stalled
        int lowSpeedTime = 60;      // seconds of stall after which git gives up
        QString moveInto;           // where a fresh clone is moved when complete; empty: codeDir
    };
    static StepScript script(const Plan& plan);
    // Where a fresh clone is made before it is moved into the code folder.
    static QString downloadFolder(const QString& codeDir);

    // The script's refusals of a folder git must not change; each is the step's failure.
    static QString anotherProjectSentence();
    static QString noHistorySentence();
    static QString unreadableHistorySentence();
};

namespace StepParsers {

// git's clone and submodule output: "Downloading the port: 45%", "Unpacking the game engine: 100%".
class DownloadProgress {
public:
    void operator()(const QString& line, Step& step);

private:
    bool m_engine = false;  // the framework's clone, after the port's
};

}  // namespace StepParsers
