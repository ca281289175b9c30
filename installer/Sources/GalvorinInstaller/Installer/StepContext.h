#pragma once

#include "Installer/Settings.h"
#include "Installer/Step.h"
#include "Installer/StepScript.h"
#include "Platform/Platform.h"
#include "Shell/Command.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Installer;

// What a step may read and do while it runs, and nothing more of the model: the user's choices,
// the settings and the machine to read; its own entry of the list, the log, the failure and the app
// to change; the one way to run its script. A small handle, copied into the step's continuations.
class StepContext {
public:
    using Completion = std::function<void(bool ok)>;
    using ParseCallback = std::function<void(const QString& line, Step& step)>;

    // For the step at `index` of the model's list; -1 before the list is made, to ask a step its title
    // and whether it is wanted.
    explicit StepContext(Installer& installer, int index = -1);

    // What it reads
    const Settings& settings() const;
    Platform& platform() const;
    QString codeDir() const;
    std::optional<QString> codeDirProblem() const;
    const std::optional<QString>& embeddedCheckout() const;
    const std::optional<QString>& gameApp() const;
    bool installFFmpeg() const;
    bool canInstallFFmpeg() const;
    bool copyToApplications() const;
    bool convertAgain() const;
    const std::optional<QString>& builtApp() const;
    // From a Stop until the run has ended.
    bool stopping() const;

    // What it does
    void updateStep(const std::function<void(Step&)>& change) const;
    void append(const QString& line) const;
    void setFailure(const std::optional<QString>& message) const;
    void setBuiltApp(const std::optional<QString>& app) const;
    void setAppInApplications(const std::optional<QString>& app) const;
    // Runs one of its script files in `folder` (the code folder when none), each line to `parse`.
    void sh(const StepScript& script, const std::optional<QString>& folder, ParseCallback parse,
            Completion done) const;
    // A short command off the GUI thread with the probes' time limit; `done` gets its result here.
    void probeInBackground(const QStringList& arguments, std::function<void(const CommandResult&)> done) const;
    // Moves an item to the platform's Trash off the GUI thread; `done` gets the answer here.
    void moveToTrashInBackground(const QString& path, std::function<void(const TrashResult&)> done) const;

    // The step's own state for this list of steps: made on first use, gone when a new list is made,
    // kept across the attempts of one list (Try Again).
    template <class T>
    std::shared_ptr<T> ownState() const
    {
        std::shared_ptr<void>& slot = stateSlot();
        if (!slot)
            slot = std::make_shared<T>();
        return std::static_pointer_cast<T>(slot);
    }

private:
    std::shared_ptr<void>& stateSlot() const;

    Installer* m_installer;
    int m_index;
};
