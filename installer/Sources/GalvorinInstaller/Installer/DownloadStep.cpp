#include "Checks/CodeFolder.h"
#include "Checks/FileLocation.h"
#include "Installer/StepParsers.h"
#include "Installer/StepScripts.h"
#include "Installer/StepWork.h"
#include "Shell/Shell.h"

#include <QDir>
#include <cmath>

namespace {

// Puts back tracked files that were deleted, in the port and in the framework.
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
    "    git -c advice.detachedHead=false submodule update --init --force framework\n"
    "  fi\n"
    "fi\n";

// Fast-forwards from origin main only when nothing of the user's own could be lost; says why not
// otherwise, and never fails for it.
const char* const updateBlock =
    "update_code() {\n"
    "  local branch old new\n"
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
    "  git merge --ff-only --quiet FETCH_HEAD\n"
    "  echo \"Updated the code from $old to $new.\"\n"
    "  if [ -e framework/.git ]; then\n"
    "    git -c advice.detachedHead=false submodule update --init --progress framework\n"
    "  fi\n"
    "}\n"
    "update_code\n";

struct ProgressRow {
    const char* prefix;
    const char* label;
};

const ProgressRow progressRows[] = {
    {"Receiving objects:", QT_TRANSLATE_NOOP("Installer", "Downloading")},
    {"Resolving deltas:", QT_TRANSLATE_NOOP("Installer", "Unpacking")},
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

QString download(const DownloadPlan& plan)
{
    QString script = "set -e\n";
    if (!plan.isCheckout)
        script += "git clone --progress " + Shell::quoted(plan.portURL) + ' ' +
                  Shell::quoted(plan.codeDir) + '\n';
    script += "cd " + Shell::quoted(plan.codeDir) + '\n';
    if (plan.isCheckout && !plan.embedded) {
        script += QLatin1String(repairBlock);
        script += QLatin1String(updateBlock);
    }
    if (!plan.hasFramework)
        script += "git -c advice.detachedHead=false submodule update --init --progress framework\n";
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
        m_subject = !pieces.isEmpty() && pieces.last() == "framework"
                        ? Installer::tr("the game engine")
                        : Installer::tr("the port");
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
        step.note = QStringLiteral("%1 %2: %3%")
                        .arg(Installer::tr(row.label), m_subject)
                        .arg(static_cast<qint64>(whole));
    }
}

}  // namespace StepParsers

namespace StepWork {

void download(Installer& installer, int index, Installer::Completion done)
{
    const QString codeDir = installer.codeDir();
    const bool checkout = isCheckout(codeDir);
    if (!checkout) {
        if (const std::optional<QString> problem = installer.codeDirProblem()) {
            installer.setFailure(problem);
            done(false);
            return;
        }
        // A failure here shows in the clone's own message.
        QDir().mkpath(FileLocation::removingLastComponent(codeDir));
    }
    StepScripts::DownloadPlan plan;
    plan.portURL = installer.settings().portURL;
    plan.codeDir = codeDir;
    plan.isCheckout = checkout;
    plan.embedded = installer.embeddedCheckout().has_value();
    plan.hasFramework = FileLocation::exists(FileLocation::appending(codeDir, {"framework", ".git"}));

    installer.sh(StepScripts::download(plan), QStringLiteral("/"), index,
                 StepParsers::DownloadProgress(), [&installer, index, done](bool ok) {
                     // A half-finished percentage never stays on the step.
                     installer.updateStep(index, [](Step& step) { step.note.clear(); });
                     done(ok);
                 });
}

}  // namespace StepWork
