#pragma once

// Root reads every file whatever its mode. A test that shows what a user without the right to read
// a file sees gives up, on the calling thread, the two powers that let root read past a mode; the
// threads that thread starts afterwards inherit that, so call it before any pool has a thread.

#if defined(__linux__)
#include <linux/capability.h>
#include <sys/syscall.h>
#endif
#include <unistd.h>

// Whether reading past a file's mode is refused from now on.
inline bool refuseReadingPastModes()
{
    if (geteuid() != 0)
        return true;
#if defined(__linux__)
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        data[power / 32].effective &= ~(1u << (power % 32));
    return syscall(SYS_capset, &header, data) == 0;
#else
    return false;
#endif
}
