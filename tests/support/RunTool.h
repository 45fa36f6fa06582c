#pragma once
// Runs the built quorvan4-tool with arguments (quoted by the caller) in the
// current folder.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

struct cToolRun {
    int exitCode;  // -1 when it could not be run
    std::string out;
    std::string err;
};

inline cToolRun RunToolCaptured(const std::string& arguments) {
    std::string command =
        std::string("'") + QUORVAN_TOOL_PATH + "' " + arguments + " >tool-out.txt 2>tool-err.txt";
    int status = std::system(command.c_str());
    auto slurp = [](const char* name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    return {status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp("tool-out.txt"),
            slurp("tool-err.txt")};
}

// Its exit code alone.
inline int RunTool(const std::string& arguments) { return RunToolCaptured(arguments).exitCode; }
