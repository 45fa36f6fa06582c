// The fill tool: the whole 4-connected region of cells equal to the clicked
// one, tiled with the brush aligned to the clicked cell.
#include <new>

#include "base/Messages.h"
#include "stage/EditState.h"

void cEdEditState::Fill(cEditTarget& target) {
    BeginStep(target, LayerBit(m_Layer));
    switch (m_Layer) {
        case kPaletteBlocks:
            FillLayer<cEdBlock>(target);
            break;
        case kPaletteCharas:
            FillLayer<cEdChara>(target);
            break;
        default:
            FillLayer<cEdItem>(target);
            break;
    }
    EndStep(target);
}

template <class T>
void cEdEditState::FillLayer(cEditTarget& target) {
    cEdStage& stage = target.stage;
    const grid::cGeometry g = stage.Geometry();
    if (!g.Contains(m_CursorX, m_CursorY)) return;
    std::vector<T>& layer = stage.Layer<T>();
    const std::vector<T>& brush = m_Brush.Of<T>();
    const T match = layer[g.Index(m_CursorX, m_CursorY)];
    auto matches = [&](const T& cell) { return cell.IsEmpty() == match.IsEmpty() && cell == match; };

    // An explicit stack instead of recursion: a region of any size fills
    // completely. Each cell is marked when it is filled and filled only once.
    std::vector<uint8_t> marks;
    std::vector<uint32_t> pending;
    try {
        marks.assign(g.CellCount(), 0);
        pending.reserve(1024);
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory();
        return;
    }
    auto visit = [&](int x, int y) {
        const std::size_t index = g.Index(x, y);
        if (marks[index] || !matches(layer[index])) return;
        marks[index] = 1;
        const int cell = TileCell(x - m_CursorX, y - m_CursorY);
        if (static_cast<std::size_t>(cell) < brush.size()) Write(target, index, brush[cell]);
        pending.push_back(static_cast<uint32_t>(index));
    };
    visit(m_CursorX, m_CursorY);
    const uint32_t columnMask = static_cast<uint32_t>(g.pitch - 1);
    while (!pending.empty()) {
        const uint32_t index = pending.back();
        pending.pop_back();
        const int x = static_cast<int>(index & columnMask);
        const int y = static_cast<int>(index >> g.shift);
        if (x > 0) visit(x - 1, y);
        if (x + 1 < g.width) visit(x + 1, y);
        if (y > 0) visit(x, y - 1);
        if (y + 1 < g.height) visit(x, y + 1);
    }

    if constexpr (std::is_same_v<T, cEdChara>) {
        // A fill with a player brush leaves one player: the last in row-major order.
        const std::vector<std::size_t> players = stage.PlayerCells();
        for (std::size_t k = 0; k + 1 < players.size(); ++k) m_History.Touch(layer, players[k]);
        stage.KeepSinglePlayer();
    }
}
