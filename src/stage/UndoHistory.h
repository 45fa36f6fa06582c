#pragma once
// The undo and redo history of the stage's three layers. A step keeps only the
// cells an edit changed: for each, its index and the record it held on the
// other side of the step (before the edit while the step waits to be undone,
// after it while it waits to be redone); undo and redo exchange those records
// with the stage's. A step costs what it changed, however large the stage.
// Cells met one after another that held equal records keep that record once,
// so a filled area costs its cell indices, and undoing a fill of a whole layer
// needs no fresh memory for the layer's records.
//
// Both stacks hold at most the stage's undo count. Memory is weighed as steps
// grow: when the machine would be left with less than kUndoReserveBytes free,
// the oldest steps go first; if even the newest cannot be kept, the history
// empties and the edit goes ahead unrecorded. The stage itself is never touched
// by that, and the count is never changed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "refs/Documents.h"
#include "stage/PaletteLists.h"
#include "stage/RecordMemory.h"
#include "stage/StageLayers.h"

class cEdStage;

// "元に戻せる回数" of a stage: 0..9.
inline constexpr int kMaxUndoCount = 9;

// Free memory the history leaves to the rest of the machine.
inline constexpr std::uint64_t kUndoReserveBytes = 256ull << 20;
// A growing step asks for free memory each time it has gained this much.
inline constexpr std::size_t kUndoCheckEveryBytes = 1u << 20;

// The cells of one layer a step changed, with the records they held.
template <class T>
struct cLayerChanges {
    std::vector<uint32_t> m_Empty;  // cells that were empty
    std::vector<uint32_t> m_Cells;  // cells that held a record, run after run
    // Each run's record and how many of m_Cells, in order, held it.
    std::vector<std::pair<T, uint32_t>> m_Runs;
    bool empty() const { return m_Empty.empty() && m_Cells.empty(); }

    // Adds cell `index`, which held `record` (not empty); returns the bytes
    // the step gained.
    template <class R>
    std::size_t Hold(uint32_t index, R&& record) {
        m_Cells.push_back(index);
        if (!m_Runs.empty() && m_Runs.back().first == record) {
            ++m_Runs.back().second;
            return sizeof(uint32_t);
        }
        const std::size_t bytes = sizeof(uint32_t) + sizeof(m_Runs.front()) + HeapBytes(record);
        m_Runs.emplace_back(std::forward<R>(record), 1);
        return bytes;
    }
};

struct cUndoStep {
    int m_Layers = 0;  // the layers the edit named (eLayerBits)
    cLayerChanges<cEdBlock> m_Blocks;
    cLayerChanges<cEdChara> m_Charas;
    cLayerChanges<cEdItem> m_Items;
    std::size_t m_Bytes = 0;  // what the step holds: its entries and their records' heap

    template <class T>
    cLayerChanges<T>& Of() {
        return PerKind<T>(m_Blocks, m_Charas, m_Items);
    }
};

class cUndoHistory {
public:
    // Empties both stacks; from now on at most `count` steps are kept.
    void Allocate(int count);
    // Empties both stacks; nothing is recorded until the next Allocate.
    void Clear();

    // Opens a new step for an edit of `layers` (not 0) and empties the redo
    // stack; the oldest step falls off when the stack is full. Records nothing
    // with a count of 0 or when not `allowed` (while a test play runs).
    void Begin(cEdStage& stage, int layers, bool allowed);
    // Called before the open step changes cell `index` of `layer`; a cell
    // touched again in the same step keeps its first record.
    template <class T>
    void Touch(const std::vector<T>& layer, std::size_t index);
    // Closes the open step: cells that ended as they began leave it.
    void Commit(cEdStage& stage);

    // Restore the newest step (of the undo or the redo stack) and move it to
    // the other stack, re-resolving the inheritance of every restored object.
    // Return the layers the step named, 0 when there was nothing to do; the
    // layers whose cells changed are added to `changedLayers` (eLayerBits)
    // and the cells to `changedCells`.
    int Undo(cEdStage& stage, const cPaletteLists& common, int& changedLayers, cCellArea& changedCells);
    int Redo(cEdStage& stage, const cPaletteLists& common, int& changedLayers, cCellArea& changedCells);

    int Count() const { return m_Count; }
    int UndoDepth() const { return static_cast<int>(m_Undo.size()); }
    int RedoDepth() const { return static_cast<int>(m_Redo.size()); }
    bool Recording() const { return m_Recording; }
    // What all steps hold, in bytes.
    std::size_t Bytes() const;

private:
    int Restore(std::deque<cUndoStep>& from, std::deque<cUndoStep>& to, cEdStage& stage, const cPaletteLists& common,
                int& changedLayers, cCellArea& changedCells);
    // Makes room for the m_Unchecked bytes the history has just gained,
    // dropping the oldest steps when the machine runs short.
    void CheckMemory();
    void Trim(std::deque<cUndoStep>& stack);
    void ClearMarks();

    std::deque<cUndoStep> m_Undo;  // newest first; while recording, the front is the open step
    std::deque<cUndoStep> m_Redo;  // newest first
    int m_Count = 0;
    bool m_Recording = false;
    std::size_t m_Unchecked = 0;                              // bytes gained since memory was last checked
    std::array<std::vector<uint8_t>, kLayerCount> m_Touched;  // cells the open step holds, per layer
};

template <class T>
void cUndoHistory::Touch(const std::vector<T>& layer, std::size_t index) {
    if (!m_Recording || index >= layer.size()) return;
    std::vector<uint8_t>& touched = m_Touched[ObjectKindOf<T>()];
    if (touched.size() != layer.size()) touched.assign(layer.size(), 0);
    if (touched[index]) return;
    touched[index] = 1;
    cUndoStep& step = m_Undo.front();
    cLayerChanges<T>& changes = step.Of<T>();
    const T& cell = layer[index];
    std::size_t bytes;
    if (cell.IsEmpty()) {
        changes.m_Empty.push_back(static_cast<uint32_t>(index));
        bytes = sizeof(uint32_t);
    } else {
        bytes = changes.Hold(static_cast<uint32_t>(index), cell);
    }
    step.m_Bytes += bytes;
    m_Unchecked += bytes;
    if (m_Unchecked >= kUndoCheckEveryBytes) CheckMemory();
}
