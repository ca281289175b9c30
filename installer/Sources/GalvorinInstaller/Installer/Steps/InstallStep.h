#pragma once

#include "Checks/EnglishText.h"
#include "Installer/StepContext.h"
#include "Installer/Step.h"

// What the driver, the weights, the diagnosis and the window take from a step, declared once, in its
// class, as `static constexpr StepFacts facts`. The texts are English, marked with
// QT_TRANSLATE_NOOP("Installer", …): the log names them so, and the window shows them translated.
struct StepFacts {
    Step::Kind kind;
    const char* title;
    // Its share of the overall progress; the list's shares make 100, which the list checks.
    int weight;
    // Whether a lost connection can be why it failed.
    bool touchesTheNetwork = false;
    // Whether it counts its own progress from its start; the others count a guess while they run.
    bool countsItsProgress = false;
    // The answer when nothing in the log says more: one whole sentence a step, so that each
    // language can put the step's name where its grammar wants it. Every step has one.
    const char* generalFailure = nullptr;
    // Whether the user's choices put it in the list; none: it always is.
    bool (*wanted)(const StepContext& context) = nullptr;
};

// One kind of install step: its facts and its work, which runs its script through its context and
// says whether the step succeeded or had nothing to do. A step reaches the model only through its
// context.
class InstallStep {
public:
    explicit constexpr InstallStep(const StepFacts& facts) : m_facts(facts) {}
    virtual ~InstallStep() = default;

    Step::Kind kind() const { return m_facts.kind; }
    int weight() const { return m_facts.weight; }
    bool touchesTheNetwork() const { return m_facts.touchesTheNetwork; }
    bool countsItsProgress() const { return m_facts.countsItsProgress; }
    bool isWanted(const StepContext& context) const { return !m_facts.wanted || m_facts.wanted(context); }
    // In English, as the log names it; the window shows it translated.
    virtual QString title(const StepContext&) const { return englishText(m_facts.title); }
    virtual QString generalFailure(const Step& step) const;

    virtual void perform(const StepContext& context, StepContext::Completion done) const = 0;

private:
    const StepFacts& m_facts;
};
