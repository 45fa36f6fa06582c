/*
 * Records stage edits as steps and moves them between two stacks. Begin opens a step at the front
 * of the undo stack, Touch must see each cell before it changes, and Commit drops the cells that
 * ended as they began. Undo and Redo are the same Restore with the stacks swapped: it takes the
 * front step, exchanges its records with the stage's and pushes it onto the other stack. Begin and
 * Restore both commit first, so no step stays open across them. Byte counts kept along the way let
 * CheckMemory decide how many old steps to give up.
 */
#include "stage/UndoHistory.h"

#include <algorithm>

#include "platform/Shell.h"
#include "stage/Inheritance.h"
#include "stage/Stage.h"

namespace {

// Drops the cells of a step that hold what the stage holds now.
template <class T>
std::size_t DropUnchanged(cLayerChanges<T>& changes, const std::vector<T>& layer) {
    // Counts with the same sizes that Hold and Touch added, so the caller can subtract the result
    // from the step's bytes.
    std::size_t released = 0;
    std::erase_if(changes.m_Empty, [&](uint32_t index) {
        const bool same = layer[index].IsEmpty();
        if (same) released += sizeof(uint32_t);
        return same;
    });
    // Cells and runs are compacted in place: the write positions never pass the read positions, so
    // nothing unread is overwritten. If a run covers cells 4, 5 and 6 and only 5 is unchanged, 4
    // and 6 remain, the run's count becomes 2 and one index is released.
    std::size_t readCell = 0, keptCells = 0, keptRuns = 0;
    for (auto& run : changes.m_Runs) {
        auto& [record, count] = run;
        uint32_t kept = 0;
        for (uint32_t k = 0; k < count; ++k) {
            const uint32_t index = changes.m_Cells[readCell++];
            const T& now = layer[index];
            if (!now.IsEmpty() && now == record) {
                released += sizeof(uint32_t);
            } else {
                changes.m_Cells[keptCells++] = index;
                ++kept;
            }
        }
        if (kept == 0) {
            released += sizeof(run) + HeapBytes(record);
            continue;
        }
        count = kept;
        // The check avoids moving a run onto itself, which happens as long as no earlier run was
        // dropped.
        if (&changes.m_Runs[keptRuns] != &run) changes.m_Runs[keptRuns] = std::move(run);
        ++keptRuns;
    }
    changes.m_Cells.resize(keptCells);
    changes.m_Runs.erase(changes.m_Runs.begin() + static_cast<std::ptrdiff_t>(keptRuns), changes.m_Runs.end());
    return released;
}

// Puts the step's records into the layer and keeps the layer's records in
// their place; returns the bytes the step holds afterwards.
template <class T>
std::size_t Exchange(cLayerChanges<T>& changes, std::vector<T>& layer, const cPaletteLists& common,
                     const cPaletteLists& stagePalette) {
    cLayerChanges<T> other;
    std::size_t occupied = 0;
    // Counted before any record is moved out, so both lists of the new step can be reserved at
    // their exact sizes.
    auto count = [&](uint32_t index) { occupied += layer[index].IsEmpty() ? 0 : 1; };
    for (uint32_t index : changes.m_Empty) count(index);
    for (uint32_t index : changes.m_Cells) count(index);
    other.m_Cells.reserve(occupied);
    other.m_Empty.reserve(changes.m_Empty.size() + changes.m_Cells.size() - occupied);
    std::size_t bytes = 0;
    auto keep = [&](uint32_t index) {
        T& cell = layer[index];
        if (cell.IsEmpty()) {
            other.m_Empty.push_back(index);
            bytes += sizeof(uint32_t);
        } else {
            bytes += other.Hold(index, std::move(cell));
        }
    };
    for (uint32_t index : changes.m_Empty) {
        keep(index);
        // The record may just have been moved into the other step, so the cell needs a fresh empty
        // one.
        layer[index] = T();
    }
    // The runs carry no indices of their own: this iterator goes on from one run to the next, so
    // the runs must be visited in order and their counts must add up to the size of m_Cells.
    auto index = changes.m_Cells.begin();
    for (auto& [record, count] : changes.m_Runs) {
        // The palettes may have changed since the step was recorded. Every other
        // cell was resolved when its palette entry changed, so resolving the
        // restored ones brings the whole layer up to date; equal records
        // resolve alike, so a run's record is resolved once.
        ResolveInheritance(record, common, stagePalette);
        for (uint32_t k = 0; k < count; ++k, ++index) {
            keep(*index);
            // The last cell of a run takes the record itself, so a run of one cell makes no copy.
            if (k + 1 < count)
                layer[*index] = record;
            else
                layer[*index] = std::move(record);
        }
    }
    changes = std::move(other);
    return bytes;
}

}  // namespace

void cUndoHistory::Allocate(int count) {
    Clear();
    // Set after Clear, which puts the count to 0.
    m_Count = std::max(count, 0);
}

void cUndoHistory::Clear() {
    m_Undo.clear();
    m_Redo.clear();
    m_Count = 0;
    m_Recording = false;
    m_Unchecked = 0;
    ClearMarks();
}

void cUndoHistory::Begin(cEdStage& stage, int layers, bool allowed) {
    // Runs even when the new edit will not be recorded, so that its changes cannot end up in the
    // previous step.
    Commit(stage);
    if (m_Count <= 0 || !allowed) return;
    m_Redo.clear();
    m_Undo.emplace_front().m_Layers = layers;
    Trim(m_Undo);
    m_Recording = true;
}

void cUndoHistory::Commit(cEdStage& stage) {
    if (!m_Recording) return;
    cUndoStep& step = m_Undo.front();
    ForEachLayer(kAllLayerBits, [&]<class T>() {
        std::size_t released = DropUnchanged(step.Of<T>(), stage.Layer<T>());
        step.m_Bytes -= released;
        // An earlier check may already have reset m_Unchecked while the step was growing, so more
        // can be released than is still unchecked; the minimum keeps the unsigned value from
        // wrapping.
        m_Unchecked -= std::min(m_Unchecked, released);
    });
    // Recording is still on here, so CheckMemory leaves the open step until last among the undo
    // steps.
    CheckMemory();
    ClearMarks();
    m_Recording = false;
}

int cUndoHistory::Undo(cEdStage& stage, const cPaletteLists& common, int& changedLayers, cCellArea& changedCells) {
    return Restore(m_Undo, m_Redo, stage, common, changedLayers, changedCells);
}

int cUndoHistory::Redo(cEdStage& stage, const cPaletteLists& common, int& changedLayers, cCellArea& changedCells) {
    return Restore(m_Redo, m_Undo, stage, common, changedLayers, changedCells);
}

int cUndoHistory::Restore(std::deque<cUndoStep>& from, std::deque<cUndoStep>& to, cEdStage& stage,
                          const cPaletteLists& common, int& changedLayers, cCellArea& changedCells) {
    Commit(stage);
    // Tested after Commit, whose memory check may have emptied the stack.
    if (m_Count <= 0 || from.empty()) return 0;
    cUndoStep step = std::move(from.front());
    from.pop_front();
    const std::size_t before = step.m_Bytes;
    step.m_Bytes = 0;
    const grid::cGeometry g = stage.Geometry();
    ForEachLayer(kAllLayerBits, [&]<class T>() {
        cLayerChanges<T>& changes = step.Of<T>();
        step.m_Bytes += Exchange(changes, stage.Layer<T>(), common, stage.m_Palette);
        if (changes.empty()) return;
        changedLayers |= LayerBit<T>();
        for (const auto* cells : {&changes.m_Empty, &changes.m_Cells}) {
            for (uint32_t index : *cells) changedCells.Add(g.X(index), g.Y(index));
        }
    });
    const int layers = step.m_Layers;
    // Only growth has to be weighed: a step going from 400 to 1000 bytes leaves 600 unchecked, one
    // that shrinks leaves 0.
    m_Unchecked = step.m_Bytes > before ? step.m_Bytes - before : 0;
    to.push_front(std::move(step));
    Trim(to);
    CheckMemory();
    return layers;
}

std::size_t cUndoHistory::Bytes() const {
    std::size_t bytes = 0;
    for (const cUndoStep& step : m_Undo) bytes += step.m_Bytes;
    for (const cUndoStep& step : m_Redo) bytes += step.m_Bytes;
    return bytes;
}

void cUndoHistory::CheckMemory() {
    const std::uint64_t need = kUndoReserveBytes + m_Unchecked;
    m_Unchecked = 0;
    const std::uint64_t free = platform::Shell().FreePhysicalMemory();
    if (free >= need) return;
    // With 1 MiB unchecked, 257 MiB must be free. If 250 MiB are, the shortfall is 7 MiB, and
    // oldest steps of 5 and 4 MiB both go.
    std::uint64_t shortfall = need - free;
    // Oldest first: the far end of the undo stack (the open step last), then
    // the far end of the redo stack.
    for (std::deque<cUndoStep>* stack : {&m_Undo, &m_Redo}) {
        while (shortfall > 0 && !stack->empty()) {
            shortfall -= std::min<std::uint64_t>(shortfall, stack->back().m_Bytes);
            stack->pop_back();
        }
    }
    // Touch and Commit use the front of the undo stack while recording, so recording cannot stay
    // on with that stack empty.
    if (m_Undo.empty() && m_Recording) {
        // Not even the open step fits: the edit goes on unrecorded.
        m_Recording = false;
        ClearMarks();
    }
}

void cUndoHistory::Trim(std::deque<cUndoStep>& stack) {
    while (static_cast<int>(stack.size()) > m_Count) stack.pop_back();
}

void cUndoHistory::ClearMarks() {
    for (auto& touched : m_Touched) std::fill(touched.begin(), touched.end(), uint8_t{0});
}
