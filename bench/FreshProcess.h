#pragma once
// Runs a program in a fresh process and takes what it prints, so that no run
// of a benchmark reuses memory or caches of the process before it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

struct cFreshProcess {
    std::string output;  // what it printed; empty when not kept
    std::size_t outputBytes = 0;
    bool ok = false;  // it ran and exited with 0
    rusage usage{};   // its processor time and peak memory
};

inline cFreshProcess RunFreshProcess(const std::vector<std::string>& argv, bool keepOutput = true) {
    cFreshProcess run;
    int pipeFds[2];
    if (argv.empty() || ::pipe(pipeFds) != 0) return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        std::_Exit(127);
    }
    ::close(pipeFds[1]);
    static char block[1 << 16];
    for (ssize_t n; (n = ::read(pipeFds[0], block, sizeof block)) != 0;) {
        if (n < 0) continue;
        run.outputBytes += static_cast<std::size_t>(n);
        if (keepOutput) run.output.append(block, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::wait4(pid, &status, 0, &run.usage);
    run.ok = pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The figures of several runs as "median (lowest–highest)", each printed with `format`.
inline std::string Spread(std::vector<double> v, const char* format) {
    std::sort(v.begin(), v.end());
    char text[128];
    const std::string f = std::string(format) + " (" + format + "–" + format + ")";
    std::snprintf(text, sizeof text, f.c_str(), v[v.size() / 2], v.front(), v.back());
    return text;
}

// A figure of one run, as the runs of RunTakingTurns print them.
inline void Figure(const char* name, double value) { std::printf("%s %.6g\n", name, value); }

// Runs this program again `runs` times as `--run target ORDER`, ORDER taking
// turns between "limit-first" and `otherFirst` so that neither pays alone for
// a process's first reads and allocations, and prints each figure the runs
// printed as median (lowest–highest). False when a run failed.
inline bool RunTakingTurns(int runs, const std::string& target, const char* otherFirst) {
    std::map<std::string, std::vector<double>> figures;
    for (int run = 0; run < runs; ++run) {
        const char* order = run % 2 ? otherFirst : "limit-first";
        const cFreshProcess child = RunFreshProcess({"/proc/self/exe", "--run", target, order});
        if (!child.ok) return false;
        char name[128];
        double value = 0;
        int used = 0;
        for (const char* at = child.output.c_str(); std::sscanf(at, "%127s %lf%n", name, &value, &used) == 2;
             at += used) {
            figures[name].push_back(value);
        }
    }
    std::printf("%-26s %s   (%d fresh processes)\n", "figure", "median (lowest–highest)", runs);
    for (auto& [name, values] : figures) std::printf("%-26s %s\n", name.c_str(), Spread(values, "%.4g").c_str());
    return true;
}
