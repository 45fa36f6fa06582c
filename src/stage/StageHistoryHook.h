#pragma once
// What the stage file and size commands ask of the undo history, which the
// editing state owns. The project installs the editing state's; tests may
// install their own. The default does nothing.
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
    // Bytes the history holds now, which emptying it gives back.
    virtual std::uint64_t HeldBytes() const { return 0; }
};

// The hook installed with platform::cInstalled<cStageHistoryHook>, or the
// default one.
cStageHistoryHook& StageHistory();
