// Parameter editing: the data dialog of the object under the cursor.
#include "stage/EditState.h"
#include "stage/Inheritance.h"

namespace {

bool Occupied(const cEdStage& stage, int layer, std::size_t index) {
    switch (layer) {
        case kPaletteBlocks:
            return !stage.m_Blocks[index].IsEmpty();
        case kPaletteCharas:
            return !stage.m_Charas[index].IsEmpty();
        default:
            return !stage.m_Items[index].IsEmpty();
    }
}

}  // namespace

void cEdEditState::EditObject(cEditTarget& target) {
    const cEdStage& stage = target.stage;
    if (!stage.Geometry().Contains(m_CursorX, m_CursorY)) return;
    const std::size_t index = stage.CellIndex(m_CursorX, m_CursorY);
    // When the current layer's cell is empty, the object of another layer.
    static constexpr int kOthers[kLayerCount][2] = {
        {kPaletteCharas, kPaletteItems}, {kPaletteItems, kPaletteBlocks}, {kPaletteCharas, kPaletteBlocks}};
    int layer = m_Layer;
    if (!Occupied(stage, layer, index)) {
        layer = -1;
        for (int other : kOthers[m_Layer]) {
            if (Occupied(stage, other, index)) {
                layer = other;
                break;
            }
        }
        if (layer < 0) return;
    }
    // The layer is switched for the dialog and back after it.
    const int previous = m_Layer;
    SetLayer(layer);
    switch (layer) {
        case kPaletteBlocks:
            EditObjectOf<cEdBlock>(target, index);
            break;
        case kPaletteCharas:
            EditObjectOf<cEdChara>(target, index);
            break;
        default:
            EditObjectOf<cEdItem>(target, index);
            break;
    }
    SetLayer(previous);
}

template <class T>
void cEdEditState::EditObjectOf(cEditTarget& target, std::size_t index) {
    cPlacedObjectEditor* editor = PlacedObjectEditor();
    if (!editor) return;
    T copy = target.stage.Layer<T>()[index];
    if (!editor->Edit(copy)) return;
    // The object as it will be read back: a source its palette no longer
    // holds is dropped and the flagged groups come from the source.
    ValidateSource(copy, target.common, target.stage.m_Palette);
    ResolveInheritance(copy, target.common, target.stage.m_Palette);
    BeginStep(target, LayerBit<T>());
    Write(target, index, copy);
    EndStep(target);
}
