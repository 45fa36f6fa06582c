// The region pick of the right button: a rectangle of the stage becomes the
// brush; D cuts it, Q deletes it and R turns its characters around.
#include "stage/EditState.h"

namespace {
// The character inheritance group "右向き": a character that takes its facing
// from its palette entry keeps it.
constexpr std::size_t kFacingGroup = 5;
}  // namespace

// The press fixes the starting corner at the cursor, moves resize the shape to the region, and the
// release copies the region into the brush and returns to the mode of the current tool. Moves and
// releases count only while region mode and the drag are both on, so a release without its press
// does nothing.
void cEdEditState::RegionEvent(cEditTarget& target, ePointer event, bool shift) {
    switch (event) {
        case ePointer::kRightDown:
            m_RegionStartX = m_CursorX;
            m_RegionStartY = m_CursorY;
            m_Mode = kModeRegion;
            m_Shape = cShape{-1, 1, 1};
            m_Dragging = true;
            m_DragTicks = 0;
            break;
        case ePointer::kMove:
            if (m_Mode == kModeRegion && m_Dragging) {
                const cCellRect region = Region();
                m_Shape.width = region.width;
                m_Shape.height = region.height;
            }
            break;
        case ePointer::kRightUp:
            if (m_Mode == kModeRegion && m_Dragging) {
                CopyRegion(target, shift);
                m_Mode = ModeOfTool();
                m_Dragging = false;
            }
            break;
        default:
            break;
    }
}

void cEdEditState::CopyRegion(cEditTarget& target, bool shift) {
    const cCellRect region = Region();
    const cEdStage& stage = target.stage;
    ForEachLayer(EditLayers(shift), [&]<class T>() {
        // The cells start as empty records, so the parts of the region that lie outside the stage
        // stay empty in the brush. Rows follow one another: in a region 3 wide, column 2 of row 1
        // is cell 2 + 1 × 3 = 5.
        std::vector<T> cells(static_cast<std::size_t>(region.width) * region.height);
        const std::vector<T>& layer = target.stage.Layer<T>();
        for (int row = 0; row < region.height; ++row) {
            for (int column = 0; column < region.width; ++column) {
                const int x = region.x + column, y = region.y + row;
                if (stage.Geometry().Contains(x, y)) cells[column + row * region.width] = layer[stage.CellIndex(x, y)];
            }
        }
        m_Brush.Of<T>() = std::move(cells);
    });
    m_Shape = cShape{-1, region.width, region.height};
    // Every layer whose brush was picked keeps the shape it was picked with.
    if (shift) m_Stored.fill(m_Shape);
}

void cEdEditState::ClearRegion(cEditTarget& target, bool shift) {
    const cCellRect region = Region();
    const cEdStage& stage = target.stage;
    ForEachLayer(EditLayers(shift), [&]<class T>() {
        const std::vector<T>& layer = target.stage.Layer<T>();
        for (int y = region.y; y < region.y + region.height; ++y) {
            for (int x = region.x; x < region.x + region.width; ++x) {
                if (!stage.Geometry().Contains(x, y)) continue;
                const std::size_t index = stage.CellIndex(x, y);
                // Cells that are already empty are passed over, so Write runs only where there is
                // something to delete.
                if (!layer[index].IsEmpty()) Write(target, index, T());
            }
        }
    });
}

void cEdEditState::ReverseRegion(cEditTarget& target) {
    const cCellRect region = Region();
    cEdStage& stage = target.stage;
    for (int y = region.y; y < region.y + region.height; ++y) {
        for (int x = region.x; x < region.x + region.width; ++x) {
            if (!stage.Geometry().Contains(x, y)) continue;
            const std::size_t index = stage.CellIndex(x, y);
            const cEdChara& chara = stage.m_Charas[index];
            if (chara.IsEmpty() || chara.m_bbInherit.IsSet(kFacingGroup)) continue;
            // The history has to copy the record before the flip. Touch does nothing while no step
            // is open, and none is opened here, so the flip can be undone only if a step is
            // already open.
            m_History.Touch(stage.m_Charas, index);
            // chara refers to this same cell, which still holds its old facing when the right side
            // is read: 0 becomes 1, any other value becomes 0.
            stage.m_Charas[index].m_FacingRight = chara.m_FacingRight ? 0 : 1;
            Changed<cEdChara>(stage, index);
        }
    }
}
