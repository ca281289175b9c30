#include "Views/Pages/StepRow.h"

#include "Icon/IconView.h"
#include "Views/Controls/ElidedLabel.h"
#include "Installer/ModelText.h"
#include "Views/Controls/Spinner.h"
#include "Views/Controls/Style.h"
#include "Views/Controls/TimeLabel.h"

#include <QMetaEnum>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <cmath>

using Style::TextStyle;

namespace {

constexpr int iconFrame = 18;

Icon stateIcon(Step::State state)
{
    switch (state) {
    case Step::State::waiting: return Icon("circle", Tint::tertiary);
    case Step::State::done:
    case Step::State::skipped: return Icon("checkmark.circle.fill", Tint::green);
    case Step::State::failed: return Icon("xmark.circle.fill", Tint::red);
    case Step::State::stopped: return Icon("stop.circle.fill", Tint::secondary);
    case Step::State::running: return {};
    }
    return {};
}

QString meaning(Step::State state)
{
    switch (state) {
    //: A step in the progress list that has not started yet, as a screen reader says it.
    case Step::State::waiting: return StepRow::tr("Waiting");
    //: A step in the progress list that is under way, as a screen reader says it.
    case Step::State::running: return StepRow::tr("Running");
    case Step::State::done:
    //: A step in the progress list that is finished (or had nothing to do), as a screen reader says it.
    case Step::State::skipped: return StepRow::tr("Done");
    //: A step in the progress list that went wrong, as a screen reader says it.
    case Step::State::failed: return StepRow::tr("Failed");
    //: A step the user's Stop ended, as a screen reader says it.
    case Step::State::stopped: return StepRow::tr("Stopped");
    }
    return {};
}

}  // namespace

QString StepRow::duration(double seconds)
{
    // A clock set back, or no time at all, shows as none elapsed.
    const long long s = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
    if (s < 3600)
        return QString::asprintf("%lld:%02lld", s / 60, s % 60);
    return QString::asprintf("%lld:%02lld:%02lld", s / 3600, (s / 60) % 60, s % 60);
}

StepRow::StepRow(const Step& step, QWidget* parent)
    : QWidget(parent),
      m_step(step),
      m_icon(new IconView(stateIcon(step.state), Style::pointSize(TextStyle::body))),
      m_spinner(new Spinner(13)),
      m_title(Style::label(ModelText::shown(step.title), TextStyle::body, Tint::primary, Style::Wrap::none)),
      m_note(new ElidedLabel(step.note, Style::font(TextStyle::callout), Tint::secondary, Qt::ElideRight)),
      m_time(new TimeLabel(Style::font(TextStyle::callout), Tint::secondary))
{
    // Named by its kind, so that a new kind renames no other row.
    setObjectName("step_" + QString::fromLatin1(QMetaEnum::fromType<Step::Kind>().valueToKey(int(step.kind))));
    m_icon->setObjectName("stateIcon");
    m_icon->setFrameWidth(iconFrame);
    m_spinner->setObjectName("spinner");
    m_title->setObjectName("title");
    m_note->setObjectName("note");
    m_note->setWidthFollowsText(false);
    m_time->setObjectName("elapsed");

    // The spinner and the icon share the state's frame.
    auto* state = new QWidget;
    state->setFixedWidth(iconFrame);
    auto* stateLayout = new QHBoxLayout(state);
    stateLayout->setContentsMargins(0, 0, 0, 0);
    stateLayout->addWidget(m_icon, 0, Qt::AlignCenter);
    stateLayout->addWidget(m_spinner, 0, Qt::AlignCenter);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(state, 0, Qt::AlignVCenter);
    row->addWidget(m_title, 0, Qt::AlignVCenter);
    row->addWidget(m_note, 1, Qt::AlignVCenter);
    row->addStretch(0);
    row->addWidget(m_time, 0, Qt::AlignVCenter);

    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &StepRow::tick);
    refresh();
}

void StepRow::setStep(const Step& step)
{
    if (step == m_step)
        return;
    m_step = step;
    refresh();
}

void StepRow::setClockStopped(bool stopped)
{
    if (stopped == m_clockStopped)
        return;
    m_clockStopped = stopped;
    refresh();
}

void StepRow::refresh()
{
    const bool running = m_step.state == Step::State::running;
    m_spinner->setVisible(running);
    m_icon->setVisible(!running);
    if (!running) {
        m_icon->setIcon(stateIcon(m_step.state));
        m_icon->setMeaning(meaning(m_step.state));
    }

    m_title->setText(ModelText::shown(m_step.title));
    m_title->setFont(Style::font(TextStyle::body, running ? QFont::DemiBold : QFont::Normal));
    Style::setTint(m_title, m_step.state == Step::State::waiting ? Tint::secondary : Tint::primary);

    m_note->setText(m_step.note);
    m_note->setVisible(!m_step.note.isEmpty());

    const bool timed = running && m_step.started.has_value();
    m_time->setVisible(timed);
    const bool ticking = timed && !m_clockStopped;
    if (ticking && !m_clock.isActive())
        m_clock.start();
    else if (!ticking)
        m_clock.stop();
    if (ticking || m_time->text().isEmpty())
        tick();
}

void StepRow::tick()
{
    if (!m_step.started)
        return;
    m_time->setText(duration(m_step.started->msecsTo(QDateTime::currentDateTime()) / 1000.0));
}
