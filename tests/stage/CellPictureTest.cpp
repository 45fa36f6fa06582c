/*
 * Checks which picture parts a map cell is made of: the image a part is cut from, the rectangle in
 * it and the place in a 32 by 32 cell. The first test builds block, character and item records,
 * passes each to CellPicture with a list of special bitmaps and compares the parts in drawing
 * order, graphic before mark. The second calls SheetGraphic directly with a sheet kind, a number
 * and sometimes an animation frame. Only rectangles and image numbers are compared, so no image
 * files are needed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "database/BlockRecord.h"
#include "database/CharaBmp.h"
#include "database/CharaRecord.h"
#include "database/ItemRecord.h"
#include "stage/CellPicture.h"

namespace {

constexpr ePictureSource kImage = ePictureSource::kEditorImage;
constexpr cPartRect kWhole{0, 0, 32, 32};
// The top-right 16 by 16 dots of the cell, where an item's graphic and its mark are drawn.
constexpr cPartRect kQuarter{16, 0, 16, 16};

// Builds any of the three record types, which share these four member names. The casts narrow to
// the member types, so kinds must fit 8 bits and graphic numbers 16.
template <class T>
T Record(int kind, int graphic, int markMode = 0, int mark = 0) {
    T record;
    record.graphicKind = static_cast<uint8_t>(kind);
    record.graphic = static_cast<uint16_t>(graphic);
    record.m_MarkMode = static_cast<uint8_t>(markMode);
    record.m_MarkNumber = static_cast<uint16_t>(mark);
    return record;
}

cEdChara FacingRight(cEdChara chara) {
    chara.m_FacingRight = 1;
    return chara;
}

// Copies the parts into a vector, so that they can be compared with the expected list and a
// difference in number also fails.
std::vector<cPicturePart> Parts(const cCellPicture& picture) { return {picture.begin(), picture.end()}; }

TEST(CellPictureTest, RecordsGiveTheirSheetTilesAndMarks) {
    // Number 1 is a giant of scale 3, so its first cell is 3 x 32 = 96 dots wide and high. Number
    // 2 keeps plain cells, and 3 is the first number beyond the list.
    std::vector<cEdCharaBmp> bitmaps(3);
    bitmaps[1].m_Giant = 1;
    bitmaps[1].m_GiantScale = 3;

    struct cCase {
        const char* what;
        std::function<cCellPicture()> picture;
        std::vector<cPicturePart> expected;
    };
    // The record is captured by copy because the argument is a temporary that is gone before the
    // picture is made. The bitmaps are captured by reference and outlive the cases.
    const auto of = [&](const auto& record) { return [&bitmaps, record] { return CellPicture(record, bitmaps); }; };
    // Sheets are numbered downwards, 15 tiles to a column: block 17 is column 17 / 15 = 1, row 17
    // % 15 = 2, so its tile starts at 32, 64. Characters use the quotient as the sheet, and items
    // double the column for their two frames. For a special bitmap the expected image number is
    // twice its own, plus one when facing right: 1 gives 3, 2 gives 4.
    const std::vector<cCase> cases = {
        {"graphic 0 draws nothing, mark neither", of(Record<cEdBlock>(kSheetBlock, 0, 1, 5)), {}},
        {"block tile 17", of(Record<cEdBlock>(kSheetBlock, 17)), {{kImage, kImageBlock, {32, 64, 32, 32}, kWhole}}},
        {"block with mark 20 shown in the editor only",
         of(Record<cEdBlock>(kSheetBlock, 17, 2, 20)),
         {{kImage, kImageBlock, {32, 64, 32, 32}, kWhole}, {kImage, kImageMark, {32, 160, 32, 32}, kWhole}}},
        {"hidden mark",
         of(Record<cEdBlock>(kSheetBlock, 17, 0, 20)),
         {{kImage, kImageBlock, {32, 64, 32, 32}, kWhole}}},
        {"character 37 facing left: sheet 2, row 7, first column",
         of(Record<cEdChara>(kSheetChara, 37)),
         {{kImage, CharaSheetImage(2, false), {0, 224, 32, 32}, kWhole}}},
        {"character facing right uses the mirrored sheet",
         of(FacingRight(Record<cEdChara>(kSheetChara, 37))),
         {{kImage, CharaSheetImage(2, true), {0, 224, 32, 32}, kWhole}}},
        {"a block on a character sheet faces left",
         of(Record<cEdBlock>(kSheetChara, 119)),
         {{kImage, CharaSheetImage(7, false), {0, 448, 32, 32}, kWhole}}},
        {"item 16: two frames per item, drawn in the top-right quarter with its mark",
         of(Record<cEdItem>(kSheetItem, 16, 1, 3)),
         {{kImage, kImageItem, {64, 32, 32, 32}, kQuarter}, {kImage, kImageMark, {0, 96, 32, 32}, kQuarter}}},
        {"shot 31 centred in the cell",
         of(Record<cEdBlock>(kSheetShot, 31)),
         {{kImage, kImageShot, {32, 16, 16, 16}, {8, 8, 16, 16}}}},
        {"shot on an item: centred in the quarter",
         of(Record<cEdItem>(kSheetShot, 31)),
         {{kImage, kImageShot, {32, 16, 16, 16}, {20, 4, 8, 8}}}},
        {"special bitmap 1: its giant first cell shrunk, mirrored when facing right",
         of(FacingRight(Record<cEdChara>(kSheetCharaBmp, 1))),
         {{ePictureSource::kCharaBitmap, 3, {0, 0, 96, 96}, kWhole}}},
        {"special bitmap 2 of plain cells",
         of(Record<cEdBlock>(kSheetCharaBmp, 2)),
         {{ePictureSource::kCharaBitmap, 4, {0, 0, 32, 32}, kWhole}}},
        {"special bitmap beyond the list", of(Record<cEdChara>(kSheetCharaBmp, 3)), {}},
        {"graphic beyond every sheet", of(Record<cEdBlock>(kSheetBlock, 120)), {}},
        {"unknown sheet kind", of(Record<cEdBlock>(kSampleSheetCount, 5)), {}},
        {"mark beyond the sheet is left out",
         of(Record<cEdBlock>(kSheetBlock, 1, 1, 120)),
         {{kImage, kImageBlock, {0, 32, 32, 32}, kWhole}}},
    };
    for (const cCase& c : cases) EXPECT_EQ(Parts(c.picture()), c.expected) << c.what;
}

TEST(CellPictureTest, SheetGraphicsAsTheCommandPreviewsShowThem) {
    const std::vector<cEdCharaBmp> bitmaps(2);
    // Shot graphic n: column n / 30 of 32 dots, row n % 30 of 16 dots.
    EXPECT_EQ(Parts(SheetGraphic(kSheetShot, 61, bitmaps)),
              (std::vector<cPicturePart>{{kImage, kImageShot, {64, 16, 16, 16}, {8, 8, 16, 16}}}));
    // The same graphic as item 16 above, but here it fills the whole cell: the quarter belongs to
    // item records, not to the sheet.
    EXPECT_EQ(Parts(SheetGraphic(kSheetItem, 16, bitmaps)),
              (std::vector<cPicturePart>{{kImage, kImageItem, {64, 32, 32, 32}, kWhole}}));
    EXPECT_TRUE(Parts(SheetGraphic(kSheetBlock, 0, bitmaps)).empty());
    EXPECT_TRUE(Parts(SheetGraphic(kSampleSheetCount, 1, bitmaps)).empty());

    // An anime's frame f lies f cells to the right of the graphic's first.
    EXPECT_EQ(Parts(SheetGraphic(kSheetChara, 16, bitmaps, 3)),
              (std::vector<cPicturePart>{{kImage, CharaSheetImage(1, false), {96, 32, 32, 32}, kWhole}}));
    // A shot's frames are 16 dots wide, so frame 1 moves the source from 64 to 80, while the
    // character above moves by 3 x 32.
    EXPECT_EQ(Parts(SheetGraphic(kSheetShot, 61, bitmaps, 1)),
              (std::vector<cPicturePart>{{kImage, kImageShot, {80, 16, 16, 16}, {8, 8, 16, 16}}}));
}

}  // namespace
