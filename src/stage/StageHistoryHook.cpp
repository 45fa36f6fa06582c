#include "stage/StageHistoryHook.h"

#include "database/BlockRecord.h"
#include "database/CharaRecord.h"
#include "database/ItemRecord.h"
#include "stage/GridGeometry.h"

namespace {
cStageHistoryHook g_DefaultHook;
cStageHistoryHook* g_pHook = nullptr;
}  // namespace

std::uint64_t cStageHistoryHook::EstimateSnapshotBytes(int width, int height) const {
    constexpr std::uint64_t kCellBytes = sizeof(cEdBlock) + sizeof(cEdChara) + sizeof(cEdItem);
    return grid::cGeometry::For(width, height).CellCount() * kCellBytes;
}

cStageHistoryHook& StageHistory() { return g_pHook ? *g_pHook : g_DefaultHook; }

void SetStageHistory(cStageHistoryHook* hook) { g_pHook = hook; }
