/*
 * Carries out an update check or a removal by giving the model a request and then following its
 * change signals, so both return to the caller while the work may still be under way. Both first
 * pass the same guard, which reports a missing game. A removal goes from plan to list, then to a
 * typed answer unless that is waived, then to the move. Each path ends by printing its outcome and
 * emitting `finished` with 0 or 1.
 */
#include "App/Terminal/TerminalUpkeep.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Terminal)
};

}  // namespace

using Removing = InstalledGame::Removing;
using Update = InstalledGame::Update;

// The installer and the output are held by reference, so both must outlive this object.
TerminalUpkeep::TerminalUpkeep(Installer& installer, TerminalOutput& output, ReadLine readLine, QObject* parent)
    : QObject(parent), m_installer(installer), m_output(output), m_readLine(std::move(readLine))
{
}

bool TerminalUpkeep::installed()
{
    if (m_installer.installedGame().installed())
        return true;
    m_output.complain(Texts::tr("Galvorin Everline isn't installed here yet: install it with --install."));
    // Queued, as every end: the caller may not be listening yet.
    QMetaObject::invokeMethod(this, [this] { emit finished(failed); }, Qt::QueuedConnection);
    return false;
}

void TerminalUpkeep::checkForUpdates()
{
    if (!installed())
        return;
    const InstalledGame& game = m_installer.installedGame();
    // Connected before the check starts, so an answer given during that call is heard too.
    connect(&game, &InstalledGame::updateChanged, this, [this, &game] {
        if (game.update() == Update::checking)
            return;
        if (game.update() == Update::couldNotCheck) {
            m_output.complain(InstalledGame::sentence(game.update()));
            emit finished(failed);
            return;
        }
        // Any other answer counts as success: the status tells whether the check worked, not what
        // it found.
        m_output.say(InstalledGame::sentence(game.update()));
        emit finished(done);
    });
    m_installer.checkForUpdates();
}

void TerminalUpkeep::remove(bool withoutAsking)
{
    if (!installed())
        return;
    const InstalledGame& game = m_installer.installedGame();
    // One handler follows the whole removal: the plan leads to the question, and the states in
    // between are passed over.
    connect(&game, &InstalledGame::removalChanged, this, [this, &game, withoutAsking] {
        switch (game.removing()) {
        case Removing::planned: planned(withoutAsking); break;
        case Removing::done:
        case Removing::failed: removalEnded(); break;
        case Removing::no:
        case Removing::planning:
        case Removing::moving: break;
        }
    });
    m_installer.planRemoval();
}

void TerminalUpkeep::planned(bool withoutAsking)
{
    const QList<Removal::Item>& plan = m_installer.installedGame().removalPlan();
    //: Printed before the list of the items a removal moves to the Trash, one a line.
    m_output.say(Texts::tr("These go to the Trash:"));
    for (const Removal::Item& item : plan) {
        if (item.kept == Removal::Kept::no)
            m_output.say(QStringLiteral("  ") + InstalledGame::itemLine(item));
    }
    // A second pass puts what stays after the whole list of what goes, outside its indent.
    for (const Removal::Item& item : plan) {
        if (item.kept != Removal::Kept::no)
            m_output.say(InstalledGame::itemLine(item));
    }
    // With nothing to move there is no question, and the status is 1, as for a refusal.
    if (!m_installer.installedGame().removalMovesAnything()) {
        m_output.say(Texts::tr("Nothing was moved."));
        emit finished(failed);
        return;
    }
    if (!withoutAsking) {
        //: The question after the list of what goes to the Trash; the answer is typed: y or n.
        m_output.ask(Texts::tr("Move them to the Trash? [y/N] "));
        QString answer;
        // Waits on this thread until the reader returns.
        const bool read = m_readLine(answer);
        answer = answer.trimmed().toLower();
        //: The typed answers that mean yes to "Move them to the Trash? [y/N]", besides "y" and "yes", separated by spaces.
        const QStringList yes = QStringList{"y", "yes"} + Texts::tr("y yes").split(' ', Qt::SkipEmptyParts);
        // The end of the input means no, and so does Enter alone, since the list holds no empty
        // string; " Yes " is trimmed and lowered to "yes" and accepted.
        if (!read || !yes.contains(answer)) {
            m_installer.cancelRemoval();
            m_output.say(Texts::tr("Nothing was moved."));
            emit finished(failed);
            return;
        }
    }
    // The outcome comes back through removalChanged, which calls removalEnded().
    m_installer.removeGame();
}

void TerminalUpkeep::removalEnded()
{
    const InstalledGame& game = m_installer.installedGame();
    if (game.removing() == Removing::failed) {
        m_output.complain(game.failureSentence());
        emit finished(failed);
        return;
    }
    m_output.say(InstalledGame::removedSentence());
    emit finished(done);
}
