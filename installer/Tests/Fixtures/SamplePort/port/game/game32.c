/* The game's own code, linked with the units that the recompiler made from orig.bin. */
#include <stdio.h>

typedef unsigned (*unit_fn)(void);
extern const unit_fn unit_table[];
extern const unsigned unit_count;
extern const unsigned extra_starts;
extern const unsigned hle_entries;

int main(void)
{
    unsigned h = 0;
    for (unsigned i = 0; i < unit_count; ++i)
        h ^= unit_table[i]();
    printf("Galvorin Everline (sample port): %u units, %u extra starts, %u HLE entries, checksum %08x\n",
           unit_count, extra_starts, hle_entries, h);
    return 0;
}
