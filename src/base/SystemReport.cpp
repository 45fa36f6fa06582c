// The machine description written to the report log at start-up.
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include "base/Log.h"

namespace {

// 1 / 1048576, so 1073741824 bytes are shown as 1024 MB.
constexpr double kBytesToMB = 9.5367431640625e-07;

std::string OsText() {
    utsname info{};
    if (uname(&info) != 0) return {};
    return std::string(info.sysname) + " " + info.release + " " + info.version;
}

// Zero-filled and larger than the 12 and 48 bytes copied in, so both texts stay terminated. On
// other processor types they remain empty.
struct cCpuText {
    char vendor[256] = {};
    char brand[256] = {};
};

cCpuText CpuText() {
    cCpuText cpu;
#if defined(__x86_64__) || defined(__i386__)
    unsigned a, b, c, d;
    if (__get_cpuid(0, &a, &b, &c, &d) && a != 0) {
        // CPUID leaf 0 gives the vendor text in the order EBX, EDX, ECX, so d is copied before c;
        // register order would scramble it.
        std::memcpy(cpu.vendor + 0, &b, 4);
        std::memcpy(cpu.vendor + 4, &d, 4);
        std::memcpy(cpu.vendor + 8, &c, 4);
        // The brand text takes the three leaves 0x80000002 to 0x80000004, so the highest supported
        // leaf must reach the last of them. Each gives 16 bytes, 48 in all.
        if (__get_cpuid(0x80000000, &a, &b, &c, &d) && a >= 0x80000004) {
            for (unsigned leaf = 0; leaf < 3; ++leaf) {
                unsigned regs[4];
                __get_cpuid(0x80000002 + leaf, &regs[0], &regs[1], &regs[2], &regs[3]);
                std::memcpy(cpu.brand + leaf * 16, regs, 16);
            }
        }
    }
#endif
    return cpu;
}

// The kernel already measured the clock; reading it spares the start-up a
// one-second busy wait.
int CpuMHz() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        // The first matching line decides and later cores are ignored. The fraction is dropped:
        // "2400.512" gives 2400. Without such a line the result is 0.
        if (line.rfind("cpu MHz", 0) == 0) {
            auto colon = line.find(':');
            if (colon != std::string::npos) return static_cast<int>(std::stod(line.substr(colon + 1)));
        }
    }
    return 0;
}

double MemAvailableBytes() {
    std::ifstream in("/proc/meminfo");
    std::string key;
    double kb = 0;
    std::string unit;
    // Takes the file as triples of key, number and unit. MemAvailable stands near the top, before
    // the entries that carry no unit.
    while (in >> key >> kb >> unit) {
        if (key == "MemAvailable:") return kb * 1024.0;
    }
    return 0;
}

double DiskFreeBytes() {
    struct statvfs fs {};
    if (statvfs(".", &fs) != 0) return 0;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize, for the file system
    // of the current directory.
    double bytes = static_cast<double>(fs.f_bavail) * static_cast<double>(fs.f_frsize);
    // Capped at 2^31 - 1 bytes, so any larger free space is reported as 2048MB.
    return bytes > 2147483647.0 ? 2147483647.0 : bytes;
}

}  // namespace

int WriteSystemReport() {
    if (ReportLogPath().empty()) return 0;
    // Opened for update and moved to the end, which keeps the lines already in the log; a "wb"
    // open would erase them.
    FILE* f = std::fopen(ReportLogPath().c_str(), "r+b");
    if (!f) return 0;
    std::fseek(f, 0, SEEK_END);

    cCpuText cpu = CpuText();
    struct sysinfo mem {};
    sysinfo(&mem);
    // The memory counts are in multiples of mem_unit; a 0 there is read as 1 so the products stay
    // meaningful.
    double unit = static_cast<double>(mem.mem_unit ? mem.mem_unit : 1);
    double total = static_cast<double>(mem.totalram) * unit;
    double swapTotal = static_cast<double>(mem.totalswap) * unit;
    double swapFree = static_cast<double>(mem.freeswap) * unit;
    double available = MemAvailableBytes();

    std::fprintf(f, "OS : %s\n", OsText().c_str());
    std::fprintf(f, "CPU : %s %s %d\n", cpu.vendor, cpu.brand, CpuMHz());
    std::fprintf(f, "Mem Total : %.3fMB\n", total * kBytesToMB);
    std::fprintf(f, "Mem Free : %3.fMB\n", available * kBytesToMB);
    // Virtual memory is taken as RAM plus swap: 8192 MB and 2048 MB give 10240 MB.
    std::fprintf(f, "Vir Total : %.3fMB\n", (total + swapTotal) * kBytesToMB);
    std::fprintf(f, "Vir Free : %3.fMB\n", (available + swapFree) * kBytesToMB);
    std::fprintf(f, "HD Free : %3.fMB\n", DiskFreeBytes() * kBytesToMB);
    std::fclose(f);
    return 1;
}
