#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM (a logout, a `kill`) heard on the GUI thread: the handler only writes a byte to a pipe,
// whose reading end wakes the event loop. One at a time in a process.
class TerminationSignal : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;

signals:
    void received();

private:
    QSocketNotifier* m_notifier = nullptr;
};
