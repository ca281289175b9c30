#pragma once

#include <QString>

// What the Terminal prints: lines on the standard output and error, and one progress line below
// them. On a terminal the progress line is drawn in place (a carriage return and a cleared line) and
// cut to the window's width; elsewhere, a pipe or a file, every text is a plain line of its own.
class TerminalOutput {
public:
    // `inPlace`: the standard output is a terminal that can draw a line in place.
    explicit TerminalOutput(bool inPlace = standardOutputIsATerminal());

    static bool standardOutputIsATerminal();

    bool inPlace() const { return m_inPlace; }

    // Lines on the standard output.
    void say(const QString& text);
    // Lines on the standard error.
    void complain(const QString& text);
    // A question on the standard output, the answer to be typed on the same line.
    void ask(const QString& question);
    // The progress line: drawn in place, or printed as a line of its own, when it is not the last
    // one shown.
    void showProgress(const QString& line);
    // The progress line goes: the next text takes its place.
    void endProgress();

private:
    void clearProgress();
    void drawProgress();

    bool m_inPlace;
    QString m_progress;      // the last progress line, whether drawn or printed
    bool m_progressDrawn = false;  // in place, and on the screen now
};
