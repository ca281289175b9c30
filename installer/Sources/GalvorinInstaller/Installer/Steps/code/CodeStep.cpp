#include "Installer/Steps/code/CodeStep.h"

#include "Checks/CodeFolder.h"
#include "Checks/FileLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <memory>

namespace {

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

QString yesOrNo(bool on)
{
    return on ? QStringLiteral("yes") : QStringLiteral("no");
}

}  // namespace

QString CodeStep::title(const StepContext& context) const
{
    if (isPortCheckout(context.codeDir(), context.settings().portURL))
        //: The download step's title, in the progress list, when the folder already holds part of the port.
        return englishText(QT_TRANSLATE_NOOP("Installer", "Download the rest of the port"));
    return englishText(facts.title);
}

QString CodeStep::generalFailure(const Step& step) const
{
    if (step.title == u"Download the rest of the port")
        return englishText(QT_TRANSLATE_NOOP("Installer", "Something went wrong while doing \"download the rest of the port\". Click Try Again. "
                                       "If it fails again, click Copy Details and send them to "
                                       "whoever is helping you, or post them in an issue on the "
                                       "project's GitHub page."));
    return InstallStep::generalFailure(step);
}

QString CodeStep::anotherProjectSentence()
{
    return englishText(QT_TRANSLATE_NOOP("Installer", "This folder is inside another git project, so the "
                                                      "installer won't change it. Choose an empty folder, or a "
                                                      "new one."));
}

QString CodeStep::noHistorySentence()
{
    return englishText(QT_TRANSLATE_NOOP("Installer", "This folder has the port's files but not their git "
                                                      "history, so the installer can't update them. Choose an "
                                                      "empty folder, or a new one."));
}

QString CodeStep::unreadableHistorySentence()
{
    return englishText(QT_TRANSLATE_NOOP("Installer", "This folder's git history can't be read, so the "
                                                      "installer can't update it. Choose an empty folder, or a "
                                                      "new one."));
}

QString CodeStep::downloadFolder(const QString& codeDir)
{
    return codeDir + QStringLiteral(" (unfinished download)");
}

StepScript CodeStep::script(const Plan& plan)
{
    // A saved folder may end in a slash; its download folder must still be beside it, not inside.
    const QString codeDir = QDir::cleanPath(plan.codeDir);
    const QString cloneInto = plan.moveInto.isEmpty() ? codeDir : QDir::cleanPath(plan.moveInto);
    StepScript script;
    script.file = QStringLiteral("code/code.sh");
    script.environment = {
        {"CODE_DIR", codeDir},
        {"CHECKOUT", yesOrNo(plan.isCheckout)},
        {"UPDATE", yesOrNo(plan.isCheckout && !plan.embedded)},
        {"FRAMEWORK", yesOrNo(plan.hasFramework)},
        {"PORT_URL", plan.portURL},
        {"CLONE_INTO", cloneInto},
        {"DOWNLOAD_DIR", downloadFolder(cloneInto)},
        {"GIT_HTTP_LOW_SPEED_LIMIT", QString::number(plan.lowSpeedLimit)},
        {"GIT_HTTP_LOW_SPEED_TIME", QString::number(plan.lowSpeedTime)},
        // Set and empty, git asks no password program, not even one the user's settings name
        // (core.askPass); with terminal prompts off, a password asked for is a failure at once.
        {"GIT_ASKPASS", QString()},
        {"NOT_A_HISTORY", noHistorySentence()},
        {"UNREADABLE_HISTORY", unreadableHistorySentence()},
        {"ANOTHER_PROJECT", anotherProjectSentence()},
    };
    return script;
}

void CodeStep::perform(const StepContext& context, StepContext::Completion done) const
{
    const QString codeDir = context.codeDir();
    const bool checkout = isPortCheckout(codeDir, context.settings().portURL);
    // Asked of a checkout too: a colon or a disk that is gone stops any build.
    if (const std::optional<QString> problem = context.codeDirProblem()) {
        context.setFailure(problem);
        done(false);
        return;
    }
    if (!checkout) {
        // A failure here shows in the clone's own message.
        QDir().mkpath(FileLocation::removingLastComponent(codeDir));
    }
    Plan plan;
    plan.portURL = context.settings().portURL;
    plan.codeDir = codeDir;
    plan.isCheckout = checkout;
    // A link to an empty folder stays a link: the clone goes where it points.
    if (!checkout && QFileInfo(codeDir).isSymLink() && QFileInfo(codeDir).isDir())
        plan.moveInto = QFileInfo(codeDir).canonicalFilePath();
    plan.embedded = context.embeddedCheckout().has_value();
    plan.hasFramework = FileLocation::exists(FileLocation::appending(codeDir, {"framework", ".git"}));
    plan.lowSpeedLimit = context.settings().gitLowSpeedLimit;
    plan.lowSpeedTime = context.settings().gitLowSpeedTime;

    // The script's own refusal of the folder is the step's failure, word for word.
    auto refusal = std::make_shared<std::optional<QString>>();
    const QStringList refusals{anotherProjectSentence(), noHistorySentence(), unreadableHistorySentence()};
    StepContext::ParseCallback parse = [progress = StepParsers::DownloadProgress(), refusal,
                                      refusals](const QString& line, Step& step) mutable {
        if (refusals.contains(line))
            *refusal = line;
        progress(line, step);
    };
    context.sh(script(plan), QStringLiteral("/"), std::move(parse),
                 [context, done, refusal](bool ok) {
                     // A half-finished percentage never stays on the step.
                     context.updateStep([](Step& step) { step.note.clear(); });
                     if (!ok && *refusal)
                         context.setFailure(*refusal);
                     done(ok);
                 });
}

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
