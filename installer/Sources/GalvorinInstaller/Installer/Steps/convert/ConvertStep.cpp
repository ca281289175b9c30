#include "Installer/Steps/convert/ConvertStep.h"

#include "Checks/FileLocation.h"
#include "Checks/Product.h"
#include "Installer/Steps/config/ConfigStep.h"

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

bool Installer::hasConversion() const
{
    return FileLocation::exists(FileLocation::appending(m_codeDir, {"gen2", "tables.c"}));
}

QString Installer::stampPath() const
{
    // Named as earlier installers named it, so that their conversions are still recognised.
    return FileLocation::appending(m_codeDir, {"build", "installer-translated.stamp"});
}

QString Installer::stampContents() const
{
    const QString executable = m_gameApp ? ConfigStep::gameExecutable(*m_gameApp) : QString();
    return executable + ' ' + m_settings.gameDigest;
}

bool Installer::conversionIsCurrent() const
{
    const QString root = m_codeDir;
    if (!FileLocation::exists(root + "/gen2/tables.c"))
        return false;
    const std::optional<QDateTime> stamped = FileLocation::mtime(stampPath());
    if (!stamped)
        return false;
    QFile stamp(stampPath());
    if (!stamp.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(stamp.readAll());
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    while (text.startsWith('\n') || text.startsWith('\r'))
        text.remove(0, 1);
    if (text != stampContents())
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

void ConvertStep::perform(Installer& installer, int index, Installer::Completion done) const
{
    if (!installer.convertAgain() && installer.conversionIsCurrent()) {
        installer.updateStep(index, [](Step& step) {
            step.state = Step::State::skipped;
            step.note = Installer::tr("Already converted from this copy of the game");
        });
        installer.append(QStringLiteral("The conversion is up to date: skipped."));
        done(true);
        return;
    }
    installer.updateStep(index, [](Step& step) { step.note = Installer::tr("About a minute"); });
    const QString buildFolder = FileLocation::appending(installer.codeDir(), "build");
    const QString stampPath = installer.stampPath();
    const QString contents = installer.stampContents();
    auto changed = std::make_shared<bool>(false);
    Installer::ParseCallback parse = [changed](const QString& line, Step&) {
        if (line == gameChangedLine)
            *changed = true;
    };
    installer.sh(script(stampPath, installer.settings().gameDigest), std::nullopt, index, std::move(parse),
                 [&installer, index, done, buildFolder, stampPath, contents, changed](bool ok) {
                     installer.updateStep(index, [](Step& step) { step.note.clear(); });
                     if (!ok && *changed)
                         installer.setFailure(gameChangedSentence());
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
