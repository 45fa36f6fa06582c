// Resizing the three layers of a stage.
#include "base/Log.h"
#include "base/Messages.h"
#include "stage/Stage.h"
#include "text/Sjis.h"

namespace {

// Moves the overlapping part of an old layer into a new one. Offsets are
// added to the destination when the stage grows at that edge and to the
// source when it shrinks there.
template <class T>
std::vector<T> Relaid(std::vector<T>& old, const grid::cGeometry& from, const grid::cGeometry& to, int shiftFromLeft,
                      int shiftFromTop) {
    std::vector<T> cells(to.CellCount());
    if (old.empty()) return cells;
    const int rows = std::min(from.height, to.height);
    const int cols = std::min(from.width, to.width);
    const int dstRow = shiftFromTop && to.height > from.height ? to.height - from.height : 0;
    const int srcRow = shiftFromTop && to.height < from.height ? from.height - to.height : 0;
    const int dstCol = shiftFromLeft && to.width > from.width ? to.width - from.width : 0;
    const int srcCol = shiftFromLeft && to.width < from.width ? from.width - to.width : 0;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            std::size_t source = from.Index(j + srcCol, i + srcRow);
            if (source < old.size()) cells[to.Index(j + dstCol, i + dstRow)] = std::move(old[source]);
        }
    }
    return cells;
}

}  // namespace

int cEdStage::SetSize(int width, int height, int shiftFromLeft, int shiftFromTop) {
    ReportLog("SetSize In");
    if (width == 0 || height == 0) {
        DebugMessage("%s", text::Sjis("SetSize()で 0 を指定しました！").c_str());
        return 0;
    }
    // Sizes no stage can have are refused like 0 rather than allocated.
    if (width < 0 || height < 0 || width > kStageMaxSide || height > kStageMaxSide) return 0;

    // A player that would fall off the kept part is first copied to (0, 0).
    if (!m_Charas.empty()) {
        auto [px, py] = FindPlayer();
        if (px != -1 && (px >= width || py >= height)) m_Charas[0] = m_Charas[CellIndex(px, py)];
    }

    const grid::cGeometry from = Geometry();
    const grid::cGeometry to = grid::cGeometry::For(width, height);
    m_Blocks = Relaid(m_Blocks, from, to, shiftFromLeft, shiftFromTop);
    m_Charas = Relaid(m_Charas, from, to, shiftFromLeft, shiftFromTop);
    m_Items = Relaid(m_Items, from, to, shiftFromLeft, shiftFromTop);
    m_Width = to.width;
    m_Height = to.height;
    m_Pitch = to.pitch;
    m_PitchShift = to.shift;
    m_PixelWidth = width * 32;
    m_PixelHeight = height * 32;
    ClampScrollLimits(width, height);
    return 1;
}
