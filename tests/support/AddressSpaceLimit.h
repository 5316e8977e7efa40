#pragma once
// For tests of what the code does when memory runs out, as under `ulimit -v`:
// caps this process's address space a little above what it maps now. Meant for
// the child process of a death test, which ends with the test.

#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

// AddressSanitizer reserves far more address space than it uses and cannot run
// under such a cap.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool AddressSpaceCanBeLimited = false;
#else
inline constexpr bool AddressSpaceCanBeLimited = true;
#endif

// Lets the address space grow by HeadroomBytes more; false when it cannot.
inline bool LimitAddressSpace(long long HeadroomBytes)
{
    long long Pages = 0;
    if (FILE *Statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(Statm, "%lld", &Pages) != 1)
            Pages = 0;
        std::fclose(Statm);
    }
    rlimit Limit{};
    if (Pages <= 0 || getrlimit(RLIMIT_AS, &Limit) != 0)
        return false;
    Limit.rlim_cur = rlim_t(Pages) * rlim_t(sysconf(_SC_PAGESIZE)) + rlim_t(HeadroomBytes);
    return setrlimit(RLIMIT_AS, &Limit) == 0;
}
