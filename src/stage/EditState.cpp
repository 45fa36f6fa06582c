// The editing state: layer, tool and brush, the routing of canvas input, the
// clear commands and undo.
#include "stage/EditState.h"

#include <algorithm>
#include <cstdlib>

#include "base/Messages.h"
#include "stage/PaletteOps.h"
#include "text/Sjis.h"

// The undo history is the one member that survives: it is moved out, the whole state is replaced
// by a fresh one, and it is moved back.
void cEdEditState::ResetTools() {
    cUndoHistory history = std::move(m_History);
    *this = cEdEditState();
    m_History = std::move(history);
}

// Each layer remembers its own brush shape: the current one is stored under the old layer before
// the new layer's is fetched. The mode returns to the tool's even when the layer stays the same,
// and a number out of range changes nothing.
void cEdEditState::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) return;
    if (layer != m_Layer) {
        m_Stored[m_Layer] = m_Shape;
        m_Shape = m_Stored[layer];
        m_Layer = layer;
    }
    m_Mode = ModeOfTool();
}

void cEdEditState::SetTool(int tool) {
    if (tool < kToolPen || tool > kToolParams) return;
    m_Tool = tool;
    m_Mode = ModeOfTool();
}

// Repeats the brush shape as a tile in all directions and returns a row-major index into it.
// Adding the size before the second remainder keeps negative offsets in range: in a shape 3 wide
// and 2 high, column -1 and row 3 give 2 + 1 * 3 = 5.
int cEdEditState::TileCell(int column, int row) const {
    const int w = std::max(m_Shape.width, 1);
    const int h = std::max(m_Shape.height, 1);
    return (column % w + w) % w + (row % h + h) % h * w;
}

// Replaces the brush of this object type with one record taken from a palette entry. The matching
// 1 by 1 shape goes to the current shape if the type's layer is active, otherwise to the stored
// one, where SetLayer finds it later. An entry outside the list is recorded as 0.
template <class T>
void cEdEditState::TakeBrush(const cEditTarget& target, ePaletteKind palette, long long entry) {
    const eInheritCase situation = palette == kPaletteCommon ? kCaseCommonPlacement : kCaseStagePlacement;
    m_Brush.Of<T>().assign(
        1, TakeAsBrush<T>(palette, entry, DefaultInherit<T>(situation), target.common, target.stage.m_Palette));
    const auto& list = (palette == kPaletteCommon ? target.common : target.stage.m_Palette).template Of<T>();
    const bool inList = entry >= 0 && static_cast<unsigned long long>(entry) < list.size();
    const int layer = ObjectKindOf<T>();
    (layer == m_Layer ? m_Shape : m_Stored[layer]) = cShape{inList ? static_cast<int>(entry) : 0, 1, 1};
}

// The template body lives in this source file, so the types other files use it with must be
// instantiated here.
template void cEdEditState::TakeBrush<cEdBlock>(const cEditTarget&, ePaletteKind, long long);
template void cEdEditState::TakeBrush<cEdChara>(const cEditTarget&, ePaletteKind, long long);
template void cEdEditState::TakeBrush<cEdItem>(const cEditTarget&, ePaletteKind, long long);

// Converts canvas dots to the frame position, snapped to 32 dots, and to the stage cell under the
// cursor. With scrollX 5, px 70 gives frame 64 and cell 7.
void cEdEditState::MapPointer(const cEdStage& stage, const cCanvasView& view, int px, int py) {
    const bool inside = px >= 0 && py >= 0 && px < view.width && py < view.height;
    // Outside the canvas the pointer only counts while a drag holds it.
    if ((!inside && !m_Dragging) || view.width <= 0 || view.height <= 0) return;
    px = std::clamp(px, 0, view.width - 1);
    py = std::clamp(py, 0, view.height - 1);
    m_FrameX = px / 32 * 32;
    m_FrameY = py / 32 * 32;
    const int x = view.scrollX + px / 32;
    const int y = view.scrollY + py / 32;
    if (inside) {
        // Where the view reaches past the stage, the cursor stays on its last valid cell; a drag
        // outside the canvas is clamped to the stage instead.
        if (stage.Geometry().Contains(x, y)) {
            m_CursorX = x;
            m_CursorY = y;
        }
    } else {
        m_CursorX = std::clamp(x, 0, std::max(stage.m_Width - 1, 0));
        m_CursorY = std::clamp(y, 0, std::max(stage.m_Height - 1, 0));
    }
}

// The cursor is mapped before anything else because the tool handlers work from the cursor cell,
// not from px and py. Changes are announced once at the end, after the handlers have run.
void cEdEditState::Pointer(cEditTarget& target, const cCanvasView& view, ePointer event, int px, int py, bool shift) {
    if (!target.stageOpen) return;
    MapPointer(target.stage, view, px, py);
    switch (event) {
        case ePointer::kLeftDown:
            m_LeftHeld = true;
            break;
        case ePointer::kLeftUp:
            m_LeftHeld = false;
            break;
        case ePointer::kRightDown:
            m_RightHeld = true;
            break;
        case ePointer::kRightUp:
            m_RightHeld = false;
            break;
        case ePointer::kRightDouble:
            EditObject(target);
            Announce(target);
            return;
        case ePointer::kMove:
            break;
    }
    // A move counts for both sides: it can reach ToolEvent and also RegionEvent, whereas left
    // presses and releases never reach RegionEvent.
    const bool left = event == ePointer::kLeftDown || event == ePointer::kLeftUp || event == ePointer::kMove;
    if (left && m_Mode != kModeRegion) ToolEvent(target, event, shift);
    if (event != ePointer::kLeftDown && event != ePointer::kLeftUp) RegionEvent(target, event, shift);
    Announce(target);
}

// Uses an unscrolled view as large as the stage and aims at the middle of the cell, so cell 3
// becomes dot 112 and maps back to 3.
void cEdEditState::PointerAtCell(cEditTarget& target, ePointer event, int x, int y, bool shift) {
    const cCanvasView view{0, 0, target.stage.m_Width * 32, target.stage.m_Height * 32};
    Pointer(target, view, event, x * 32 + 16, y * 32 + 16, shift);
}

void cEdEditState::ToolEvent(cEditTarget& target, ePointer event, bool shift) {
    const bool down = event == ePointer::kLeftDown;
    const bool up = event == ePointer::kLeftUp;
    const bool heldMove = event == ePointer::kMove && m_LeftHeld;
    switch (m_Tool) {
        case kToolPen:
            // The step covers every layer, with or without Shift.
            if (down) BeginStep(target, kAllLayerBits);
            // The step opened on the press stays open through the held moves until the release, so
            // a whole stroke is undone at once.
            if (down || heldMove) PenAt(target, shift);
            if (up) EndStep(target);
            break;
        case kToolLine:
        case kToolRect:
            if (down) {
                (m_Tool == kToolLine ? m_LineStartX : m_RectStartX) = m_CursorX;
                (m_Tool == kToolLine ? m_LineStartY : m_RectStartY) = m_CursorY;
                m_Dragging = true;
                // DragTick scrolls on every eighth tick near the edge, so each drag counts from
                // zero.
                m_DragTicks = 0;
            } else if (up && m_Dragging) {
                // Lines and rectangles are drawn only on release, from the remembered start to the
                // current cursor.
                m_Tool == kToolLine ? DrawLine(target, shift) : DrawRectangle(target, shift);
                m_Dragging = false;
            }
            break;
        case kToolFill:
            if (down) Fill(target);
            break;
        case kToolParams:
            if (down) EditObject(target);
            break;
    }
}

void cEdEditState::Key(cEditTarget& target, eEditKey key, bool shift) {
    if (!target.stageOpen) return;
    if (key == eEditKey::kSpace) {
        SetLayer((m_Layer + 1) % kLayerCount);
        return;
    }
    // The region keys act while the right button holds a region.
    if (m_Mode != kModeRegion) return;
    // Without Shift, reversing applies to the character layer alone; returning here avoids opening
    // a step for nothing.
    if (key == eEditKey::kReverse && !shift && m_Layer != kPaletteCharas) return;
    BeginStep(target, EditLayers(shift));
    switch (key) {
        case eEditKey::kCut:
            // The copy must come before the clearing, which empties the cells it reads. Cutting
            // also leaves region mode, while deleting and reversing keep it.
            CopyRegion(target, shift);
            ClearRegion(target, shift);
            m_Mode = ModeOfTool();
            m_Dragging = false;
            break;
        case eEditKey::kDelete:
            ClearRegion(target, shift);
            break;
        default:
            ReverseRegion(target);
            break;
    }
    EndStep(target);
    Announce(target);
}

// Returns false when no stage is open, the command is out of range or the user does not answer
// yes. The table is indexed by the command, so its rows must keep the order of eClearCommand.
bool cEdEditState::Clear(cEditTarget& target, eClearCommand command) {
    static constexpr struct {
        const char* question;
        int layers;
    } kCommands[] = {
        {"全ての配置データ（ブロック・キャラ・アイテム）をクリアしますか？", kAllLayerBits},
        {"全てのブロックをクリアしますか？", kLayerBitBlocks},
        {"全てのキャラをクリアしますか？", kLayerBitCharas},
        {"全てのアイテムをクリアしますか？", kLayerBitItems},
    };
    if (!target.stageOpen || command < kClearAll || command > kClearItems) return false;
    const auto& c = kCommands[command];
    if (ShowMessageActive(text::Sjis(c.question), text::Sjis("データクリアの確認"), platform::eButtons::kYesNo) !=
        platform::eAnswer::kYes) {
        return false;
    }
    BeginStep(target, c.layers);
    ForEachLayer(c.layers, [&]<class T>() {
        std::vector<T>& layer = target.stage.Layer<T>();
        bool occupied = false;
        for (std::size_t i = 0; i < layer.size(); ++i) {
            if (layer[i].IsEmpty()) continue;
            // Occupied cells are passed to the history before the layer is wiped below, while
            // their contents are still there.
            m_History.Touch(layer, i);
            occupied = true;
        }
        // A layer that was already empty is not reported as changed.
        if (!occupied) return;
        layer.assign(layer.size(), T());
        m_ChangedLayers |= LayerBit<T>();
        m_ChangedCells = cCellArea::All();
    });
    EndStep(target);
    Announce(target);
    return true;
}

// The history fills in the changed layers and cells, which Announce then sends on; a result of 0
// means there was nothing to undo.
bool cEdEditState::Undo(cEditTarget& target) {
    if (!target.stageOpen || m_History.Undo(target.stage, target.common, m_ChangedLayers, m_ChangedCells) == 0)
        return false;
    Announce(target);
    return true;
}

bool cEdEditState::Redo(cEditTarget& target) {
    if (!target.stageOpen || m_History.Redo(target.stage, target.common, m_ChangedLayers, m_ChangedCells) == 0)
        return false;
    Announce(target);
    return true;
}

// The count is clamped before the comparison, so a request above the maximum succeeds without
// effect when the maximum is already set. A refused increase leaves both the stage and the history
// as they were.
bool cEdEditState::ChangeUndoCount(cEditTarget& target, int count) {
    count = std::clamp(count, 0, kMaxUndoCount);
    const int old = target.stage.m_UndoCount;
    if (count == old) return true;
    // Steps take memory only as edits fill them; a larger count is refused only
    // when there is no room left for any step.
    if (count > old && platform::Shell().FreePhysicalMemory() < kUndoReserveBytes) {
        ErrorBox(text::Sjis("メモリ不足により、「元に戻せる回数」が変更できませんでした！"));
        return false;
    }
    target.stage.m_UndoCount = count;
    target.documents.Changed({kDocStage, eDocChange::kContent});
    m_History.Allocate(count);
    return true;
}

void cEdEditState::BeginStep(cEditTarget& target, int layers) {
    m_History.Begin(target.stage, layers, !target.testPlaying);
}

void cEdEditState::EndStep(cEditTarget& target) { m_History.Commit(target.stage); }

// The pending changes are copied and cleared before the notice goes out, so a listener that calls
// back into the editor does not send them again.
void cEdEditState::Announce(cEditTarget& target) {
    if (m_ChangedLayers == 0) return;
    const cDocNotice notice = cDocNotice::Cells(m_ChangedLayers, m_ChangedCells);
    m_ChangedLayers = 0;
    m_ChangedCells = {};
    target.documents.Changed(notice);
}

// Writes one brush cell to the given layers at a stage position, skipping positions outside the
// stage. It opens no step and announces nothing; callers do both.
void cEdEditState::Place(cEditTarget& target, int layers, int cell, int x, int y) {
    if (!target.stage.Geometry().Contains(x, y) || cell < 0) return;
    const std::size_t index = target.stage.CellIndex(x, y);
    ForEachLayer(layers, [&]<class T>() {
        const std::vector<T>& brush = m_Brush.Of<T>();
        // Brushes of different layers may differ in size, so each is checked by itself: cell 1 of
        // a one-record brush writes nothing.
        if (static_cast<std::size_t>(cell) < brush.size()) Write(target, index, brush[cell]);
    });
}
