#pragma once

#include "Installer/Step.h"

#include <QTimer>
#include <QWidget>

class ElidedLabel;
class IconView;
class QLabel;
class Spinner;
class TimeLabel;

// One line of the step list: the state, the title, the note and, while running, the time so far.
class StepRow : public QWidget {
    Q_OBJECT

public:
    explicit StepRow(const Step& step, QWidget* parent = nullptr);

    const Step& step() const { return m_step; }
    void setStep(const Step& step);
    // While the install stops, the time so far stands still.
    void setClockStopped(bool stopped);

    // The elapsed time: m:ss below an hour, h:mm:ss from an hour on.
    static QString duration(double seconds);

private:
    void refresh();
    void tick();

    Step m_step;
    bool m_clockStopped = false;
    IconView* m_icon;
    Spinner* m_spinner;
    QLabel* m_title;
    ElidedLabel* m_note;
    TimeLabel* m_time;
    QTimer m_clock;
};
