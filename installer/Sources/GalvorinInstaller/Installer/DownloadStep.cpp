#include "Checks/CodeFolder.h"
#include "Checks/EnglishText.h"
#include "Checks/FileLocation.h"
#include "Installer/StepParsers.h"
#include "Installer/StepScripts.h"
#include "Installer/StepWork.h"
#include "Shell/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <memory>

namespace {

// Puts back tracked files that were deleted, in the port and in the framework, and nothing else:
// edits of the user's own stay as they are.
const char* const repairBlock =
    "n=$(git diff HEAD --name-only --diff-filter=D | wc -l | tr -d \" \")\n"
    "if [ \"$n\" != 0 ]; then\n"
    "  echo \"Putting back $n missing files in the port\"\n"
    "  git diff HEAD -z --name-only --diff-filter=D | xargs -0 git checkout HEAD --\n"
    "fi\n"
    "if [ -e framework/.git ]; then\n"
    "  n=$(git -C framework diff HEAD --name-only --diff-filter=D | wc -l | tr -d \" \")\n"
    "  if [ \"$n\" != 0 ]; then\n"
    "    echo \"Putting back $n missing files in the framework\"\n"
    "    git -C framework diff HEAD -z --name-only --diff-filter=D | xargs -0 git -C framework checkout HEAD --\n"
    "  fi\n"
    "  if [ -n \"$(git -C framework status --porcelain --untracked-files=no)\" ]; then\n"
    "    echo \"Not updating the game engine: it has changes of its own.\"\n"
    "  fi\n"
    "fi\n";

// Fast-forwards from origin main only when nothing of the user's own could be lost, not even an
// untracked file in the way; says why not otherwise, and never fails for it.
const char* const updateBlock =
    "update_code() {\n"
    "  local branch old new path\n"
    "  branch=$(git symbolic-ref -q --short HEAD || true)\n"
    "  if [ \"$branch\" != main ]; then\n"
    "    echo \"Not updating the code: it's on ${branch:-a detached commit}, not main.\"; return 0\n"
    "  fi\n"
    "  if [ -n \"$(git status --porcelain --untracked-files=no --ignore-submodules=none)\" ]; then\n"
    "    echo \"Not updating the code: it has changes of its own.\"; return 0\n"
    "  fi\n"
    "  if ! git fetch --quiet origin main; then\n"
    "    echo \"Couldn't check for a newer version of the code: building the one that's here.\"; return 0\n"
    "  fi\n"
    "  old=$(git rev-parse --short HEAD); new=$(git rev-parse --short FETCH_HEAD)\n"
    "  if [ \"$old\" = \"$new\" ]; then echo \"The code is up to date ($old).\"; return 0; fi\n"
    "  if ! git merge-base --is-ancestor HEAD FETCH_HEAD; then\n"
    "    echo \"Not updating the code: it has commits of its own.\"; return 0\n"
    "  fi\n"
    "  while IFS= read -r -d '' path; do\n"
    "    if [ -e \"$path\" ] || [ -L \"$path\" ]; then\n"
    "      echo \"Not updating the code: it would replace a file of your own ($path).\"; return 0\n"
    "    fi\n"
    "  done < <(git diff -z --name-only --no-renames --diff-filter=A HEAD FETCH_HEAD)\n"
    "  if ! git merge --ff-only --quiet FETCH_HEAD; then\n"
    "    echo \"Couldn't update the code: building the one that's here.\"; return 0\n"
    "  fi\n"
    "  echo \"Updated the code from $old to $new.\"\n"
    "  if [ -e framework/.git ]; then\n"
    "    git -c advice.detachedHead=false submodule update --init --progress framework\n"
    "  fi\n"
    "}\n"
    "update_code\n";

// git must work on the code folder's own repository, never on one that merely holds it.
QString folderCheck()
{
    return "if ! top=$(git rev-parse --show-toplevel 2>/dev/null); then\n"
           "  if [ -e .git ]; then echo " + Shell::quoted(StepScripts::unreadableHistorySentence()) +
           "; else echo " + Shell::quoted(StepScripts::noHistorySentence()) + "; fi\n"
           "  exit 1\n"
           "fi\n"
           "if [ \"$(cd \"$top\" && pwd -P)\" != \"$(pwd -P)\" ]; then\n"
           "  echo " + Shell::quoted(StepScripts::anotherProjectSentence()) + "; exit 1\n"
           "fi\n";
}

const QString submoduleLine =
    QStringLiteral("git -c advice.detachedHead=false submodule update --init --progress framework\n");

// One whole note for each part of the download and each repository, so that a language can order
// its words as it needs.
struct ProgressRow {
    const char* prefix;
    const char* port;
    const char* engine;
};

const ProgressRow progressRows[] = {
    {"Receiving objects:", QT_TRANSLATE_NOOP("Installer", "Downloading the port: %1%"),
     QT_TRANSLATE_NOOP("Installer", "Downloading the game engine: %1%")},
    {"Resolving deltas:", QT_TRANSLATE_NOOP("Installer", "Unpacking the port: %1%"),
     QT_TRANSLATE_NOOP("Installer", "Unpacking the game engine: %1%")},
};

QString trimmedOfSpacesAndTabs(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && (text[from] == ' ' || text[from] == '\t'))
        ++from;
    while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t'))
        --to;
    return text.mid(from, to - from);
}

}  // namespace

namespace StepScripts {

// In English: the script prints them, the log keeps them, and a refusal becomes the failure, which
// the window shows translated.
QString anotherProjectSentence()
{
    return englishText(QT_TRANSLATE_NOOP("Installer", "This folder is inside another git project, so the "
                                                      "installer won't change it. Choose an empty folder, or a "
                                                      "new one."));
}

QString noHistorySentence()
{
    return englishText(QT_TRANSLATE_NOOP("Installer", "This folder has the port's files but not their git "
                                                      "history, so the installer can't update them. Choose an "
                                                      "empty folder, or a new one."));
}

QString unreadableHistorySentence()
{
    return englishText(QT_TRANSLATE_NOOP("Installer", "This folder's git history can't be read, so the "
                                                      "installer can't update it. Choose an empty folder, or a "
                                                      "new one."));
}

QString downloadFolder(const QString& codeDir)
{
    return codeDir + QStringLiteral(" (unfinished download)");
}

QString download(const DownloadPlan& given)
{
    // A saved folder may end in a slash; its download folder must still be beside it, not inside.
    DownloadPlan plan = given;
    plan.codeDir = QDir::cleanPath(plan.codeDir);
    if (!plan.moveInto.isEmpty())
        plan.moveInto = QDir::cleanPath(plan.moveInto);
    QString script = "set -e\n";
    script += QStringLiteral("export GIT_HTTP_LOW_SPEED_LIMIT=%1 GIT_HTTP_LOW_SPEED_TIME=%2\n")
                  .arg(plan.lowSpeedLimit)
                  .arg(plan.lowSpeedTime);
    if (!plan.isCheckout) {
        // Cloned whole beside the code folder and moved in when complete, so that a download cut
        // short never leaves a half checkout that the folder check would refuse for ever.
        const QString target = plan.moveInto.isEmpty() ? plan.codeDir : plan.moveInto;
        const QString download = Shell::quoted(downloadFolder(target));
        const QString folder = Shell::quoted(target);
        script += "rm -rf -- " + download + '\n';
        script += "git clone --progress -- " + Shell::quoted(plan.portURL) + ' ' + download + '\n';
        script += "cd " + download + '\n';
        script += submoduleLine;
        script += "cd /\n";
        script += "if [ -d " + folder + " ]; then rm -f -- " +
                  Shell::quoted(target + QStringLiteral("/.DS_Store")) + "; rmdir -- " + folder +
                  "; fi\n";
        script += "mv -- " + download + ' ' + folder + '\n';
        script += "cd " + Shell::quoted(plan.codeDir) + '\n';
    } else {
        script += "cd " + Shell::quoted(plan.codeDir) + '\n';
        const bool update = !plan.embedded;
        if (update || !plan.hasFramework)
            script += folderCheck();
        if (update) {
            script += QLatin1String(repairBlock);
            script += QLatin1String(updateBlock);
        }
        if (!plan.hasFramework)
            script += submoduleLine;
    }
    script += "echo 'The code is in place.'\n";
    return script;
}

}  // namespace StepScripts

namespace StepParsers {

void DownloadProgress::operator()(const QString& line, Step& step)
{
    static const QString cloning = QStringLiteral("Cloning into '");
    const qsizetype at = line.indexOf(cloning);
    if (at >= 0) {
        const QString rest = line.mid(at + cloning.size());
        const QString folder = rest.left(rest.indexOf('\''));  // to the end when there is no quote
        const QStringList pieces = folder.split('/', Qt::SkipEmptyParts);
        m_engine = !pieces.isEmpty() && pieces.last() == "framework";
    }
    for (const ProgressRow& row : progressRows) {
        const QLatin1String prefix(row.prefix);
        if (!line.startsWith(prefix))
            continue;
        const QStringList pieces = line.mid(prefix.size()).split('%', Qt::SkipEmptyParts);
        if (pieces.isEmpty())
            continue;
        bool ok = false;
        const double number = trimmedOfSpacesAndTabs(pieces.first()).toDouble(&ok);
        const double whole = std::trunc(number);
        // Only whole numbers that fit: outside that range the conversion is undefined.
        if (!ok || !(whole >= -0x1p63 && whole < 0x1p63))
            continue;
        step.note = QCoreApplication::translate("Installer", m_engine ? row.engine : row.port)
                        .arg(static_cast<qint64>(whole));
    }
}

}  // namespace StepParsers

namespace StepWork {

void download(Installer& installer, int index, Installer::Completion done)
{
    const QString codeDir = installer.codeDir();
    const bool checkout = isCheckout(codeDir);
    // Asked of a checkout too: a colon or a disk that is gone stops any build.
    if (const std::optional<QString> problem = installer.codeDirProblem()) {
        installer.setFailure(problem);
        done(false);
        return;
    }
    if (!checkout) {
        // A failure here shows in the clone's own message.
        QDir().mkpath(FileLocation::removingLastComponent(codeDir));
    }
    StepScripts::DownloadPlan plan;
    plan.portURL = installer.settings().portURL;
    plan.codeDir = codeDir;
    plan.isCheckout = checkout;
    // A link to an empty folder stays a link: the clone goes where it points.
    if (!checkout && QFileInfo(codeDir).isSymLink() && QFileInfo(codeDir).isDir())
        plan.moveInto = QFileInfo(codeDir).canonicalFilePath();
    plan.embedded = installer.embeddedCheckout().has_value();
    plan.hasFramework = FileLocation::exists(FileLocation::appending(codeDir, {"framework", ".git"}));
    plan.lowSpeedLimit = installer.settings().gitLowSpeedLimit;
    plan.lowSpeedTime = installer.settings().gitLowSpeedTime;

    // The script's own refusal of the folder is the step's failure, word for word.
    auto refusal = std::make_shared<std::optional<QString>>();
    const QStringList refusals{StepScripts::anotherProjectSentence(), StepScripts::noHistorySentence(),
                               StepScripts::unreadableHistorySentence()};
    Installer::ParseCallback parse = [progress = StepParsers::DownloadProgress(), refusal,
                                      refusals](const QString& line, Step& step) mutable {
        if (refusals.contains(line))
            *refusal = line;
        progress(line, step);
    };
    installer.sh(StepScripts::download(plan), QStringLiteral("/"), index, std::move(parse),
                 [&installer, index, done, refusal](bool ok) {
                     // A half-finished percentage never stays on the step.
                     installer.updateStep(index, [](Step& step) { step.note.clear(); });
                     if (!ok && *refusal)
                         installer.setFailure(*refusal);
                     done(ok);
                 });
}

}  // namespace StepWork
