#pragma once

#include "Installer/Installer.h"

#include <QList>
#include <QWidget>

class Button;
class QPropertyAnimation;
class Coalescer;
class LogView;
class PageTitle;
class ProgressBar;
class QLabel;
class QVBoxLayout;
class StepRow;

// The running install: the overall progress or the failure, the steps, and on request the log.
class InstallPage : public QWidget {
    Q_OBJECT

public:
    explicit InstallPage(Installer& installer, QWidget* parent = nullptr);

    bool showDetails() const { return m_showDetails; }
    // The switch opens the log with a short growth; set from code, it opens at once.
    void setShowDetails(bool show, bool animated = false);
    LogView* logView() const { return m_log; }
    QList<StepRow*> stepRows() const { return m_rows; }

    static QString progressText(double overallProgress);

private:
    void refresh();
    void refreshSteps();

    Installer& m_installer;
    Coalescer* m_refresh;
    bool m_showDetails = false;
    bool m_built = false;
    std::optional<QString> m_toldFailure;
    PageTitle* m_title;
    QWidget* m_failureBox;
    QLabel* m_failureText;
    QWidget* m_progressBlock;
    ProgressBar* m_progressBar;
    QLabel* m_progressText;
    QLabel* m_logFileProblem;
    bool m_toldLogFileProblem = false;
    QWidget* m_stepList;
    QVBoxLayout* m_stepLayout;
    QList<StepRow*> m_rows;
    Button* m_detailsToggle;
    QWidget* m_logPanel;
    LogView* m_log;
    QWidget* m_spacer;
    QPropertyAnimation* m_growth;
};
