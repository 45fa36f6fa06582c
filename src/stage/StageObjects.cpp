// The placed objects of a stage file: per layer, the count of occupied cells,
// then each occupied cell's index and record in row-major order.
#include <type_traits>

#include "base/Log.h"
#include "persist/ByteStream.h"
#include "persist/DataVersion.h"
#include "persist/LoadCancel.h"
#include "persist/RecordFile.h"
#include "refs/ProjectRefs.h"
#include "stage/Inheritance.h"
#include "stage/PaletteListsFile.h"
#include "stage/PaletteRefScope.h"
#include "stage/Stage.h"
#include "stage/StageVisitor.h"

namespace {

// Smallest entry: a cell index and an empty record stream.
constexpr std::size_t kMinCellBytes = 4 + 8;

// Reads a layer's placed cells: each into cellAt(index), then loaded(cell, index).
template <class T, class CellAt, class Loaded>
void LoadLayer(cReader& in, std::size_t cellCount, CellAt&& cellAt, Loaded&& loaded) {
    // Cells are already there (the stage size bounds them): only their children allocate.
    uint32_t n = in.U32();
    if (!in.CheckCount(n, static_cast<uint32_t>(cellCount), kMinCellBytes, 0)) return;
    for (uint32_t k = 0; k < n && in.Ok(); ++k) {
        if (k % 4096 == 0 && LoadCancelRequested()) {
            in.Fail("load cancelled");
            return;
        }
        uint32_t index = in.U32();
        if (index >= cellCount) {
            in.FailAt(in.Position() - sizeof index,
                      "an object placed on cell " + std::to_string(index) + " of a stage of " +
                          std::to_string(cellCount) + " cells",
                      VectorIndexErrorText(index, cellCount, sizeof(T)));
            return;
        }
        T& cell = cellAt(index);
        cell.Load(in);
        if (in.Ok()) loaded(cell, index);
    }
}

}  // namespace

bool cEdStage::CheckSize(cReader& in) {
    if (m_Width < 1 || m_Height < 1 || m_Width > kStageMaxSide || m_Height > kStageMaxSide ||
        grid::Pitch(m_Width) != m_Pitch || grid::PitchShift(m_Width) != m_PitchShift) {
        in.Fail("the stage size in the file is impossible");
        return false;
    }
    return true;
}

void cEdStage::LoadPlacedObjects(cReader& in) {
    ResetEmptyEntries(m_Palette);
    ResolveStageEntries(m_Palette, ProjectRefs().CommonPalette());
    if (!CheckSize(in)) return;
    const int width = m_Width, height = m_Height;
    m_Blocks.clear();
    m_Charas.clear();
    m_Items.clear();
    m_Width = m_Height = m_Pitch = m_PitchShift = 0;
    SetSize(width, height, 0, 0);
    // Each record resolves its inheritance as it is read: the stage palette
    // was read and resolved just before, the common palette is the project's.
    // Characters that behave alike share their flows, items their effects.
    cListSharing<cEdFlow> behaviours;
    cListSharing<cEdCommand> effects;
    auto layer = [&](auto& cells) {
        using T = typename std::decay_t<decltype(cells)>::value_type;
        LoadLayer<T>(
            in, cells.size(), [&](std::size_t index) -> T& { return cells[index]; },
            [&](T& r, std::size_t) {
                ResolveInheritance(r, ProjectRefs().CommonPalette(), m_Palette);
                if constexpr (std::is_same_v<T, cEdChara>) behaviours.Share(r.m_Flows);
                if constexpr (std::is_same_v<T, cEdItem>) effects.Share(r.m_Effects);
            });
    };
    layer(m_Blocks);
    layer(m_Charas);
    layer(m_Items);
}

bool cEdStage::ReadThrough(const std::string& path, cStageVisitor& visitor) {
    return LoadWholeFile(path, [&](cReader& in) {
        cPaletteRefScope reading(kPaletteStage, nullptr);
        LoadHead(in);
        ResetEmptyEntries(m_Palette);
        ResolveStageEntries(m_Palette, ProjectRefs().CommonPalette());
        if (!in.Ok() || !CheckSize(in)) return;
        // Cells resolve against the palette as read and are then checked as
        // Normalise checks them, against the normalised one.
        const cPaletteLists asRead = m_Palette;
        const std::size_t cellCount = Geometry().CellCount();
        m_Blocks.clear();
        m_Charas.clear();
        m_Items.clear();
        MigrateStage(LoadVersion());
        Normalise();
        visitor.Head(*this);
        auto layer = [&](auto& cells) {
            using T = typename std::decay_t<decltype(cells)>::value_type;
            visitor.Layer(LayerKey(cells));
            T scratch;
            LoadLayer<T>(
                in, cellCount, [&](std::size_t) -> T& { return scratch = T(); },
                [&](T& r, std::size_t index) {
                    ResolveInheritance(r, ProjectRefs().CommonPalette(), asRead);
                    cPaletteRefScope own(kPaletteStage, &m_Palette);
                    ValidateSource(r, ProjectRefs().CommonPalette(), m_Palette);
                    r.RepairPaletteRefs();
                    visitor.Cell(index, r);
                });
        };
        layer(m_Blocks);
        layer(m_Charas);
        layer(m_Items);
        LoadTail(in);
        if (in.Ok()) visitor.Tail(*this);
    });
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
