#pragma once
// Runs the built quorvan4-tool with arguments (quoted by the caller) in the
// current folder; its exit code, or -1 when it could not be run.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

inline int RunTool(const std::string& arguments) {
    std::string command = std::string("'") + QUORVAN_TOOL_PATH + "' " + arguments + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
