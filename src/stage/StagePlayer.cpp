// The player rules of a stage.
#include "stage/Stage.h"

namespace {
bool IsPlayer(const cEdChara& c) { return !c.IsEmpty() && c.m_Control == kControlPlayer; }
}  // namespace

// Scans row by row and returns the first player, or {-1, -1} if there is none. The size check
// covers an empty or short layer.
std::pair<int, int> cEdStage::FindPlayer() const {
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            std::size_t i = CellIndex(x, y);
            if (i < m_Charas.size() && IsPlayer(m_Charas[i])) return {x, y};
        }
    }
    return {-1, -1};
}

std::vector<std::size_t> cEdStage::PlayerCells() const {
    // Cell indexes grow in row-major order.
    std::vector<std::size_t> players;
    for (std::size_t i = 0; i < m_Charas.size(); ++i) {
        if (IsPlayer(m_Charas[i])) players.push_back(i);
    }
    return players;
}

// Keeps the last player: with players at 3, 8 and 20, cells 3 and 8 are emptied. Testing k + 1
// avoids unsigned wrap-around when there are none.
void cEdStage::KeepSinglePlayer() {
    const std::vector<std::size_t> players = PlayerCells();
    for (std::size_t k = 0; k + 1 < players.size(); ++k) m_Charas[players[k]] = cEdChara();
}
