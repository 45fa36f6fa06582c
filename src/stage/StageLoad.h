#pragma once
// Loading a stage file on a worker thread, so that the editor keeps painting
// while a large stage comes in and the user can abandon the load.
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "stage/Stage.h"

class cStageLoadJob {
public:
    // Starts reading the stage file at `path` (stored form) into a new stage.
    // What a stage file does not hold is taken from `current`, as a load in
    // place would.
    cStageLoadJob(const cEdStage& current, std::string path);
    // An unfinished load is cancelled and waited for.
    ~cStageLoadJob();
    cStageLoadJob(const cStageLoadJob&) = delete;
    cStageLoadJob& operator=(const cStageLoadJob&) = delete;

    // True once the load has ended; waits up to `ms` milliseconds for that.
    bool WaitFor(int ms);
    void Wait();
    // Asks the worker to stop; the load then ends as failed.
    void Cancel();

    // Once ended: true when the file was read whole, and the stage then moves
    // into `target`; false leaves `target` as it was.
    bool TakeInto(cEdStage& target);
    // Why the load failed.
    const std::string& Error() const { return m_Error; }

private:
    std::unique_ptr<cRecord> m_pStage;
    std::string m_Path;
    std::string m_Error;
    std::atomic<bool> m_Cancel{false};
    std::shared_future<bool> m_Loaded;
};

// Loads the stage file at `path` into `stage` after the damage check; with
// `newest`, the newest version-suffixed file of that name ("stg4_NNN"). The
// load runs on a worker thread; `keepWaiting` is called meanwhile and a false
// answer abandons the load. 1 when the stage was loaded; 0 leaves the stage
// unchanged, and a file that could not be read has been reported to the user.
int LoadStageFile(cEdStage& stage, const std::string& path, bool newest, const std::function<bool()>& keepWaiting = {});
