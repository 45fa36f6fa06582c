#include "stage/StageHistoryHook.h"

#include "stage/RecordMemory.h"

namespace {
cStageHistoryHook g_DefaultHook;
cStageHistoryHook* g_pHook = nullptr;
}  // namespace

std::uint64_t cStageHistoryHook::EstimateSnapshotBytes(int width, int height) const {
    return ::EstimateSnapshotBytes(width, height);
}

cStageHistoryHook& StageHistory() { return g_pHook ? *g_pHook : g_DefaultHook; }

void SetStageHistory(cStageHistoryHook* hook) { g_pHook = hook; }
