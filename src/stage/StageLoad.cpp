/*
 * Loads a stage on a worker thread into a private clone, which is moved into the caller's stage
 * only after a complete read. LoadStageFile picks the file, has it checked for damage, then polls
 * the job until it ends or the caller gives up.
 */
#include "stage/StageLoad.h"

#include <chrono>

#include "base/Log.h"
#include "base/Messages.h"
#include "persist/LoadCancel.h"
#include "persist/Path.h"
#include "persist/ProjectFiles.h"
#include "persist/RecordFile.h"
#include "stage/StageFileSafety.h"
#include "text/Sjis.h"

cStageLoadJob::cStageLoadJob(const cEdStage& current, std::string path)
    : m_pStage(current.CloneRecord()), m_Path(std::move(path)) {
    // Started in the body, once the members it uses through `this` have been constructed.
    m_Loaded = std::async(std::launch::async, [this] {
                   cLoadCancelScope cancel(m_Cancel);
                   bool ok = LoadWholeFile(m_Path, [this](cReader& in) { m_pStage->Load(in); });
                   // Written before the future becomes ready, so Error() is to be read only after
                   // the wait.
                   if (!ok) m_Error = LastLoadError();
                   return ok;
               }).share();
}

cStageLoadJob::~cStageLoadJob() {
    Cancel();
    Wait();
}

bool cStageLoadJob::WaitFor(int ms) {
    return m_Loaded.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready;
}

void cStageLoadJob::Wait() { m_Loaded.wait(); }

void cStageLoadJob::Cancel() { m_Cancel = true; }

bool cStageLoadJob::TakeInto(cEdStage& target) {
    Wait();
    if (!m_Loaded.get()) return false;
    // This empties the job's own stage, so a successful take is meant to happen once.
    target.TakeRecord(std::move(*m_pStage));
    return true;
}

int LoadStageFile(cEdStage& stage, const std::string& path, bool newest, const std::function<bool()>& keepWaiting) {
    std::string file = path;
    if (newest) {
        auto found = FindNewestVersionFile(path, files::kStageExtension);
        if (!found) return 0;
        file = *found;
    }
    if (CheckAndRecover(file) == eStageFileCheck::kDamaged) return 0;

    cStageLoadJob job(stage, file);
    while (!job.WaitFor(0)) {
        if (keepWaiting && !keepWaiting()) {
            job.Cancel();
            job.Wait();
            ReportLog("Stage load abandoned: %s", file.c_str());
            return 0;
        }
        // Sleeps up to 20 ms between calls of keepWaiting, but wakes as soon as the load ends.
        job.WaitFor(20);
    }
    if (!job.TakeInto(stage)) {
        ErrorBoxf(text::Sjis("ステージファイル %s の読み込みに失敗しました！").c_str(), file.c_str());
        return 0;
    }
    return 1;
}
