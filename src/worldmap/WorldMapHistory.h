#pragma once
// The world map's own undo and redo, at most three steps each. A step keeps
// only what its edit changed: the cells with their other chips and the
// stretch of the placed-event list that differs.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "worldmap/WorldMap.h"

class cWorldMapHistory {
public:
    static constexpr std::size_t kMaxSteps = 3;

    // Called before every edit of the cells or the placed events. The edit
    // becomes one step; the redo steps are dropped. When memory is short the
    // whole history is emptied instead and false returned (the edit still runs).
    bool Record(cEdWorldMap& map);
    // False when there was nothing to undo (or redo).
    bool Undo(cEdWorldMap& map);
    bool Redo(cEdWorldMap& map);
    void Clear();

    std::size_t UndoDepth() const { return m_Undo.size() + (m_Pending ? 1 : 0); }
    std::size_t RedoDepth() const { return m_Redo.size(); }

    // What a copy of the whole map's cells and events is taken to cost: 4
    // bytes per cell, 76 per event and 16 per page.
    static std::uint64_t EstimateBytes(std::size_t cells, const std::vector<cEdWorldEvent>& events);

private:
    struct cStep {
        std::vector<std::pair<std::uint32_t, std::int32_t>> cells;  // cell index, chip to restore
        std::size_t eventsFrom = 0;                                 // where the differing stretch starts
        std::size_t eventsCount = 0;                                // its length in the map the step applies to
        std::vector<cEdWorldEvent> events;                          // what replaces it
        std::size_t cellCount = 0;                                  // the map's cell count the step belongs to

        std::uint64_t EstimateBytes() const;
    };
    // The map as it was when the newest edit began. It becomes a step once the
    // edit is over (at the next record, undo or redo), so that a stroke of many
    // moves is one step of only the cells it changed.
    struct cPending {
        std::vector<std::int32_t> cells;
        std::vector<cEdWorldEvent> events;
    };

    void Seal(cEdWorldMap& map);
    // Applies `step` to `map` and returns the step that takes it back; nothing
    // (and `map` unchanged) when the step does not fit the map.
    static std::optional<cStep> Apply(cStep& step, cEdWorldMap& map);
    // Appends to `stack`, dropping its oldest step when full; empties the whole
    // history instead when memory is short.
    bool Push(std::deque<cStep>& stack, cStep step);
    bool Move(std::deque<cStep>& from, std::deque<cStep>& to, cEdWorldMap& map);

    std::deque<cStep> m_Undo;  // oldest first
    std::deque<cStep> m_Redo;
    std::optional<cPending> m_Pending;
};
