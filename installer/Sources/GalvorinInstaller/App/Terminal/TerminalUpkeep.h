#pragma once

#include "App/Terminal/TerminalOutput.h"
#include "Installer/Installer.h"

#include <QObject>
#include <functional>

// A returning user's commands from the Terminal: Check for Updates, which says the answer in one
// line, and Remove, which lists what goes to the Trash and what stays, asks (unless told not to)
// and moves them. The same model commands as the Welcome page's.
class TerminalUpkeep : public QObject {
    Q_OBJECT

public:
    // The program's exit status.
    enum Status { done = 0, failed = 1 };
    // Reads the user's answer to the question; false at the end of the input.
    using ReadLine = std::function<bool(QString& line)>;

    TerminalUpkeep(Installer& installer, TerminalOutput& output, ReadLine readLine, QObject* parent = nullptr);

    void checkForUpdates();
    void remove(bool withoutAsking);

signals:
    void finished(int status);

private:
    bool installed();
    void planned(bool withoutAsking);
    void removalEnded();

    Installer& m_installer;
    TerminalOutput& m_output;
    ReadLine m_readLine;
};
