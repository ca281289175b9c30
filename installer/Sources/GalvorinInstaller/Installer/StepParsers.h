#pragma once

#include "Installer/Step.h"

#include <QString>

// Parse callbacks: each reads one output line of its step's script and may change the step's note
// and progress. They are plain values, made afresh for every run of a step.
namespace StepParsers {

// git's clone and submodule output: "Downloading the port: 45%", "Unpacking the game engine: 100%".
class DownloadProgress {
public:
    void operator()(const QString& line, Step& step);
    const QString& subject() const { return m_subject; }

private:
    QString m_subject = QStringLiteral("the port");
};

// Homebrew's fetching and pouring lines, shown as they are.
void homebrewNote(const QString& line, Step& step);

// Counts the compiler lines of make against the number of files that need compiling.
class CompileProgress {
public:
    explicit CompileProgress(int total) : m_total(total) {}
    void operator()(const QString& line, Step& step);
    int compiled() const { return m_compiled; }

private:
    int m_total;
    int m_compiled = 0;
};

}  // namespace StepParsers
