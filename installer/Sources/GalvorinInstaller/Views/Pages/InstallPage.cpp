#include "Views/Pages/InstallPage.h"

#include "Icon/IconView.h"
#include "Views/Controls/Accessible.h"
#include "Views/Controls/Button.h"
#include "Views/Controls/Coalescer.h"
#include "Installer/ModelText.h"
#include "Views/Pages/LogView.h"
#include "Views/Controls/PageTitle.h"
#include "Views/Controls/ProgressBar.h"
#include "Views/Controls/RoundedBox.h"
#include "Views/Pages/StepRow.h"
#include "Views/Controls/Style.h"

#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QVBoxLayout>

using Style::TextStyle;

QString InstallPage::progressText(double overallProgress)
{
    return tr("%1% done").arg(QString::asprintf("%.0f", overallProgress * 100));
}

InstallPage::InstallPage(Installer& installer, QWidget* parent)
    : QWidget(parent),
      m_installer(installer),
      // Notes and progress change with the lines; redrawn some 25 times a second at most.
      m_refresh(new Coalescer([this] { refresh(); }, this, 40)),
      m_title(new PageTitle({})),
      m_failureBox(new RoundedBox(8, Style::failureFill)),
      m_failureText(Style::label({}, TextStyle::body)),
      m_progressBlock(new QWidget),
      m_progressBar(new ProgressBar),
      m_progressText(Style::label({}, TextStyle::callout, Tint::secondary)),
      m_logFileProblem(Style::label(InstallPage::tr("The installer couldn't write its log file; the install goes on "
                                                    "without it."),
                                    TextStyle::callout, Tint::secondary)),
      m_stepList(new QWidget),
      m_stepLayout(new QVBoxLayout(m_stepList)),
      m_detailsToggle(new Button(InstallPage::tr("Show details"), Button::Look::borderless, Button::Size::regular)),
      m_logPanel(new RoundedBox(6, Style::textBackground)),
      m_log(new LogView(installer)),
      m_spacer(new QWidget)
{
    setObjectName("installPage");

    m_failureBox->setObjectName("failureBox");
    m_failureText->setObjectName("failureText");
    auto* failure = new QHBoxLayout(m_failureBox);
    failure->setContentsMargins(12, 12, 12, 12);
    failure->setSpacing(8);
    auto* warning = new IconView(Icon("exclamationmark.triangle.fill", Tint::orange), Style::pointSize(TextStyle::body));
    //: The name of the warning sign beside the sentence that says why a step failed.
    warning->setMeaning(InstallPage::tr("Warning"));
    // The sentence beside it says it, and is the first a reader meets on the page after the title.
    Accessible::hide(warning);
    failure->addWidget(warning, 0, Qt::AlignTop);
    failure->addWidget(m_failureText, 1);
    // The sentence is a text of its own: the Mac's bridge leaves an alert out. Its coming is announced.

    m_progressBlock->setObjectName("progressBlock");
    m_progressBar->setObjectName("overallProgress");
    m_progressText->setObjectName("progressText");
    auto* progress = new QVBoxLayout(m_progressBlock);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->setSpacing(6);
    progress->addWidget(m_progressBar);
    progress->addWidget(m_progressText);

    m_logFileProblem->setObjectName("logFileProblem");
    m_logFileProblem->setWordWrap(true);

    // The rows live in a widget of their own made here, so that a reader meets them where they
    // stand on the page: after the progress, before the details switch.
    m_stepList->setObjectName("stepList");
    m_stepLayout->setContentsMargins(0, 0, 0, 0);
    m_stepLayout->setSpacing(8);

    m_detailsToggle->setObjectName("detailsToggle");
    m_detailsToggle->setFont(Style::font(TextStyle::callout));
    m_detailsToggle->setSymbol("chevron.right");
    Accessible::setExpanded(m_detailsToggle, false);
    connect(m_detailsToggle, &QPushButton::clicked, this, [this] { setShowDetails(!m_showDetails, true); });

    m_logPanel->setObjectName("logPanel");
    // The panel is the log's scroll area: at least 80 pt high, its text inset by 8 pt.
    auto* panel = new QVBoxLayout(m_logPanel);
    panel->setContentsMargins(8, 8, 2, 8);
    panel->addWidget(m_log);
    m_logPanel->setMinimumHeight(80);
    m_log->setMinimumHeight(80 - 16);
    m_logPanel->setVisible(false);
    m_spacer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_growth = new QPropertyAnimation(m_logPanel, "maximumHeight", this);
    m_growth->setDuration(200);
    m_growth->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_growth, &QPropertyAnimation::finished, this, [this] {
        m_logPanel->setMinimumHeight(80);
        m_logPanel->setMaximumHeight(QWIDGETSIZE_MAX);
    });

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);
    stack->addWidget(m_title);
    stack->addWidget(m_failureBox);
    stack->addWidget(m_progressBlock);
    stack->addWidget(m_logFileProblem);
    stack->addWidget(m_stepList);
    stack->addWidget(m_detailsToggle, 0, Qt::AlignLeft);
    stack->addWidget(m_logPanel, 1);
    stack->addWidget(m_spacer, 1);

    // One refresh per turn however many lines and step notes arrive in it; the log view keeps
    // itself in step.
    for (auto signal : {&InstallRun::stepsChanged, &InstallRun::failureChanged, &InstallRun::runningChanged,
                        &InstallRun::stoppingChanged})
        connect(&installer.installRun(), signal, m_refresh, &Coalescer::request);
    connect(&installer.log(), &InstallLog::fileFailedChanged, m_refresh, &Coalescer::request);
    refresh();
    m_built = true;
}

void InstallPage::setShowDetails(bool show, bool animated)
{
    if (show == m_showDetails)
        return;
    m_showDetails = show;
    m_detailsToggle->setText(show ? tr("Hide details") : tr("Show details"));
    m_detailsToggle->setSymbol(show ? "chevron.down" : "chevron.right");
    Accessible::setExpanded(m_detailsToggle, show);
    // The log grows into the room the spacer held.
    const int room = m_spacer->height();
    if (m_growth->state() == QAbstractAnimation::Running) {
        m_growth->stop();
        m_logPanel->setMinimumHeight(80);
        m_logPanel->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    m_logPanel->setVisible(show);
    m_spacer->setVisible(!show);
    if (show && animated && isVisible() && room > 0) {
        m_logPanel->setMinimumHeight(0);
        m_growth->setStartValue(0);
        m_growth->setEndValue(std::max(room, 80));
        m_growth->start();
    }
    refreshSteps();
}

void InstallPage::refresh()
{
    const std::optional<QString>& failure = m_installer.installRun().failure();
    m_title->setText(failure ? tr("The install stopped") : tr("Installing…"));
    m_failureBox->setVisible(failure.has_value());
    m_failureText->setText(ModelText::shown(failure.value_or(QString())));
    // A failure that comes while the page is shown is told at once, each time it comes.
    if (failure && failure != m_toldFailure && m_built)
        m_installer.platform().announce(m_failureText->text());
    m_toldFailure = failure;
    m_progressBlock->setVisible(!failure);
    const double overall = m_installer.installRun().overallProgress();
    m_progressBar->setValue(overall);
    m_progressText->setText(m_installer.installRun().stopping() ? tr("Stopping…") : progressText(overall));
    // The bar says the percentage; the line under it is read only when it says something else.
    Accessible::hide(m_progressText, !m_installer.installRun().stopping());
    // Said once a run, however many writes fail.
    const bool logFileFailed = m_installer.log().fileFailed();
    m_logFileProblem->setVisible(logFileFailed);
    if (logFileFailed && !m_toldLogFileProblem && m_built)
        m_installer.platform().announce(m_logFileProblem->text());
    m_toldLogFileProblem = logFileFailed;
    refreshSteps();
}

void InstallPage::refreshSteps()
{
    const QList<Step>& steps = m_installer.installRun().steps();
    bool sameKinds = steps.size() == m_rows.size();
    for (qsizetype i = 0; sameKinds && i < steps.size(); ++i)
        sameKinds = steps[i].kind == m_rows[i]->step().kind;
    if (!sameKinds) {
        qDeleteAll(m_rows);
        m_rows.clear();
        for (const Step& step : steps) {
            auto* row = new StepRow(step);
            m_stepLayout->addWidget(row);
            m_rows.append(row);
        }
    }
    // The rows keep their font and spacing when the details open, so that the list does not jump;
    // the log takes the room that is left.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        m_rows[i]->setClockStopped(m_installer.installRun().stopping());
        m_rows[i]->setStep(steps[i]);
    }
}
