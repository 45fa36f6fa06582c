/*
 * Picks the sheet image for a graphic kind and converts between dots and cell numbers.
 */
#include "objects/SheetPick.h"

#include "database/AnimeRecords.h"

namespace {

constexpr int kCellsDown = 15;
constexpr int kColumns = 8;

}  // namespace

std::optional<eEditorImage> GraphicSheetImage(int graphicKind) {
    switch (graphicKind) {
        case kSheetBlock:
            return kImageBlockPalette;
        case kSheetChara:
            return kImageCharaPalette;
        case kSheetItem:
            return kImageItemPalette;
        case kSheetShot:
            return kImageShotPalette;
        default:
            return std::nullopt;
    }
}

std::optional<int> SheetNumberAt(int x, int y) {
    // Negative dots must go before the division, which truncates toward zero and would put -5 in
    // cell 0.
    if (x < 0 || y < 0 || x >= kColumns * kCellDots || y >= kCellsDown * kCellDots) return std::nullopt;
    // With 32-dot cells, (40, 70) is column 1, row 2, so 1 * 15 + 2 = 17.
    return (x / kCellDots) * kCellsDown + y / kCellDots;
}

cPartRect SheetNumberCell(int n) {
    return {kCellDots * (n / kCellsDown), kCellDots * (n % kCellsDown), kCellDots, kCellDots};
}
