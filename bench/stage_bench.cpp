// Stage save, load and dump against the machine's own limits, and the memory
// of a stage's cells. Every figure comes from a fresh process (this program
// re-executes itself for each phase), the phases are interleaved with the
// limits they are compared to, and each is run several times: the table
// gives the median and the spread (lowest to highest) of the ratios.
//
//   stage_bench [--runs N] [--sizes 64,128,256,512] [--dump-runs N] [--tool PATH]
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "FreshProcess.h"
#include "persist/DataVersion.h"
#include "platform/HugePages.h"

namespace fs = std::filesystem;

namespace {

double ResidentNow() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double PeakResident() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0;
}

std::unique_ptr<cEdStage> FullStage(int side) {
    auto stage = std::make_unique<cEdStage>();
    stage->SetSize(side, side, 0, 0);
    FillEveryCell(*stage);
    stage->Normalise();  // as a stage the editor has open
    return stage;
}

std::unique_ptr<char[]> ReadAll(const std::string& path, std::size_t& size) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) std::exit(3);
    size = static_cast<std::size_t>(st.st_size);
    auto bytes = std::make_unique_for_overwrite<char[]>(size);
    for (std::size_t done = 0; done < size;) {
        ssize_t n = ::read(fd, bytes.get() + done, size - done);
        if (n <= 0) std::exit(3);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return bytes;
}

// ---- phases, each run in its own process; they print "name value" lines ----

int PhaseSave(int side, const std::string& path) {
    auto stage = FullStage(side);
    auto t = Clock::now();
    if (!stage->SaveFile(path)) return 1;
    std::printf("seconds %.6f\n", Seconds(t));
    return 0;
}

int PhaseLoad(const std::string& path) {
    auto stage = std::make_unique<cEdStage>();
    const double resident = ResidentNow(), heap = HeapInUse();
    auto t = Clock::now();
    if (!stage->LoadFile(path)) return 1;
    std::printf("seconds %.6f\n", Seconds(t));
    std::printf("stage %.0f\n", HeapInUse() - heap);
    std::printf("peak %.0f\n", PeakResident() - resident);
    return 0;
}

// The limit of a load: the file's bytes into memory no one has touched yet.
int PhaseRead(const std::string& path) {
    auto t = Clock::now();
    std::size_t size = 0;
    auto bytes = ReadAll(path, size);
    std::printf("seconds %.6f\n", Seconds(t));
    return bytes || size == 0 ? 0 : 1;
}

// The limit of a save: the same bytes written and synced the way a save replaces its file.
int PhaseWrite(const std::string& path, const std::string& out) {
    std::size_t size = 0;
    auto bytes = ReadAll(path, size);
    auto t = Clock::now();
    const std::string temp = out + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return 1;
    for (std::size_t done = 0; done < size;) {
        ssize_t n = ::write(fd, bytes.get() + done, size - done);
        if (n <= 0) return 1;
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(temp.c_str(), out.c_str()) != 0) return 1;
    std::printf("seconds %.6f\n", Seconds(t));
    return 0;
}

// Heap per cell position (all three layers) of an empty and of a full stage.
int PhaseCells(int side) {
    const double cells = static_cast<double>(side) * side;
    const double heap = HeapInUse();
    auto stage = std::make_unique<cEdStage>();
    stage->SetSize(side, side, 0, 0);
    std::printf("empty %.1f\n", (HeapInUse() - heap) / cells);
    FillEveryCell(*stage);
    stage->Normalise();
    std::printf("occupied %.1f\n", (HeapInUse() - heap) / cells);
    return 0;
}

// ---- the driver ----

struct cRun {
    std::map<std::string, double> values;
    double childPeak = 0;    // bytes, of the child process
    double childCpu = 0;     // its processor seconds
    std::size_t output = 0;  // bytes the child printed (the dump)
};

std::string g_Self;

// Runs argv in a fresh process and collects its "name value" lines, or with
// `countOnly` just the number of bytes it prints.
cRun Spawn(const std::vector<std::string>& argv, bool countOnly = false) {
    const cFreshProcess child = RunFreshProcess(argv, !countOnly);
    if (!child.ok) {
        std::fprintf(stderr, "stage_bench: %s %s failed\n", argv[0].c_str(), argv.size() > 1 ? argv[1].c_str() : "");
        std::exit(1);
    }
    cRun run;
    run.output = child.outputBytes;
    const rusage& usage = child.usage;
    run.childPeak = static_cast<double>(usage.ru_maxrss) * 1024.0;
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    run.childCpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    std::istringstream lines(child.output);
    std::string name;
    double value = 0;
    while (lines >> name >> value) run.values[name] = value;
    return run;
}

double Phase(std::vector<std::string> args, const char* value = "seconds") {
    args.insert(args.begin(), g_Self);
    return Spawn(args).values.at(value);
}

// The same phase with the C library's ordinary 4 KB pages: the limit as a
// program that does not ask for huge pages meets it.
double PhaseSmallPages(std::vector<std::string> args) {
    const std::string tunables = std::getenv("GLIBC_TUNABLES") ? std::getenv("GLIBC_TUNABLES") : "";
    ::setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=0", 1);
    const double seconds = Phase(std::move(args));
    ::setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
    return seconds;
}

struct cSpread {
    double median, low, high;
};

cSpread Summary(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back()};
}

std::string Show(const std::vector<double>& v, const char* format) {
    const cSpread s = Summary(v);
    char text[128];
    std::string f = std::string(format) + " (" + format + "–" + format + ")";
    std::snprintf(text, sizeof text, f.c_str(), s.median, s.low, s.high);
    return text;
}

struct cSizeFigures {
    std::vector<double> save, write, load, read, readHuge, peak, stage, saveRatio, loadRatio, loadRatioHuge, peakRatio;
    double fileBytes = 0;
};

cSizeFigures MeasureSize(int side, int runs, const fs::path& folder) {
    const std::string file = (folder / ("full" + std::to_string(side) + ".stg4_576")).string();
    const std::string copy = (folder / "copy.bin").string();
    const std::string n = std::to_string(side);
    cSizeFigures f;
    for (int r = 0; r < runs; ++r) {
        f.save.push_back(Phase({"save", n, file}));
        f.write.push_back(Phase({"write", file, copy}));
        f.read.push_back(PhaseSmallPages({"read", file}));
        f.readHuge.push_back(Phase({"read", file}));
        cRun load = Spawn({g_Self, "load", file});
        f.load.push_back(load.values.at("seconds"));
        f.stage.push_back(load.values.at("stage"));
        f.peak.push_back(load.values.at("peak"));
        f.saveRatio.push_back(f.save.back() / f.write.back());
        f.loadRatio.push_back(f.load.back() / f.read.back());
        f.loadRatioHuge.push_back(f.load.back() / f.readHuge.back());
        f.peakRatio.push_back(f.peak.back() / f.stage.back());
    }
    f.fileBytes = static_cast<double>(fs::file_size(file));
    fs::remove(copy);
    return f;
}

int Driver(int argc, char** argv) {
    int runs = 5, dumpRuns = 3;
    std::string tool = QUORVAN_TOOL;
    std::vector<int> sides = {64, 128, 256, 512};
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--runs")
            runs = std::atoi(argv[i + 1]);
        else if (arg == "--dump-runs")
            dumpRuns = std::atoi(argv[i + 1]);
        else if (arg == "--sizes") {
            sides.clear();
            std::istringstream list(argv[i + 1]);
            for (std::string s; std::getline(list, s, ',');) sides.push_back(std::atoi(s.c_str()));
        }
    }
    const fs::path folder = fs::temp_directory_path() / ("quorvan-stage-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);

    std::printf("%d runs per figure, each phase in a fresh process; median (lowest–highest)\n\n", runs);
    std::printf(
        "| cells | file MB | save s | write+fsync s | save ratio | load s | read s (4 KB pages) | load ratio "
        "| read s (huge pages) | load ratio to it | load peak / stage | µs per cell save, load |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    cSizeFigures largest;
    for (int side : sides) {
        cSizeFigures f = MeasureSize(side, runs, folder);
        const double cells = static_cast<double>(side) * side;
        std::printf("| %d² | %.1f | %s | %s | %s | %s | %s | %s | %s | %s | %s | %.2f, %.2f |\n", side,
                    f.fileBytes / 1e6, Show(f.save, "%.3f").c_str(), Show(f.write, "%.3f").c_str(),
                    Show(f.saveRatio, "%.2f").c_str(), Show(f.load, "%.3f").c_str(), Show(f.read, "%.3f").c_str(),
                    Show(f.loadRatio, "%.2f").c_str(), Show(f.readHuge, "%.3f").c_str(),
                    Show(f.loadRatioHuge, "%.2f").c_str(), Show(f.peakRatio, "%.3f").c_str(),
                    Summary(f.save).median / cells * 1e6, Summary(f.load).median / cells * 1e6);
        std::fflush(stdout);
        largest = f;
    }
    const int side = sides.back();
    const std::string file = (folder / ("full" + std::to_string(side) + ".stg4_576")).string();
    auto megabytes = [](std::vector<double> v) {
        for (double& x : v) x /= 1e6;
        return v;
    };
    std::printf("\n%d²: the loaded stage holds %s MB of heap; the load's peak memory is %s MB\n", side,
                Show(megabytes(largest.stage), "%.0f").c_str(), Show(megabytes(largest.peak), "%.0f").c_str());

    cRun cells = Spawn({g_Self, "cells", std::to_string(side)});
    std::printf("heap per cell position, three layers: empty %.1f B, occupied %.1f B\n", cells.values.at("empty"),
                cells.values.at("occupied"));

    // Processor time beside wall time: on a shared machine the dump waits for a core.
    std::vector<double> dumpSeconds, dumpRate, dumpCpuRate, dumpPeak;
    for (int r = 0; r < dumpRuns; ++r) {
        auto t = Clock::now();
        cRun dump = Spawn({tool, "dump", file}, true);
        dumpSeconds.push_back(Seconds(t));
        dumpRate.push_back(static_cast<double>(dump.output) / 1e6 / dumpSeconds.back());
        dumpCpuRate.push_back(static_cast<double>(dump.output) / 1e6 / dump.childCpu);
        dumpPeak.push_back(dump.childPeak / 1e6);
        if (r == 0) std::printf("dump: %.0f MB of JSON\n", static_cast<double>(dump.output) / 1e6);
    }
    std::printf("dump, %d runs: %s s, %s MB/s of JSON (%s MB per processor second), peak memory %s MB\n", dumpRuns,
                Show(dumpSeconds, "%.2f").c_str(), Show(dumpRate, "%.0f").c_str(), Show(dumpCpuRate, "%.0f").c_str(),
                Show(dumpPeak, "%.0f").c_str());
    fs::remove_all(folder);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::RestartWithHugePages(argv);  // as the editor and the tool run
    g_Self = fs::canonical("/proc/self/exe").string();
    StartProject();
    const std::string phase = argc > 1 ? argv[1] : "";
    if (phase == "save" && argc == 4) return PhaseSave(std::atoi(argv[2]), argv[3]);
    if (phase == "load" && argc == 3) return PhaseLoad(argv[2]);
    if (phase == "read" && argc == 3) return PhaseRead(argv[2]);
    if (phase == "write" && argc == 4) return PhaseWrite(argv[2], argv[3]);
    if (phase == "cells" && argc == 3) return PhaseCells(std::atoi(argv[2]));
    return Driver(argc, argv);
}
