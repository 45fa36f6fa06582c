#pragma once
// Caps this process's address space at what it uses now and `room` bytes
// more, for a test run in a child process (EXPECT_EXIT) that must show an
// operation stays within a memory bound.
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

inline void CapMemoryAbove(std::size_t room) {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + room;
    const rlimit cap{limit, limit};
    setrlimit(RLIMIT_AS, &cap);
}
