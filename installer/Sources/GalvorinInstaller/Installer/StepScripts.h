#pragma once

#include "Checks/Requirements.h"

#include <QString>

// The scripts of the steps, composed whole from values decided before they run. Every path and
// value goes in quoted; each function answers the exact text that bash receives.
namespace StepScripts {

struct DownloadPlan {
    QString portURL;
    QString codeDir;
    bool isCheckout = false;         // the code folder already holds the port
    bool embedded = false;           // the installer runs from inside a checkout: never update it
    bool hasFramework = false;       // framework/.git is there
    int lowSpeedLimit = 1000;        // bytes a second under which git counts a transfer as stalled
    int lowSpeedTime = 60;           // seconds of stall after which git gives up
    QString moveInto;                // where a fresh clone is moved when complete; empty: codeDir
};

QString download(const DownloadPlan& plan);
// Where a fresh clone is made before it is moved into the code folder.
QString downloadFolder(const QString& codeDir);
// The download script's refusals of a folder git must not change; each is the step's failure.
QString anotherProjectSentence();
QString noHistorySentence();
QString unreadableHistorySentence();
QString buildTools(const PythonTool& python);
QString homebrewInstall(const QString& brew);
QString connectGame(const QString& gameApp);
QString convert(const QString& stampPath);
QString compile(int processors);
QString bundleApp();
QString copyApp(const QString& source, const QString& destinationFolder);

// The executable inside a game bundle.
QString gameExecutable(const QString& gameApp);

}  // namespace StepScripts
