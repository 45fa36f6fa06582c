// The placed objects of a stage file: per layer, the count of occupied cells,
// then each occupied cell's index and record in row-major order.
#include <functional>

#include "app/Log.h"
#include "app/Project.h"
#include "persist/ByteStream.h"
#include "stage/Inheritance.h"
#include "stage/PaletteListsFile.h"
#include "stage/Stage.h"

namespace {

// Smallest entry: a cell index and an empty record stream.
constexpr std::size_t kMinCellBytes = 4 + 8;

template <class T>
void LoadLayer(std::vector<T>& cells, cReader& in, const std::function<void(T&)>& resolve) {
    // Cells are already there (the stage size bounds them): only their children allocate.
    uint32_t n = in.U32();
    if (!in.CheckCount(n, static_cast<uint32_t>(cells.size()), kMinCellBytes, 0)) return;
    for (uint32_t k = 0; k < n && in.Ok(); ++k) {
        uint32_t index = in.U32();
        if (index >= cells.size()) {
            in.FailAt(in.Position() - sizeof index,
                      "an object placed on cell " + std::to_string(index) + " of a stage of " +
                          std::to_string(cells.size()) + " cells",
                      VectorIndexErrorText(index, cells.size(), sizeof(T)));
            return;
        }
        T& cell = cells[index];
        cell.Load(in);
        resolve(cell);
    }
}

}  // namespace

void cEdStage::LoadPlacedObjects(cReader& in) {
    ResetEmptyEntries(m_Palette);
    if (m_Width < 1 || m_Height < 1 || m_Width > kStageMaxSide || m_Height > kStageMaxSide ||
        grid::Pitch(m_Width) != m_Pitch || grid::PitchShift(m_Width) != m_PitchShift) {
        in.Fail("the stage size in the file is impossible");
        return;
    }
    const int width = m_Width, height = m_Height;
    m_Blocks.clear();
    m_Charas.clear();
    m_Items.clear();
    m_Width = m_Height = m_Pitch = m_PitchShift = 0;
    SetSize(width, height, 0, 0);
    // Each record resolves its inheritance as it is read: the stage palette
    // was read just before, the common palette is the project's.
    LoadLayer<cEdBlock>(m_Blocks, in, [&](cEdBlock& r) { ResolveInheritance(r, CommonPaletteLists(), m_Palette); });
    LoadLayer<cEdChara>(m_Charas, in, [&](cEdChara& r) { ResolveInheritance(r, CommonPaletteLists(), m_Palette); });
    LoadLayer<cEdItem>(m_Items, in, [&](cEdItem& r) { ResolveInheritance(r, CommonPaletteLists(), m_Palette); });
}

namespace {

template <class T, class Before>
void SaveLayer(std::vector<T>& cells, const grid::cGeometry& g, cWriter& out, Before&& beforeSave) {
    uint32_t n = 0;
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) n += !cells[g.Index(x, y)].IsEmpty();
    }
    out.U32(n);
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            std::size_t index = g.Index(x, y);
            T& cell = cells[index];
            if (cell.IsEmpty()) continue;
            cell.cellX = static_cast<uint16_t>(x);
            cell.cellY = static_cast<uint16_t>(y);
            beforeSave(cell, index);
            out.U32(static_cast<uint32_t>(index));
            cell.Save(out);
        }
    }
}

}  // namespace

void cEdStage::SavePlacedObjects(cWriter& out) {
    const grid::cGeometry g = Geometry();
    SaveLayer(m_Blocks, g, out, [](cEdBlock&, std::size_t) {});

    // A computer character that carries the item on its cell names that item
    // by its position among the saved items, which are saved in the same
    // row-major order: the count of occupied item cells scanned before it.
    std::vector<int32_t> itemOrdinal(m_Items.size(), -1);
    int32_t saved = 0;
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            std::size_t index = g.Index(x, y);
            if (!m_Items[index].IsEmpty()) itemOrdinal[index] = saved++;
        }
    }
    SaveLayer(m_Charas, g, out, [&](cEdChara& c, std::size_t index) {
        bool holds = c.m_Control == kControlComputer && c.m_HoldsItem != 0;
        c.heldItemOrdinal = holds ? itemOrdinal[index] : -1;
    });
    SaveLayer(m_Items, g, out, [](cEdItem&, std::size_t) {});
}
