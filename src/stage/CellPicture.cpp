#include "stage/CellPicture.h"

#include "database/BlockRecord.h"
#include "database/CharaBmp.h"
#include "database/CharaRecord.h"
#include "database/ItemRecord.h"

namespace {

constexpr int kTilesDown = 15;  // 32-dot sheets run down columns of 15
constexpr int kShotsDown = 30;  // the shot sheet's 16-dot slots run down columns of 30
constexpr int kShotDots = 16;
constexpr int kGraphicMax = 119;
constexpr int kHalf = kCellDots / 2;

constexpr cPartRect kWholeCell{0, 0, kCellDots, kCellDots};
// Items, and the marks over them, take the cell's top-right quarter.
constexpr cPartRect kItemQuarter{kHalf, 0, kHalf, kHalf};

cPartRect SheetTile(int n) {
    return {kCellDots * (n / kTilesDown), kCellDots * (n % kTilesDown), kCellDots, kCellDots};
}

// `inner`, given in a 32-dot cell, where that cell is drawn at `to`.
cPartRect Within(const cPartRect& to, const cPartRect& inner) {
    return {to.x + inner.x * to.width / kCellDots, to.y + inner.y * to.height / kCellDots,
            inner.width * to.width / kCellDots, inner.height * to.height / kCellDots};
}

// The object's own picture at `to`, `frame` cells to the right of its first;
// false when it has none.
bool AddGraphic(cCellPicture& picture, int kind, int n, bool facingRight, const cPartRect& to,
                const std::vector<cEdCharaBmp>& bitmaps, int frame = 0) {
    if (n <= 0 || n > kGraphicMax) return false;
    cPicturePart part;
    part.to = to;
    switch (kind) {
        case kSheetBlock:
            part.image = kImageBlock;
            part.from = SheetTile(n);
            break;
        case kSheetChara:
            // Each character sheet holds 15 characters, one to a row; the first column is its standing frame.
            part.image = CharaSheetImage(n / kTilesDown, facingRight);
            part.from = {0, kCellDots * (n % kTilesDown), kCellDots, kCellDots};
            break;
        case kSheetItem:
            // Each item has two frames side by side.
            part.image = kImageItem;
            part.from = {2 * kCellDots * (n / kTilesDown), kCellDots * (n % kTilesDown), kCellDots, kCellDots};
            break;
        case kSheetShot: {
            // Two 16-dot frames in a 32 × 16 slot; the first, centred in the cell.
            constexpr int kCentre = (kCellDots - kShotDots) / 2;
            part.image = kImageShot;
            part.from = {kCellDots * (n / kShotsDown), kShotDots * (n % kShotsDown), kShotDots, kShotDots};
            part.to = Within(to, {kCentre, kCentre, kShotDots, kShotDots});
            break;
        }
        case kSheetCharaBmp: {
            if (static_cast<std::size_t>(n) >= bitmaps.size()) return false;
            // The bitmap's first cell, however large, shrunk into the cell.
            const int side = MirrorStripWidth(bitmaps[n]);
            part.source = ePictureSource::kCharaBitmap;
            part.image = 2 * n + (facingRight ? 1 : 0);
            part.from = {0, 0, side, side};
            break;
        }
        default:
            return false;
    }
    part.from.x += frame * part.from.width;
    picture.Add(part);
    return true;
}

template <class T>
cCellPicture PictureOf(const T& record, bool facingRight, const cPartRect& to,
                       const std::vector<cEdCharaBmp>& bitmaps) {
    cCellPicture picture;
    if (!AddGraphic(picture, record.graphicKind, record.graphic, facingRight, to, bitmaps)) return picture;
    if (record.m_MarkMode != 0 && record.m_MarkNumber <= kGraphicMax)
        picture.Add({ePictureSource::kEditorImage, kImageMark, SheetTile(record.m_MarkNumber), to});
    return picture;
}

}  // namespace

cCellPicture CellPicture(const cEdBlock& record, const std::vector<cEdCharaBmp>& bitmaps) {
    return PictureOf(record, false, kWholeCell, bitmaps);
}

cCellPicture CellPicture(const cEdChara& record, const std::vector<cEdCharaBmp>& bitmaps) {
    return PictureOf(record, record.m_FacingRight != 0, kWholeCell, bitmaps);
}

cCellPicture CellPicture(const cEdItem& record, const std::vector<cEdCharaBmp>& bitmaps) {
    return PictureOf(record, false, kItemQuarter, bitmaps);
}

cCellPicture SheetGraphic(int sheet, int graphic, const std::vector<cEdCharaBmp>& bitmaps, int frame) {
    cCellPicture picture;
    AddGraphic(picture, sheet, graphic, false, kWholeCell, bitmaps, frame);
    return picture;
}
