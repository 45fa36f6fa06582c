// The editor on the starter project: how long its start takes, against the
// machine's limit of reading the same project files, and how much processor
// time it uses while it sits idle with its window shown.
//
//   editor_start_bench [--runs N] [--idle SECONDS] PROJECT_DIR
//
// Each run is a fresh process (the program starts itself again), so nothing
// of one start is reused by the next. Run it on a display (xvfb-run) or with
// QT_QPA_PLATFORM=offscreen.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "ui/app/Application.h"
#include "ui/app/MainFrame.h"
#include "ui/platform/InstallPlatform.h"

#include "../FreshProcess.h"

namespace fs = std::filesystem;

namespace {

double CpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The limit: every file of the project read into fresh memory.
double ReadProjectFiles() {
    const auto start = std::chrono::steady_clock::now();
    std::size_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<char> bytes(entry.file_size());
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        total += static_cast<std::size_t>(in.gcount());
    }
    std::fprintf(stderr, "read %zu bytes\n", total);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One fresh process: the read limit, then the start as the program does it up
// to a painted main frame, then the idle window. Prints "read start idleCpu".
int Child(int argc, char** argv, double idleSeconds) {
    QApplication app(argc, argv);
    ui::ConfigureApplication(app);
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[argc - 1]))) return 1;
    const double read = ReadProjectFiles();
    QElapsedTimer clock;
    clock.start();
    if (!startup::OpenReportLog()) return 1;
    const ui::cPlatformScope platform;
    if (!startup::InitApplication(nullptr)) return 1;
    ui::cMainFrame frame;
    frame.show();
    QApplication::processEvents();
    frame.repaint();
    const double start = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    g_StartupDone = true;
    // Let the window settle, then count what the idle editor uses.
    double cpuFrom = 0;
    QTimer::singleShot(1000, [&] { cpuFrom = CpuSeconds(); });
    QTimer::singleShot(1000 + static_cast<int>(idleSeconds * 1000), [] { QApplication::exit(0); });
    QApplication::exec();
    const double idleCpu = CpuSeconds() - cpuFrom;
    std::printf("%.6f %.6f %.6f\n", read, start, idleCpu);
    return 0;
}

struct cRun {
    double read, start, idleCpu;
};

bool RunFresh(const std::vector<std::string>& args, cRun& run) {
    const cFreshProcess child = RunFreshProcess(args);
    return child.ok && std::sscanf(child.output.c_str(), "%lf %lf %lf", &run.read, &run.start, &run.idleCpu) == 3;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    double idleSeconds = 10;
    std::string project;
    bool child = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (a == "--idle" && i + 1 < argc)
            idleSeconds = std::atof(argv[++i]);
        else if (a == "--child")
            child = true;
        else
            project = a;
    }
    if (project.empty()) {
        std::fputs("usage: editor_start_bench [--runs N] [--idle SECONDS] PROJECT_DIR\n", stderr);
        return 2;
    }
    if (child) return Child(argc, argv, idleSeconds);

    const std::string self = fs::canonical("/proc/self/exe").string();
    const std::string folder = fs::absolute(project).string();
    std::vector<double> reads, starts, ratios, idle;
    for (int r = 0; r < runs; ++r) {
        cRun run{};
        char idleText[32];
        std::snprintf(idleText, sizeof idleText, "%g", idleSeconds);
        if (!RunFresh({self, "--child", "--idle", idleText, folder}, run)) {
            std::fputs("editor_start_bench: a run failed\n", stderr);
            return 1;
        }
        reads.push_back(run.read);
        starts.push_back(run.start);
        ratios.push_back(run.start / run.read);
        idle.push_back(100.0 * run.idleCpu / idleSeconds);
    }
    std::printf("runs: %d fresh processes, idle window %.0f s each\n", runs, idleSeconds);
    std::printf("start to a painted main frame: %s s\n", Spread(starts, "%.3f").c_str());
    std::printf("reading the project's files:   %s s\n", Spread(reads, "%.3f").c_str());
    std::printf("start / read:                  %s\n", Spread(ratios, "%.1f").c_str());
    std::printf("idle processor use:            %s %%\n", Spread(idle, "%.3f").c_str());
    return 0;
}
