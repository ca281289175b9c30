#include "Installer/Steps/convert/ConvertStep.h"

#include "Checks/FileLocation.h"
#include "Checks/Product.h"
#include "Installer/Steps/config/ConfigStep.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <memory>

namespace {

const QString gameChangedLine = QStringLiteral("conversion failed: the game changed while it was being converted");

}  // namespace

StepScript ConvertStep::script(const QString& stampPath, const QString& gameDigest)
{
    return {QStringLiteral("convert/convert.sh"), QStringList{stampPath} + Product::recompilerArguments,
            {{"GAME_DIGEST", gameDigest}}};
}

QString ConvertStep::gameChangedSentence()
{
    return englishText(QT_TRANSLATE_NOOP("Installer", "The game changed while it was being converted; Steam "
                                                      "may be updating it. Let Steam finish, then click Try "
                                                      "Again."));
}

bool ConvertStep::hasConversion(const QString& codeDir)
{
    return FileLocation::exists(FileLocation::appending(codeDir, {"gen2", "tables.c"}));
}

QString ConvertStep::stampPath(const QString& codeDir)
{
    // Named as earlier installers named it, so that their conversions are still recognised.
    return FileLocation::appending(codeDir, {"build", "installer-translated.stamp"});
}

QString ConvertStep::stampContents(const std::optional<QString>& gameApp, const QString& gameDigest)
{
    const QString executable = gameApp ? ConfigStep::gameExecutable(*gameApp) : QString();
    return executable + ' ' + gameDigest;
}

bool ConvertStep::isCurrent(const QString& codeDir, const QString& contents)
{
    const QString root = codeDir;
    const QString stampPath = ConvertStep::stampPath(codeDir);
    if (!FileLocation::exists(root + "/gen2/tables.c"))
        return false;
    const std::optional<QDateTime> stamped = FileLocation::mtime(stampPath);
    if (!stamped)
        return false;
    QFile stamp(stampPath);
    if (!stamp.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(stamp.readAll());
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    while (text.startsWith('\n') || text.startsWith('\r'))
        text.remove(0, 1);
    if (text != contents)
        return false;

    QStringList inputs{root + "/game/starts.txt", root + "/game/hle.txt", root + "/Makefile"};
    const QString tools = root + "/framework/mac32/tools";
    QDirIterator listing(tools, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (listing.hasNext()) {
        const QString path = listing.next();
        if (path.endsWith(QLatin1String(".py")))
            inputs.append(path);
    }
    for (const QString& input : inputs) {
        const std::optional<QDateTime> changed = FileLocation::mtime(input);
        if (changed && *changed > *stamped)
            return false;
    }
    return true;
}

void ConvertStep::perform(const StepContext& context, StepContext::Completion done) const
{
    const QString contents = stampContents(context.gameApp(), context.settings().gameDigest);
    if (!context.convertAgain() && isCurrent(context.codeDir(), contents)) {
        context.updateStep([](Step& step) {
            step.state = Step::State::skipped;
            step.note = QCoreApplication::translate("Installer", "Already converted from this copy of the game");
        });
        context.append(QStringLiteral("The conversion is up to date: skipped."));
        done(true);
        return;
    }
    context.updateStep([](Step& step) { step.note = QCoreApplication::translate("Installer", "About a minute"); });
    const QString buildFolder = FileLocation::appending(context.codeDir(), "build");
    const QString stampPath = ConvertStep::stampPath(context.codeDir());
    auto changed = std::make_shared<bool>(false);
    StepContext::ParseCallback parse = [changed](const QString& line, Step&) {
        if (line == gameChangedLine)
            *changed = true;
    };
    context.sh(script(stampPath, context.settings().gameDigest), std::nullopt, std::move(parse),
                 [context, done, buildFolder, stampPath, contents, changed](bool ok) {
                     context.updateStep([](Step& step) { step.note.clear(); });
                     if (!ok && *changed)
                         context.setFailure(gameChangedSentence());
                     if (ok) {
                         // Without a stamp the next install simply converts again.
                         QDir().mkpath(buildFolder);
                         QSaveFile stamp(stampPath);
                         if (stamp.open(QIODevice::WriteOnly)) {
                             stamp.write((contents + '\n').toUtf8());
                             stamp.commit();
                         }
                     }
                     done(ok);
                 });
}
