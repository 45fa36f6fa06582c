#pragma once
// What stage records cost in memory: the undo history weighs its steps with
// it, and the stage settings show what a stage of a given size needs.
#include <cstddef>
#include <cstdint>

#include "database/BlockRecord.h"
#include "database/CharaRecord.h"
#include "database/ItemRecord.h"

// Bytes one set of the three layers needs for a stage of this size: one
// record of each kind per cell, the pitch derived from the width. This is
// what a resize allocates for the new layers (the content of occupied cells
// is moved into them, not copied).
std::uint64_t EstimateSnapshotBytes(int width, int height);

// The heap a record holds beyond its own size: texts, conditions, flows,
// commands, with the allocator's bookkeeping of each block.
std::size_t HeapBytes(const cEdBlock& r);
std::size_t HeapBytes(const cEdChara& r);
std::size_t HeapBytes(const cEdItem& r);
