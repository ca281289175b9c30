#pragma once

#include "Installer/Step.h"

#include <QSet>
#include <QString>
#include <memory>

// Parse callbacks: each reads one output line of its step's script and may change the step's note
// and progress. They are plain values, made afresh for every run of a step.
namespace StepParsers {

// git's clone and submodule output: "Downloading the port: 45%", "Unpacking the game engine: 100%".
class DownloadProgress {
public:
    void operator()(const QString& line, Step& step);

private:
    bool m_engine = false;  // the framework's clone, after the port's
};

// Homebrew's fetching and pouring lines, shown as they are.
void homebrewNote(const QString& line, Step& step);

// Counts the compiler lines of make against the number of generated files. `done`: the files
// already compiled before make starts. `counted`, when given: the files counted so far, shared with
// the earlier and later attempts of the step, each of which a line counts once.
class CompileProgress {
public:
    explicit CompileProgress(int total, int done = 0, std::shared_ptr<QSet<QString>> counted = nullptr);
    void operator()(const QString& line, Step& step);
    int compiled() const { return m_compiled; }

private:
    int m_total;
    int m_compiled = 0;
    std::shared_ptr<QSet<QString>> m_counted;
};

}  // namespace StepParsers
