/*
 * Keeps undo and redo steps for the cells and events of a world map, storing differences instead
 * of whole maps. Record runs before an edit and sets a full copy aside; the next Record, Undo or
 * Redo compares that copy with the edited map and turns it into a step. Undo and Redo are one move
 * in opposite directions, in which applying a step yields its reverse for the other stack. A step
 * fits only the state it was made for, so a mismatch in size, or a shortage of memory, drops the
 * whole history.
 */
#include "worldmap/WorldMapHistory.h"

#include <algorithm>
#include <iterator>

#include "platform/Shell.h"

namespace {

constexpr std::uint64_t kBytesPerEvent = 76;
constexpr std::uint64_t kBytesPerPage = 16;

std::uint64_t EventBytes(const std::vector<cEdWorldEvent>& events) {
    std::uint64_t bytes = 0;
    // An event with 2 pages counts as 76 + 2 * 16 = 108 bytes, however long its texts are.
    for (const cEdWorldEvent& e : events) bytes += kBytesPerEvent + kBytesPerPage * e.m_Pages.size();
    return bytes;
}

bool SameEvent(cEdWorldEvent& a, cEdWorldEvent& b) {
    // Pages are not among the event's registered fields, so they are compared separately, and
    // equal counts make the indexing below valid.
    if (!a.EqualFields(b) || a.m_Pages.size() != b.m_Pages.size()) return false;
    for (std::size_t i = 0; i < a.m_Pages.size(); ++i) {
        if (!a.m_Pages[i].EqualFields(b.m_Pages[i])) return false;
    }
    return true;
}

bool MemoryShort(std::uint64_t bytes) { return bytes >= platform::Shell().FreePhysicalMemory(); }

}  // namespace

std::uint64_t cWorldMapHistory::EstimateBytes(std::size_t cells, const std::vector<cEdWorldEvent>& events) {
    return sizeof(std::int32_t) * cells + EventBytes(events);
}

std::uint64_t cWorldMapHistory::cStep::EstimateBytes() const {
    return sizeof(cells[0]) * cells.size() + EventBytes(events);
}

bool cWorldMapHistory::Record(cEdWorldMap& map) {
    // Finishes the previous edit's step first; its copy would otherwise be overwritten below.
    Seal(map);
    m_Redo.clear();
    // When memory is short no copy is taken, so the coming edit cannot be undone.
    if (MemoryShort(EstimateBytes(map.m_Cells.size(), map.m_Events))) {
        Clear();
        return false;
    }
    while (m_Undo.size() >= kMaxSteps) m_Undo.pop_front();  // room for the step about to begin
    m_Pending = cPending{map.m_Cells, map.m_Events};
    return true;
}

void cWorldMapHistory::Seal(cEdWorldMap& map) {
    if (!m_Pending) return;
    cPending before = std::move(*m_Pending);
    m_Pending.reset();
    if (before.cells.size() != map.m_Cells.size()) {  // the map was reshaped under the history
        Clear();
        return;
    }
    cStep step;
    step.cellCount = before.cells.size();
    for (std::size_t i = 0; i < before.cells.size(); ++i) {
        // Only changed cells are kept, each with its index and its old chip.
        if (before.cells[i] != map.m_Cells[i]) step.cells.emplace_back(static_cast<std::uint32_t>(i), before.cells[i]);
    }
    std::vector<cEdWorldEvent>& now = map.m_Events;
    std::size_t shorter = std::min(before.events.size(), now.size());
    // Equal events at both ends are skipped and the stretch between is kept. With A B C D before
    // and A X D now, head and tail are both 1, so the step holds B C, to replace the one event at
    // index 1.
    std::size_t head = 0;
    while (head < shorter && SameEvent(before.events[head], now[head])) ++head;
    std::size_t tail = 0;
    // Subtracting head keeps an event from being matched twice: with A A before and A now, head is
    // 1 and tail stays 0.
    while (tail < shorter - head &&
           SameEvent(before.events[before.events.size() - 1 - tail], now[now.size() - 1 - tail])) {
        ++tail;
    }
    step.eventsFrom = head;
    step.eventsCount = now.size() - head - tail;
    auto first = before.events.begin() + static_cast<std::ptrdiff_t>(head);
    auto last = before.events.end() - static_cast<std::ptrdiff_t>(tail);
    step.events.assign(std::make_move_iterator(first), std::make_move_iterator(last));
    m_Undo.push_back(std::move(step));  // Record made room for it
}

std::optional<cWorldMapHistory::cStep> cWorldMapHistory::Apply(cStep& step, cEdWorldMap& map) {
    // Checked before anything is changed, so a refused step leaves the map untouched.
    if (step.cellCount != map.m_Cells.size() || step.eventsFrom + step.eventsCount > map.m_Events.size()) {
        return std::nullopt;
    }
    cStep back;
    back.cellCount = step.cellCount;
    back.eventsFrom = step.eventsFrom;
    back.eventsCount = step.events.size();
    back.cells.reserve(step.cells.size());
    // Puts the stored chip into the map and the chip it displaces into the reverse step: a cell
    // holding 7 with 3 stored becomes 3, and 7 is kept.
    for (auto [index, chip] : step.cells) back.cells.emplace_back(index, std::exchange(map.m_Cells[index], chip));
    auto first = map.m_Events.begin() + static_cast<std::ptrdiff_t>(step.eventsFrom);
    auto last = first + static_cast<std::ptrdiff_t>(step.eventsCount);
    // The current events must be moved out before the erase, or the reverse step could not bring
    // them back.
    back.events.assign(std::make_move_iterator(first), std::make_move_iterator(last));
    // The erase invalidates the old iterators, so the insert uses the position it returns.
    first = map.m_Events.erase(first, last);
    map.m_Events.insert(first, std::make_move_iterator(step.events.begin()),
                        std::make_move_iterator(step.events.end()));
    return back;
}

bool cWorldMapHistory::Push(std::deque<cStep>& stack, cStep step) {
    if (MemoryShort(step.EstimateBytes())) {
        Clear();
        return false;
    }
    while (stack.size() >= kMaxSteps) stack.pop_front();
    stack.push_back(std::move(step));
    return true;
}

bool cWorldMapHistory::Move(std::deque<cStep>& from, std::deque<cStep>& to, cEdWorldMap& map) {
    // Makes the latest edit a step of its own, so Undo takes that one first. Redo then finds
    // nothing, as Record emptied its stack.
    Seal(map);
    if (from.empty()) return false;
    cStep step = std::move(from.back());
    from.pop_back();
    std::optional<cStep> back = Apply(step, map);
    if (!back) {  // a step that no longer fits the map would damage it
        Clear();
        return false;
    }
    // The map has already changed by now, so the move counts as done even if Push runs short of
    // memory and clears the history.
    Push(to, std::move(*back));
    return true;
}

bool cWorldMapHistory::Undo(cEdWorldMap& map) { return Move(m_Undo, m_Redo, map); }

bool cWorldMapHistory::Redo(cEdWorldMap& map) { return Move(m_Redo, m_Undo, map); }

void cWorldMapHistory::Clear() {
    m_Undo.clear();
    m_Redo.clear();
    m_Pending.reset();
}
