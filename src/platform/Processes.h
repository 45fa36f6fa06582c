#pragma once
// Starting another program (the game program of a test play) and noticing
// that it has ended. The default implementation uses the system's process
// calls directly; the editor may install its own.
#include <string>
#include <vector>

namespace platform {

class cProcesses {
public:
    virtual ~cProcesses() = default;
    // Starts `program` (a native path) with `arguments` in `folder`. On failure
    // returns false with the reason in `why` (UTF-8).
    virtual bool Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
                       std::string& why) = 0;
    // True while the program started last still runs.
    virtual bool Running() = 0;
};

class cSystemProcesses : public cProcesses {
public:
    ~cSystemProcesses() override;
    bool Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
               std::string& why) override;
    bool Running() override;

private:
    int m_Pid = -1;
};

// The one installed with cInstalled<cProcesses>, else the system's.
cProcesses& Processes();

// The full path of `name` found on PATH; empty when it is not there.
std::string FindOnPath(const std::string& name);

}  // namespace platform
