#pragma once
// What the stage file and size commands ask of the undo history, which the
// editing state owns. Until the editing state installs its own, the history
// calls do nothing and the estimate is what the three layers themselves cost.
#include <cstdint>

class cStageHistoryHook {
public:
    virtual ~cStageHistoryHook() = default;
    // Empties the history (a new stage, a resize).
    virtual void Clear() {}
    // Rebuilds the history for the current stage's undo count and size.
    virtual void Allocate() {}
    // Bytes one saved state of a width × height stage takes.
    virtual std::uint64_t EstimateSnapshotBytes(int width, int height) const;
};

// The installed hook, or the default one.
cStageHistoryHook& StageHistory();
void SetStageHistory(cStageHistoryHook* hook);  // null restores the default
