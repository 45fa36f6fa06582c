// Surfaces: loading with its messages, mirroring, masks, drawing through masks
// and the pixels handed to the display.
#include <gtest/gtest.h>

#include <climits>

#include "media/BmpBuilder.h"
#include "media/Dib.h"
#include "media/DibArgb.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using namespace bmptest;
using text::Sjis;

class DibTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        // As in a project: entry 0 is the transparent colour (shown black), entry 15 black.
        m_Palettes.m_Palette = GreyTable();
        // Entry 0 may not stay black as in the grey table. The mask index is the first entry with
        // entry 15's colour, so a black entry 0 would make it 0 instead of 15.
        m_Palettes.m_Palette[0] = Quad(255, 0, 255);
        m_Palettes.m_Palette[15] = Quad(0, 0, 0);
        // The transparent index, the mask index and the table of the surfaces come from m_Palette.
        // A test that changes an entry has to call this again before it loads a picture.
        m_Palettes.DeriveFromPalette();
    }

    // Takes the picture through a real file and cDib::Load. The file name is the same each time,
    // so a later call replaces the file. A mirror width or height of 0 leaves that direction
    // unturned. A failed load is recorded as a test failure, but the surface is still returned.
    cDib Load(const cBmp& bmp, bool mask = false, int mirrorWidth = 0, int mirrorHeight = 0) {
        WriteFile("bmp/t.bmp", bmp.Bytes());
        cImageDesc desc;
        desc.m_Name = "bmp\\t.bmp";
        desc.m_Mask = mask;
        desc.m_MirrorWidth = mirrorWidth;
        desc.m_MirrorHeight = mirrorHeight;
        cDib dib;
        EXPECT_TRUE(dib.Load(desc, m_Palettes));
        return dib;
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        // The messages arrive in Shift_JIS and are converted so that tests can compare them with
        // UTF-8 literals.
        for (const auto& m : m_Shell.m_Shown) texts.push_back(text::SjisToUtf8(m.text));
        return texts;
    }

    cPalettes m_Palettes;
};

// Joins the rows from the top, RowBytes() bytes of each, into one list without padding.
std::vector<uint8_t> Pixels(const cDib& dib) {
    std::vector<uint8_t> all;
    for (int y = 0; y < dib.Height(); ++y) all.insert(all.end(), dib.Pixel(0, y), dib.Pixel(0, y) + dib.RowBytes());
    return all;
}

// The mask is read with the same row length as the image, because it has the depth of its surface:
// one byte per pixel at 8 bits, three at 24 and four at 32.
std::vector<uint8_t> MaskPixels(const cDib& dib) {
    std::vector<uint8_t> all;
    for (int y = 0; y < dib.Height(); ++y) {
        all.insert(all.end(), dib.MaskPixel(0, y), dib.MaskPixel(0, y) + dib.RowBytes());
    }
    return all;
}

// An 8-bit picture whose pixels count up from `first`.
cBmp Counting(int width, int height, uint8_t first = 0) {
    cBmp bmp{width, height, 8, false, {}, GreyTable()};
    // The count wraps after 255, so pixels are distinct only in pictures of up to 256 dots.
    for (int i = 0; i < width * height; ++i) bmp.pixels.push_back(static_cast<uint8_t>(first + i));
    return bmp;
}

TEST_F(DibTest, EveryDepthLoadsRowsFromTheTopWithTheFilesWidth) {
    for (int bits : {8, 24, 32}) {
        SCOPED_TRACE(bits);
        // Five pixels give rows of 5, 15 and 20 bytes. The first two need padding in the file,
        // which must not appear in the surface.
        cBmp bmp{5, 2, bits, false, {}, GreyTable()};
        for (int i = 0; i < 5 * 2 * bits / 8; ++i) bmp.pixels.push_back(static_cast<uint8_t>(i + 1));
        const cDib dib = Load(bmp);
        EXPECT_EQ(dib.Width(), 5);
        EXPECT_EQ(dib.Height(), 2);
        EXPECT_EQ(dib.Bits(), bits);
        EXPECT_EQ(Pixels(dib), bmp.pixels);
        EXPECT_FALSE(dib.HasMask());
    }
}

TEST_F(DibTest, APictureThatCannotBeLoadedShowsWhyAndLeavesNoImage) {
    cBmp fourBits = Counting(2, 2);
    std::vector<char> depth = fourBits.Bytes();
    Put16(depth, kAtBits, 4);
    std::vector<char> cut = Counting(2, 2).Bytes();
    // The file ends with two rows of 4 bytes, the top row last. Without 3 bytes the headers and
    // the colour table are whole but the top row is not.
    cut.resize(cut.size() - 3);
    WriteFile("bmp/depth.bmp", depth);
    WriteFile("bmp/cut.bmp", cut);
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"bmp\\none.bmp", "bmp\\none.bmp が読み込めません！"},
        {"bmp\\depth.bmp", "bmp\\depth.bmp の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。"},
        {"bmp\\cut.bmp", "bmp\\cut.bmp が読み込めません！\nファイルが途中で切れています。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Shell.m_Shown.clear();
        cDib dib;
        // The surface starts with an image and a mask, so the checks after the failed load prove
        // that both were dropped and not merely never made.
        ASSERT_TRUE(dib.Create(4, 4, 8, true));
        cImageDesc desc;
        desc.m_Name = c.name;
        EXPECT_FALSE(dib.Load(desc, m_Palettes));
        EXPECT_TRUE(dib.IsEmpty());
        EXPECT_FALSE(dib.HasMask());
        // Exactly one message per failure. A missing file gets no second line, while an
        // unsupported depth and a cut file add the reader's reason.
        EXPECT_EQ(Shown(), std::vector<std::string>{c.message});
        EXPECT_EQ(m_Shell.m_Shown.at(0).caption, Sjis("エラー"));
    }
}

TEST_F(DibTest, TheNameEAsksForAnEmptyWhiteSurface) {
    // 256 x 480 with a mask and without mirroring. No file is written for this name; the size
    // comes from the description alone.
    cImageDesc desc{kEmptySurfaceName, 8, true, 0, 0, 256, 480};
    cDib dib;
    ASSERT_TRUE(dib.Load(desc, m_Palettes));
    EXPECT_EQ(dib.Width(), 256);
    EXPECT_EQ(dib.Height(), 480);
    EXPECT_EQ(*dib.Pixel(100, 200), 255);
    EXPECT_EQ(*dib.MaskPixel(100, 200), 255);
    EXPECT_EQ(dib.ColourAt(0, 0).g, 255);

    // An empty surface needs a width of its own, so 0 is refused with the same message as a
    // missing file.
    desc.m_Width = 0;
    EXPECT_FALSE(dib.Load(desc, m_Palettes));
    EXPECT_EQ(Shown(), std::vector<std::string>{"E が読み込めません！"});
}

TEST_F(DibTest, MirroringTurnsEachWholeCellWithinItself) {
    // 5 x 4 pixels counting 0..19; cells of 2 leave the fifth column and,
    // for heights, nothing over.
    const struct {
        // Size of the cells to turn; 0 leaves that direction alone. With width 2 the row 0 1 2 3 4
        // becomes 1 0 3 2 4, the odd column staying in place. With height 2 the first two rows
        // change places, so 5 to 9 come first.
        int width, height;
        std::vector<uint8_t> expected;
    } cases[] = {
        {2, 0, {1, 0, 3, 2, 4, 6, 5, 8, 7, 9, 11, 10, 13, 12, 14, 16, 15, 18, 17, 19}},
        {0, 2, {5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 15, 16, 17, 18, 19, 10, 11, 12, 13, 14}},
        {2, 2, {6, 5, 8, 7, 4, 1, 0, 3, 2, 9, 16, 15, 18, 17, 14, 11, 10, 13, 12, 19}},
        {0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(Pixels(Load(Counting(5, 4), false, c.width, c.height)), c.expected);
    }
}

TEST_F(DibTest, ASheetOfTwoCellsIsMirroredCellByCellWithItsMask) {
    // 64 x 32: in each cell only the left column is opaque (index 7).
    cBmp bmp{64, 32, 8, false, std::vector<uint8_t>(64 * 32, 0), GreyTable()};
    // Columns 0 and 32 are the left edges of the two cells.
    for (int y = 0; y < 32; ++y) bmp.pixels[y * 64] = bmp.pixels[y * 64 + 32] = 7;
    const cDib dib = Load(bmp, true, 32);
    // Within cells of 32 dots column 0 moves to 31 and column 32 to 63. The mask must move along:
    // opaque dots hold the mask index 15, transparent ones 255.
    for (int x : {31, 63}) {
        EXPECT_EQ(*dib.Pixel(x, 5), 7) << x;
        EXPECT_EQ(*dib.MaskPixel(x, 5), 15) << x;
    }
    for (int x : {0, 32}) {
        EXPECT_EQ(*dib.Pixel(x, 5), 0) << x;
        EXPECT_EQ(*dib.MaskPixel(x, 5), 255) << x;
    }
}

TEST_F(DibTest, EightBitMasksTakeTheFirstIndexesOfEntryZerosAndEntryFifteensColours) {
    // Entry 9 now has the same black as entry 15. The search takes the first match, so the mask
    // index drops from 15 to 9.
    m_Palettes.m_Palette[9] = m_Palettes.m_Palette[15];
    m_Palettes.DeriveFromPalette();
    EXPECT_EQ(m_Palettes.m_TransparentIndex, 0);
    EXPECT_EQ(m_Palettes.m_MaskIndex, 9);
    // The file's own table has black at entry 0, unlike the project's. Pixels 0 still become
    // transparent because the index decides, not the colour in the file. Opaque pixels get 9 in
    // the mask and keep their index in the image.
    const cDib dib = Load(cBmp{4, 1, 8, false, {0, 5, 15, 0}, GreyTable()}, true);
    EXPECT_EQ(MaskPixels(dib), (std::vector<uint8_t>{255, 9, 9, 255}));
    EXPECT_EQ(Pixels(dib), (std::vector<uint8_t>{0, 5, 15, 0}));
}

// The key colour is compared with the stored bytes in its own order, so
// (10, 20, 30) matches the pixel stored as 10, 20, 30 and not 30, 20, 10.
TEST_F(DibTest, KeyColouredPixelsOfTrueColourPicturesBecomeBlackWithAWhiteMask) {
    m_Palettes.m_KeyColour = {10, 20, 30};
    for (int bits : {24, 32}) {
        SCOPED_TRACE(bits);
        cBmp bmp{2, 1, bits, false, {10, 20, 30, 30, 20, 10}, {}};
        // The fourth byte, 99, takes no part in the comparison. It is kept in the pixel that stays
        // and cleared in the one that matches the key.
        if (bits == 32) bmp.pixels = {10, 20, 30, 99, 30, 20, 10, 99};
        const cDib dib = Load(bmp, true);
        std::vector<uint8_t> image = {0, 0, 0, 30, 20, 10};
        std::vector<uint8_t> mask = {255, 255, 255, 0, 0, 0};
        if (bits == 32) {
            // At 32 bits blackening and masking cover all four bytes of a pixel.
            image = {0, 0, 0, 0, 30, 20, 10, 99};
            mask = {255, 255, 255, 255, 0, 0, 0, 0};
        }
        EXPECT_EQ(Pixels(dib), image);
        EXPECT_EQ(MaskPixels(dib), mask);
    }
}

TEST_F(DibTest, DrawingThroughTheMaskShowsTheBackgroundAtKeyPixels) {
    m_Palettes.m_KeyColour = {255, 0, 255};
    // The left pixel has the key colour, so loading turns it black and makes its mask white; the
    // right one stays 1, 2, 3.
    const cDib sprite = Load(cBmp{2, 1, 24, false, {255, 0, 255, 1, 2, 3}, {}}, true);
    cDib target;
    ASSERT_TRUE(target.Create(3, 1, 32, false));
    // Stored as blue, green, red, 0, so each pixel reads 60, 50, 40, 0.
    target.Fill(cRgb{40, 50, 60});

    // The sprite covers pixels 1 and 2. Its key pixel leaves the background at 1, and its second
    // pixel replaces 2 with a fourth byte of 0.
    target.Blit(1, 0, 2, 1, sprite, 0, 0, false);
    EXPECT_EQ(Pixels(target), (std::vector<uint8_t>{60, 50, 40, 0, 60, 50, 40, 0, 1, 2, 3, 0}));

    target.Blit(0, 0, 2, 1, sprite, 0, 0, true);  // opaque: the blackened key pixel shows
    EXPECT_EQ(Pixels(target), (std::vector<uint8_t>{0, 0, 0, 0, 1, 2, 3, 0, 1, 2, 3, 0}));
}

TEST_F(DibTest, EightBitSheetsDrawThroughTheirColourTableOntoTrueColour) {
    // Index 0 is transparent and leaves the target alone. Index 77 is looked up in the colour
    // table and written as three bytes of 77.
    const cDib sheet = Load(cBmp{2, 1, 8, false, {0, 77}, GreyTable()}, true);
    cDib target;
    ASSERT_TRUE(target.Create(2, 1, 24, false));
    target.Fill(cRgb{1, 2, 3});
    target.Blit(0, 0, 2, 1, sheet, 0, 0, false);
    EXPECT_EQ(Pixels(target), (std::vector<uint8_t>{3, 2, 1, 77, 77, 77}));
}

TEST_F(DibTest, DrawingIsClippedToBothSurfacesAndStretchingRepeatsPixels) {
    const cDib source = Load(Counting(2, 2, 1));  // 1 2 / 3 4
    cDib target;
    ASSERT_TRUE(target.Create(3, 3, 8, false));
    target.Fill(cRgb{0, 0, 0});
    // The left source column falls at x = -1 and is cut off, so 2 and 4 land in column 0 of rows 1
    // and 2. The asked size of 4 x 4 is larger than the source, and nothing is drawn past its
    // edge.
    target.Blit(-1, 1, 4, 4, source, 0, 0, true);
    EXPECT_EQ(Pixels(target), (std::vector<uint8_t>{0, 0, 0, 2, 0, 0, 4, 0, 0}));

    // The source is one column of two pixels, 2 above 4. Each is repeated three times across, and
    // the third row keeps what the first draw left there.
    target.StretchBlit(0, 0, 3, 2, source, 1, 0, 1, 2, true);  // the right column, three wide
    EXPECT_EQ(Pixels(target), (std::vector<uint8_t>{2, 2, 2, 4, 4, 4, 4, 0, 0}));

    // 1 + INT_MAX does not fit an int, so the clipping may not work out the far edge in that type.
    // Only the 2 x 2 pixels that exist are drawn, from (1, 1).
    target.Blit(1, 1, INT_MAX, INT_MAX, source, 0, 0, true);  // ends far beyond both surfaces
    EXPECT_EQ(Pixels(target), (std::vector<uint8_t>{2, 2, 2, 4, 1, 2, 4, 3, 4}));
}

TEST_F(DibTest, FillLineAndFrameUseTheNearestTableEntryInEightBits) {
    cDib dib;
    // The table given here is the one in which drawing colours are looked up. (99, 101, 100) is no
    // entry, and grey 100 is the closest.
    ASSERT_TRUE(dib.Create(5, 4, 8, false, &m_Palettes.m_SurfaceTable));
    dib.Fill(cRgb{99, 101, 100});
    EXPECT_EQ(*dib.Pixel(4, 3), 100);

    ASSERT_TRUE(dib.SetPen(ePenStyle::kSolid, 1, cRgb{255, 255, 255}));
    // The last two values are a width and a height: columns 1 to 3 of rows 0 to 2 are outlined and
    // the middle pixel keeps the fill.
    dib.Frame(1, 0, 3, 3);
    EXPECT_EQ(Pixels(dib), (std::vector<uint8_t>{100, 255, 255, 255, 100,  //
                                                 100, 255, 100, 255, 100,  //
                                                 100, 255, 255, 255, 100,  //
                                                 100, 100, 100, 100, 100}));
    ASSERT_TRUE(dib.SetPen(ePenStyle::kDot, 1, cRgb{0, 0, 0}));
    // The dots skip every other pixel, so 1 keeps the fill. The last pixel of the surface is (4,
    // 3), the end point, and it is drawn too.
    dib.Line(0, 3, 4, 3);
    EXPECT_EQ(Pixels(dib).back(), 0);
    EXPECT_EQ(*dib.Pixel(1, 3), 100);
    // A pen needs a width of at least 1.
    EXPECT_FALSE(dib.SetPen(ePenStyle::kSolid, 0, cRgb{}));
}

TEST_F(DibTest, DisplayPixelsAreOpaqueColoursOrTransparentZeroWhereTheMaskIsWhite) {
    m_Palettes.m_Palette[5] = Quad(200, 100, 50);
    m_Palettes.DeriveFromPalette();
    // The picture's own colour table is all zeros, so the colours below can only come from the
    // project's palette: 200, 100, 50 is C8, 64, 32 in the result.
    const cDib sheet = Load(cBmp{3, 1, 8, false, {0, 5, 255}, {}}, true);
    // Index 255 is white in every 8-bit surface, whatever the palette says.
    EXPECT_EQ(ToArgb(sheet), (std::vector<uint32_t>{0, 0xFFC86432, 0xFFFFFFFF}));
    // With the mask ignored, index 0 turns from 0 into opaque black. It is not the magenta of
    // palette entry 0, because surfaces show that entry as black.
    EXPECT_EQ(ToArgb(sheet, eMaskUse::kIgnore), (std::vector<uint32_t>{0xFF000000, 0xFFC86432, 0xFFFFFFFF}));

    // The bytes 1, 2, 3 are blue, green and red, so red 3 comes first after the alpha. The stored
    // fourth byte, 4, is not used as alpha.
    const cDib colours = Load(cBmp{1, 1, 32, false, {1, 2, 3, 4}, {}});
    EXPECT_EQ(ToArgb(colours), std::vector<uint32_t>{0xFF030201});
}

}  // namespace
