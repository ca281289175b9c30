// bench-split [MB...]: feeds one line of MB megabytes without a line end to the line splitter in
// reads of 64 KB, as a job's reader does, and prints "MB: milliseconds" for each size (16 and 32
// when none is given).

#include "Shell/Job.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QList<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const int mb = std::atoi(argv[i]);
        if (mb <= 0) {
            std::fprintf(stderr, "usage: bench-split [MB...]\n");
            return 2;
        }
        sizes.append(mb);
    }
    if (sizes.isEmpty())
        sizes = {16, 32};

    constexpr qsizetype readSize = 65536;
    const QByteArray chunk(readSize, 'x');
    for (const int mb : sizes) {
        const qsizetype total = qsizetype(mb) << 20;
        LineSplitter splitter;
        QList<OutputLine> lines;
        QElapsedTimer timer;
        timer.start();
        for (qsizetype fed = 0; fed < total; fed += readSize)
            splitter.feed(chunk, lines);
        splitter.finish(lines);
        const qint64 elapsed = timer.elapsed();
        if (lines.size() != 1 || lines.first().text.size() != total)
            return 1;
        std::printf("%d MB: %lld ms\n", mb, static_cast<long long>(elapsed));
    }
    return 0;
}
