#pragma once

#include "Checks/EnglishText.h"
#include "Installer/Installer.h"
#include "Installer/Step.h"

// One kind of install step: what the driver, the weights, the diagnosis and the list take from it,
// and its work, which runs its script through Installer::sh and says whether the step succeeded or
// had nothing to do.
class InstallStep {
public:
    virtual ~InstallStep() = default;

    virtual Step::Kind kind() const = 0;
    // In English, as the log names it; the window shows it translated.
    virtual QString title(const Installer& installer) const = 0;
    // Its share of the overall progress; the whole list weighs 100.
    virtual int weight() const = 0;
    // Whether a lost connection can be why it failed.
    virtual bool touchesTheNetwork() const { return false; }
    // Whether the user's choices put it in the list.
    virtual bool isWanted(const Installer&) const { return true; }

    // The answer when nothing in the log says more: one whole sentence a step, so that each
    // language can put the step's name where its grammar wants it.
    virtual QString generalFailure(const Step& step) const;

    virtual void perform(Installer& installer, int index, Installer::Completion done) const = 0;
};
