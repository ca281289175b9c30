#pragma once

#include "App/Terminal/TerminalCommand.h"
#include "App/Terminal/TerminalOutput.h"
#include "Installer/Installer.h"
#include "Installer/Step.h"

#include <QList>
#include <QObject>

class TerminationSignal;

// The Terminal's face of the model: it checks the Mac, takes the game and the options the command
// names, runs the install and says each step's start and end, with a progress line; Control-C is
// Stop. It gives the model only the commands the window gives, so the log, the lock and the saved
// choices are the window's.
class TerminalRun : public QObject {
    Q_OBJECT

public:
    // The program's exit status.
    enum Status {
        done = 0,
        failed = 1,
        badUsage = 2,
        requirementsNotMet = 3,
        stopped = 130,     // by Control-C, as a shell counts SIGINT
        terminated = 143,  // by SIGTERM
    };

    TerminalRun(Installer& installer, const TerminalCommand& command, TerminalOutput& output,
                QObject* parent = nullptr);
    ~TerminalRun() override;

    // Begins; `finished` comes once, when the program is to end.
    void start();

signals:
    void finished(int status);

private:
    enum class Phase { checking, installing, over };

    void checked();
    void sayRequirements();
    bool gameIsTaken();
    void install();
    void stepsChanged();
    void showProgress();
    void runEnded();
    void onInterrupt();
    void onTermination();
    void finish(Status status);

    Installer& m_installer;
    TerminalCommand m_command;
    TerminalOutput& m_output;
    Phase m_phase = Phase::checking;
    QList<Step::State> m_shownStates;
    int m_shownPercent = -1;
    bool m_progressPending = false;
    bool m_terminating = false;  // SIGTERM came while the install ran
    TerminationSignal* m_interrupt = nullptr;
    TerminationSignal* m_termination = nullptr;
};
