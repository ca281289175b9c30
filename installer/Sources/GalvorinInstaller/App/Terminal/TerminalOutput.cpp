#include "App/Terminal/TerminalOutput.h"

#include <QList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Carriage return, then ECMA-48's Erase in Line.
constexpr char clearLine[] = "\r\033[2K";

void write(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

int columns()
{
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

// How many columns a terminal gives the character: two for the wide letters of Chinese, Japanese
// and Korean.
int width(char32_t c)
{
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

// The line cut to fit in `room` columns, an ellipsis in the last when it is cut: a line that
// wrapped could not be drawn again in place.
QString fitted(const QString& line, int room)
{
    const QList<uint> characters = line.toUcs4();
    int total = 0;
    for (const char32_t c : characters)
        total += width(c);
    if (total <= room)
        return line;
    QString shown;
    int used = 0;
    for (const char32_t c : characters) {
        if (used + width(c) > room - 1)
            break;
        used += width(c);
        shown += QString::fromUcs4(&c, 1);
    }
    return shown + QStringLiteral("…");
}

}  // namespace

TerminalOutput::TerminalOutput(bool inPlace) : m_inPlace(inPlace) {}

bool TerminalOutput::standardOutputIsATerminal()
{
    const char* term = std::getenv("TERM");
    return ::isatty(STDOUT_FILENO) == 1 && !(term && std::strcmp(term, "dumb") == 0);
}

void TerminalOutput::say(const QString& text)
{
    clearProgress();
    write(stdout, text + '\n');
    drawProgress();
}

void TerminalOutput::complain(const QString& text)
{
    clearProgress();
    write(stderr, text + '\n');
    drawProgress();
}

void TerminalOutput::ask(const QString& question)
{
    clearProgress();
    write(stdout, question);
}

void TerminalOutput::showProgress(const QString& line)
{
    if (line == m_progress)
        return;
    m_progress = line;
    if (!m_inPlace) {
        write(stdout, line + '\n');
        return;
    }
    clearProgress();
    drawProgress();
}

void TerminalOutput::endProgress()
{
    clearProgress();
    m_progress.clear();
}

void TerminalOutput::clearProgress()
{
    if (!m_progressDrawn)
        return;
    write(stdout, QString::fromLatin1(clearLine));
    m_progressDrawn = false;
}

void TerminalOutput::drawProgress()
{
    if (!m_inPlace || m_progress.isEmpty())
        return;
    // One column spare: a line that fills the last column makes some terminals wrap.
    write(stdout, QString::fromLatin1(clearLine) + fitted(m_progress, columns() - 1));
    m_progressDrawn = true;
}
