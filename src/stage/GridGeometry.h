#pragma once
// Geometry of the cell grids (stage layers, world map). Cells are stored row
// by row with a row pitch that is a power of two, so the cell at column x,
// row y has index (y << shift) + x. Columns from the width up to the pitch
// exist in the vector but are never shown, edited or saved.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace grid {

// Far beyond any real grid; keeps the pitch arithmetic of a damaged file in range.
inline constexpr int kMaxSide = 1 << 20;

// How many times width - 1 can be halved before it reaches 0: width 1 gives 0,
// 20 gives 5, 512 gives 9.
constexpr int PitchShift(int width) {
    int shift = 0;
    for (int rest = width - 1; rest > 0; rest /= 2) ++shift;
    return shift;
}

// The smallest power of two not below the width.
constexpr int Pitch(int width) { return 1 << PitchShift(width); }

struct cGeometry {
    int width = 0;
    int height = 0;
    int pitch = 0;
    int shift = 0;

    static constexpr cGeometry For(int width, int height) {
        return cGeometry{width, height, Pitch(width), PitchShift(width)};
    }
    constexpr std::size_t CellCount() const {
        return static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height);
    }
    constexpr bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    constexpr std::size_t Index(int x, int y) const {
        return (static_cast<std::size_t>(y) << shift) + static_cast<std::size_t>(x);
    }
    constexpr int X(std::size_t index) const { return static_cast<int>(index & static_cast<std::size_t>(pitch - 1)); }
    constexpr int Y(std::size_t index) const { return static_cast<int>(index >> shift); }
};

// Rebuilds `cells` (laid out as `from`) for `to`: the overlapping top-left
// part keeps its cells, every other cell becomes `fill` (as does a cell the
// old vector is too short to hold).
template <class T>
void Relayout(std::vector<T>& cells, const cGeometry& from, const cGeometry& to, const T& fill) {
    std::vector<T> result(to.CellCount(), fill);
    int width = std::min(from.width, to.width);
    int height = std::min(from.height, to.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::size_t source = from.Index(x, y);
            if (source < cells.size()) result[to.Index(x, y)] = std::move(cells[source]);
        }
    }
    cells.swap(result);
}

}  // namespace grid
