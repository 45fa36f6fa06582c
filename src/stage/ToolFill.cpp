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

    // Row by row, with an explicit stack of seeds instead of recursion: a
    // region of any size fills completely, and the layer is walked along its
    // rows, the order its cells lie in memory. Each cell is marked when it is
    // filled and filled only once.
    std::vector<uint8_t> marks;
    std::vector<uint32_t> seeds;
    try {
        marks.assign(g.CellCount(), 0);
        seeds.reserve(1024);
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory();
        return;
    }
    auto open = [&](int x, int y) {
        const std::size_t index = g.Index(x, y);
        return !marks[index] && matches(layer[index]);
    };
    auto fill = [&](int x, int y) {
        const std::size_t index = g.Index(x, y);
        marks[index] = 1;
        const int cell = TileCell(x - m_CursorX, y - m_CursorY);
        if (static_cast<std::size_t>(cell) < brush.size()) Write(target, index, brush[cell]);
    };
    // Seeds the first open cell of every open run of row y between left and right.
    auto seedRow = [&](int y, int left, int right) {
        if (y < 0 || y >= g.height) return;
        bool inRun = false;
        for (int x = left; x <= right; ++x) {
            const bool now = open(x, y);
            if (now && !inRun) seeds.push_back(static_cast<uint32_t>(g.Index(x, y)));
            inRun = now;
        }
    };
    seeds.push_back(static_cast<uint32_t>(g.Index(m_CursorX, m_CursorY)));
    while (!seeds.empty()) {
        const uint32_t seed = seeds.back();
        seeds.pop_back();
        const int x = g.X(seed);
        const int y = g.Y(seed);
        if (!open(x, y)) continue;  // filled from another seed since
        int left = x;
        while (left > 0 && open(left - 1, y)) --left;
        int right = x;
        while (right + 1 < g.width && open(right + 1, y)) ++right;
        for (int cx = left; cx <= right; ++cx) fill(cx, y);
        seedRow(y - 1, left, right);
        seedRow(y + 1, left, right);
    }

    if constexpr (std::is_same_v<T, cEdChara>) {
        // A fill with a player brush leaves one player: the last in row-major order.
        const std::vector<std::size_t> players = stage.PlayerCells();
        for (std::size_t k = 0; k + 1 < players.size(); ++k) {
            m_History.Touch(layer, players[k]);
            Changed<T>(stage, players[k]);
        }
        stage.KeepSinglePlayer();
    }
}
