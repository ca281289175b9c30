#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

// A signal that asks the program to end (SIGTERM: a logout, a `kill`; SIGINT: Control-C in the
// Terminal) heard on the GUI thread: the handler only writes a byte to a pipe, whose reading end
// wakes the event loop. One at a time in a process for each signal.
class TerminationSignal : public QObject {
    Q_OBJECT

public:
    // In English, as the log file is: why a run that SIGTERM ends stops.
    static inline const QString sigtermReason =
        QStringLiteral("The system asked the installer to quit (SIGTERM): stopping the install.");

    explicit TerminationSignal(int signal = SIGTERM, QObject* parent = nullptr);
    ~TerminationSignal() override;

signals:
    void received();

private:
    int m_signal;
    QSocketNotifier* m_notifier = nullptr;
};
