#pragma once
// Runs a program in a fresh process and takes what it prints, so that no run
// of a benchmark reuses memory or caches of the process before it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
