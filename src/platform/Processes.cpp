/*
 * Starts a child program with posix_spawn and follows it by its pid, with -1 for none. Both
 * waitpid calls pass WNOHANG, so asking after the child never blocks the caller. Processes() picks
 * the installed implementation at each call and otherwise gives the one default object.
 */
#include "platform/Processes.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/Installed.h"

extern char** environ;

namespace platform {
namespace {

cSystemProcesses& DefaultProcesses() {
    static cSystemProcesses processes;
    return processes;
}

}  // namespace

cSystemProcesses::~cSystemProcesses() {
    // Reap a program that has ended; one still running is left to run.
    if (m_Pid > 0) waitpid(m_Pid, nullptr, WNOHANG);
}

bool cSystemProcesses::Start(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& folder, std::string& why) {
    Running();  // reaps the previous one
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must stay unchanged until the spawn has
    // returned.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The folder change takes place in the child; this process keeps its own current folder.
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = -1;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number instead of setting errno.
    if (error != 0) {
        why = std::strerror(error);
        return false;
    }
    m_Pid = pid;
    return true;
}

bool cSystemProcesses::Running() {
    if (m_Pid <= 0) return false;
    int status = 0;
    const pid_t result = waitpid(m_Pid, &status, WNOHANG);
    // 0 means the child has not ended. Its pid means it has just been reaped, and -1 that there is
    // no such child to wait for; either way the number is forgotten, as the system may give it to
    // another process.
    if (result == 0) return true;
    m_Pid = -1;
    return false;
}

cProcesses& Processes() {
    cProcesses* installed = cInstalled<cProcesses>::Current();
    return installed ? *installed : DefaultProcesses();
}

std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::istringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // By convention an empty PATH entry means the current folder; it is passed over here.
        if (folder.empty()) continue;
        std::string candidate = folder + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

}  // namespace platform
