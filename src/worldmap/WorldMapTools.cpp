// The world map canvas: chip painting, picking a brush from the map and
// placing events from the event palette.
#include <algorithm>
#include <cstdlib>

#include "worldmap/WorldEventDialog.h"
#include "worldmap/WorldMapEditState.h"

// A point inside the view gives its cell, or nothing when that cell is off the map. A point
// outside the view is pulled to the nearest view edge and its cell into the map, so it always
// gives a cell: px -5 becomes 0, which is column scroll.x.
std::optional<cMapCell> cWorldMapEditState::PointerCell(cMapCell scroll, int px, int py, int viewWidth,
                                                        int viewHeight) const {
    const cEdWorldMap& map = Map();
    bool inside = px >= 0 && py >= 0 && px < viewWidth && py < viewHeight;
    if (!inside) {
        // The inner max keeps the upper bound at 0 for an empty view, since std::clamp needs its
        // low bound not above its high one.
        px = std::clamp(px, 0, std::max(viewWidth - 1, 0));
        py = std::clamp(py, 0, std::max(viewHeight - 1, 0));
    }
    cMapCell cell{scroll.x + px / kCellDots, scroll.y + py / kCellDots};
    if (inside) return map.Geometry().Contains(cell.x, cell.y) ? std::optional(cell) : std::nullopt;
    return Clamp(cell);
}

cMapCell cWorldMapEditState::Clamp(cMapCell cell) const {
    const cEdWorldMap& map = Map();
    return {std::clamp(cell.x, 0, std::max(map.m_Width - 1, 0)), std::clamp(cell.y, 0, std::max(map.m_Height - 1, 0))};
}

// A press on the event palette places one event. On chips the step is recorded here once, and Move
// then paints without recording, so the whole stroke is undone together.
void cWorldMapEditState::LeftDown(cMapCell cell) {
    m_Cursor = Clamp(cell);
    Changed();
    if (m_bSelecting) return;
    if (m_Palette == kPaletteEvents) {
        PlaceTemplate(m_Cursor);
        return;
    }
    RecordStep();
    Paint(m_Cursor);
}

void cWorldMapEditState::Move(cMapCell cell, bool leftHeld) {
    m_Cursor = Clamp(cell);
    if (leftHeld && !m_bSelecting && m_Palette == kPaletteChips) Paint(m_Cursor);
}

// On the chip palette this starts a rectangle; while m_bSelecting is set, LeftDown and Move do not
// paint.
void cWorldMapEditState::RightDown(cMapCell cell) {
    m_Cursor = Clamp(cell);
    Changed();
    if (m_Palette == kPaletteEvents) {
        m_MenuCell = m_Cursor;  // the context menu acts on this cell
        return;
    }
    m_DragStart = m_Cursor;
    m_bSelecting = true;
    m_bDragging = true;
    m_Template = -1;
}

void cWorldMapEditState::RightUp(cMapCell cell) {
    m_Cursor = Clamp(cell);
    if (!m_bSelecting || !m_bDragging) return;
    // Must run before m_bSelecting is cleared, because CursorFrame gives the dragged rectangle
    // only while it is set.
    PickBrush();
    m_bSelecting = false;
    m_bDragging = false;
}

cMapFrame cWorldMapEditState::CursorFrame() const {
    if (!m_bSelecting) return {m_Cursor, m_BrushWidth, m_BrushHeight, false};
    // Both end cells count: a drag from x 5 back to x 2 gives left 2 and width 4.
    return {{std::min(m_DragStart.x, m_Cursor.x), std::min(m_DragStart.y, m_Cursor.y)},
            std::abs(m_Cursor.x - m_DragStart.x) + 1,
            std::abs(m_Cursor.y - m_DragStart.y) + 1,
            true};
}

void cWorldMapEditState::Paint(cMapCell at) {
    cEdWorldMap& map = Map();
    grid::cGeometry geometry = map.Geometry();
    int chipCount = static_cast<int>(map.m_Chips.size());
    // The brush is cut off at the right and bottom edges: at x 18 of a map 20 wide, a brush of 4
    // paints 2 columns. `at` itself must lie in the map, which the callers ensure through Clamp.
    int rows = std::min(m_BrushHeight, map.m_Height - at.y);
    int columns = std::min(m_BrushWidth, map.m_Width - at.x);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            int32_t chip = BrushAt(j, i);
            if (chip >= 0 && chip < chipCount) map.m_Cells[geometry.Index(at.x + j, at.y + i)] = chip;
        }
    }
}

void cWorldMapEditState::PickBrush() {
    const cEdWorldMap& map = Map();
    cMapFrame region = CursorFrame();
    // A larger region keeps only its top left part.
    m_BrushWidth = std::min(region.width, kMaxBrushWidth);
    m_BrushHeight = std::min(region.height, kMaxBrushHeight);
    m_Brush.assign(static_cast<std::size_t>(m_BrushWidth * m_BrushHeight), 0);
    grid::cGeometry geometry = map.Geometry();
    for (int r = 0; r < m_BrushHeight; ++r) {
        for (int c = 0; c < m_BrushWidth; ++c) {
            m_Brush[static_cast<std::size_t>(c + r * m_BrushWidth)] =
                map.m_Cells[geometry.Index(region.topLeft.x + c, region.topLeft.y + r)];
        }
    }
}

void cWorldMapEditState::PlaceTemplate(cMapCell at) {
    cEdWorldMap& map = Map();
    if (m_Template < 0 || m_Template >= static_cast<int>(map.m_Templates.size())) return;
    if (Option(kOptionEditPlaced) && map.EventAt(at.x, at.y)) {
        EditEventAt(at);
        return;
    }
    cEdWorldEvent event = map.m_Templates[static_cast<std::size_t>(m_Template)];
    if (Option(kOptionEditBeforePlacing)) {
        EditThenPlace(std::move(event), at);
    } else {
        Place(std::move(event), at);
    }
}

void cWorldMapEditState::EditEventAt(cMapCell at) {
    cEdWorldEvent* target = Map().EventAt(at.x, at.y);
    if (!target) return;
    cEdWorldEvent copy = *target;
    if (!WorldEventDialog().Edit(copy)) return;
    // Recorded only after OK, so a cancelled dialog leaves no step, and before the write, so that
    // the step holds the old event.
    RecordStep();
    // The event stays in its cell whatever position the dialog left in the copy.
    copy.m_X = at.x;
    copy.m_Y = at.y;
    *Map().EventAt(at.x, at.y) = std::move(copy);
    Changed();
}

void cWorldMapEditState::EditThenPlace(cEdWorldEvent event, cMapCell at) {
    cEdWorldMap& map = Map();
    event.m_X = at.x;
    event.m_Y = at.y;
    // Numbers are assigned before the dialog opens, so it edits the event with them already filled
    // in.
    if (Option(kOptionAutoNumber)) map.AssignWorldNumbers(event, map.EventAt(at.x, at.y));
    if (!WorldEventDialog().Edit(event)) return;
    RecordStep();
    map.PlaceEvent(event, at.x, at.y);
    Changed();
}

void cWorldMapEditState::Place(cEdWorldEvent event, cMapCell at) {
    cEdWorldMap& map = Map();
    RecordStep();
    if (Option(kOptionAutoNumber)) map.AssignWorldNumbers(event, map.EventAt(at.x, at.y));
    map.PlaceEvent(event, at.x, at.y);
    Changed();
}
