/*
 * Replaces the running program with a fresh start of itself after adding a malloc setting to the
 * environment. Finding that setting already present is what ends the cycle after one restart.
 */
#include "platform/HugePages.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace platform {

namespace {

constexpr const char* kTunable = "glibc.malloc.hugetlb";

// "always" and "madvise" both honour the C library's request; "never" does not.
bool HugePagesOffered() {
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    // The kernel puts the active mode in brackets, as in "always [madvise] never".
    return std::getline(in, modes) && modes.find("[never]") == std::string::npos;
}

}  // namespace

void RestartWithHugePages(char** argv) {
#ifdef __GLIBC__
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    const std::string present = tunables ? tunables : "";
    if (present.find(kTunable) != std::string::npos || !HugePagesOffered()) return;
    // Settings are joined by colons: "a=1" becomes "a=1:glibc.malloc.hugetlb=1".
    const std::string wanted = (present.empty() ? "" : present + ":") + kTunable + "=1";
    if (::setenv("GLIBC_TUNABLES", wanted.c_str(), 1) != 0) return;
    ::execv("/proc/self/exe", argv);
#else
    (void)argv;
#endif
}

}  // namespace platform
