#include "FuzzInput.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

void fuzzFailure(const char* property, const QString& detail)
{
    std::fprintf(stderr, "fuzz property broken: %s\n", property);
    if (!detail.isEmpty())
        std::fprintf(stderr, "  %s\n", qPrintable(detail));
    std::fflush(stderr);
    std::abort();
}

void fuzzCoreApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}
