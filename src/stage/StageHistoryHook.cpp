/*
 * Returns the installed undo history hook or a shared default, looked up afresh on each call.
 */
#include "stage/StageHistoryHook.h"

#include "platform/Installed.h"
#include "stage/RecordMemory.h"

namespace {
cStageHistoryHook g_DefaultHook;
}  // namespace

std::uint64_t cStageHistoryHook::EstimateSnapshotBytes(int width, int height) const {
    // Without the leading :: the method would call itself.
    return ::EstimateSnapshotBytes(width, height);
}

cStageHistoryHook& StageHistory() {
    cStageHistoryHook* installed = platform::cInstalled<cStageHistoryHook>::Current();
    return installed ? *installed : g_DefaultHook;
}
