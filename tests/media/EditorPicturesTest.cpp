// The pictures read with the project: the palettes, the editor image table
// with its mirrored sheets and palette images, the two backgrounds, the
// special character bitmaps, and the messages when one is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "database/CharaBmp.h"
#include "media/BmpBuilder.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using namespace bmptest;

// Calls `pixel` for one row after another from the top, the order cBmp::pixels expects, so a test
// can describe a sheet by position.
cBmp Sheet(int width, int height, const std::function<uint8_t(int x, int y)>& pixel) {
    cBmp bmp{width, height, 8, false, {}, GreyTable()};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bmp.pixels.push_back(pixel(x, y));
    }
    return bmp;
}

cBmp Plain(uint8_t index) {
    return Sheet(32, 32, [=](int, int) { return index; });
}

// Writes a full set of pictures before each test, so that a load succeeds by default. A test then
// removes or replaces single files, and every failure has a known cause.
class EditorPicturesTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        // Entry 0 is the transparent colour, entry 15 black.
        cColourTable palette = GreyTable();
        // Without this, entry 0 would be black like entry 15, and the mask index, the first entry
        // of that colour, would be 0 instead of the 15 expected below.
        palette[0] = Quad(255, 0, 255);
        palette[15] = Quad(0, 0, 0);
        // A single pixel is enough, as the tests use this file for its colour table.
        WriteFile("bmp/plt/Palette.bmp", cBmp{1, 1, 8, false, {0}, palette}.Bytes());
        WriteFile("bmp/plt/Palette2.bmp", Plain(1).Bytes());
        // Two cells, index 20 on the left and 21 on the right, so that a test can tell which one
        // was drawn.
        WriteFile("bmp/Block.bmp", Sheet(64, 32, [](int x, int) { return static_cast<uint8_t>(20 + x / 32); }).Bytes());
        // Character sheet n: cells of 30 + n and 40 + n, each with a transparent top-left pixel.
        for (int n = 0; n < kCharaSheetCount; ++n) {
            // File names count from 1 while the sheets count from 0: sheet 0 is Character1.bmp.
            WriteFile("bmp/Character" + std::to_string(n + 1) + ".bmp",
                      Sheet(64, 32, [=](int x, int y) {
                          if (x % 32 == 0 && y == 0) return uint8_t{0};
                          return static_cast<uint8_t>((x < 32 ? 30 : 40) + n);
                      }).Bytes());
        }
        // 512 / 32 = 16 cells holding 60 to 75.
        WriteFile("bmp/Item.bmp", Sheet(512, 32, [](int x, int) { return static_cast<uint8_t>(60 + x / 32); }).Bytes());
        // Shot cell (column j, row k) holds 16 + 30 j + k in its first 16 dots; the second frame is 200.
        WriteFile("bmp/Shot.bmp", Sheet(128, 480, [](int x, int y) {
                                      // Four columns of 32 dots and thirty rows of 16. The largest
                                      // value is 16 + 30 x 3 + 29 = 135, so no shot can be
                                      // mistaken for the second frame's 200.
                                      return static_cast<uint8_t>(x % 32 < 16 ? 16 + 30 * (x / 32) + y / 16 : 200);
                                  }).Bytes());
        for (const char* name : {"Item_Mini", "Mark", "WorldMapChip", "WorldEvent", "Symbol", "Accessory"}) {
            WriteFile(std::string("bmp/") + name + ".bmp", Plain(90).Bytes());
        }
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& m : m_Shell.m_Shown) texts.push_back(text::SjisToUtf8(m.text));
        return texts;
    }

    // Looks into the global project, which the load functions fill, so it shows the outcome of the
    // latest load.
    const cDib& Image(int index) const { return g_Project.m_Pictures.m_Images[index]; }
};

TEST_F(EditorPicturesTest, TheProjectLoadReadsThePicturesOnlyWhenAsked) {
    // A load without options succeeds but leaves the picture table empty. The same project is then
    // loaded again with pictures.
    ASSERT_EQ(LoadProject(), 1);
    EXPECT_TRUE(Image(kImageBlock).IsEmpty());

    ASSERT_EQ(LoadProject(cLoadOptions{.pictures = true}), 1);
    EXPECT_TRUE(m_Shell.m_Shown.empty());
    // Entry 0 is not checked, and the world background is skipped because the fixture provides no
    // file for it.
    for (int i = 1; i < kEditorImageCount; ++i) {
        if (i != kImageWorldBack) {
            EXPECT_FALSE(Image(i).IsEmpty()) << i;
        }
    }
    EXPECT_EQ(g_Project.m_Pictures.m_Palettes.m_MaskIndex, 15);
    EXPECT_EQ(Image(kImageBlockPalette).Width(), 256);
    EXPECT_EQ(Image(kImageBlockPalette).Height(), 480);

    std::filesystem::remove(m_Folder / "bmp/plt/Palette.bmp");
    // A missing palette makes the whole project load return 0, with one message that names the
    // file.
    EXPECT_EQ(LoadProject(cLoadOptions{.pictures = true}), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"パレットの生成に失敗！\nbmp\\plt\\Palette.bmp が見つかりません！"});
}

TEST_F(EditorPicturesTest, AMissingPictureFailsTheLoadWithItsMessage) {
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"bmp/plt/Palette2.bmp", "パレットの生成に失敗！\nbmp\\plt\\Palette2.bmp が見つかりません！"},
        {"bmp/Block.bmp", "bmp\\Block.bmp が読み込めません！"},
        {"bmp/Character8.bmp", "bmp\\Character8.bmp が読み込めません！"},
        {"bmp/Accessory.bmp", "bmp\\Accessory.bmp が読み込めません！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The bytes are kept and written back at the end of the case, so each case has exactly one
        // file missing.
        const std::vector<char> kept = ReadFile(c.file);
        std::filesystem::remove(m_Folder / c.file);
        // Messages pile up in the shell; those of the previous case would break the comparison.
        m_Shell.m_Shown.clear();
        EXPECT_EQ(LoadProjectPictures(), 0);
        EXPECT_EQ(Shown(), std::vector<std::string>{c.message});
        WriteFile(c.file, kept);
    }
    // With every file back in place the load succeeds again, so the earlier failures leave nothing
    // behind that blocks a later load.
    EXPECT_EQ(LoadProjectPictures(), 1);
}

TEST_F(EditorPicturesTest, BackgroundsThatAreMissingOrUnnamedAreLeftOutSilently) {
    WriteFile("bmp/back/Sky.bmp", cBmp{2, 1, 24, false, {1, 2, 3, 4, 5, 6}, {}}.Bytes());
    g_Project.m_Stage.m_Backgrounds.at(0).image = "bmp\\back\\Sky.bmp";
    // This one has a name but no file, and the load must still return 1 without a message, unlike
    // a missing sheet.
    g_Project.m_WorldMap.m_BackImage = "bmp\\back\\Gone.bmp";
    ASSERT_EQ(LoadProjectPictures(), 1);
    EXPECT_TRUE(m_Shell.m_Shown.empty());
    EXPECT_EQ(Image(kImageStageBack).Width(), 2);
    EXPECT_EQ(Image(kImageStageBack).Bits(), 24);
    EXPECT_TRUE(Image(kImageWorldBack).IsEmpty());

    // An empty name returns false and also drops the picture loaded above, so an old background
    // cannot stay on show.
    EXPECT_FALSE(g_Project.m_Pictures.LoadBackground(kImageStageBack, ""));
    EXPECT_TRUE(Image(kImageStageBack).IsEmpty());
}

TEST_F(EditorPicturesTest, OddCharacterEntriesHoldTheSheetsWithMirroredCells) {
    ASSERT_EQ(LoadProjectPictures(), 1);
    for (int n = 0; n < kCharaSheetCount; ++n) {
        SCOPED_TRACE(n);
        const cDib& plain = Image(CharaSheetImage(n, false));
        const cDib& mirrored = Image(CharaSheetImage(n, true));
        EXPECT_EQ(*plain.Pixel(0, 0), 0);
        EXPECT_EQ(*plain.MaskPixel(0, 0), 255);
        // The transparent dot in the top-left corner of each cell moves to the cell's right edge,
        // from 0 to 31 and from 32 to 63, in the image and in the mask alike.
        for (int x : {31, 63}) {
            EXPECT_EQ(*mirrored.Pixel(x, 0), 0);
            EXPECT_EQ(*mirrored.MaskPixel(x, 0), 255);
        }
        // Column 0 now shows what was in column 31, so each cell keeps its own index, 30 + n or 40
        // + n.
        EXPECT_EQ(*mirrored.Pixel(0, 0), 30 + n);
        EXPECT_EQ(*mirrored.Pixel(32, 0), 40 + n);
    }
}

TEST_F(EditorPicturesTest, PaletteImagesAreComposedOnBlackFromTheSheets) {
    ASSERT_EQ(LoadProjectPictures(), 1);
    const cDib& blocks = Image(kImageBlockPalette);
    // x = 40 lies in the second cell, 20 + 40 / 32 = 21. The two checks below lie just right of
    // and just under the 64 x 32 sheet, where the palette stays black.
    EXPECT_EQ(*blocks.Pixel(40, 10), 21);
    EXPECT_EQ(*blocks.Pixel(64, 10), 0);
    EXPECT_EQ(*blocks.Pixel(10, 32), 0);

    const cDib& charas = Image(kImageCharaPalette);
    for (int n = 0; n < kCharaSheetCount; ++n) {
        EXPECT_EQ(*charas.Pixel(32 * n, 0), 0) << n;  // transparent over black
        // Each sheet gives only its first cell, 30 + n and not 40 + n, placed 32 dots after the
        // one before.
        EXPECT_EQ(*charas.Pixel(32 * n + 31, 31), 30 + n) << n;
    }
    EXPECT_EQ(*charas.Pixel(5, 32), 0);

    const cDib& items = Image(kImageItemPalette);
    // Every second cell of the item sheet is taken: place n shows cell 2n, so the values run 60,
    // 62, up to 74.
    for (int n = 0; n < 8; ++n) EXPECT_EQ(*items.Pixel(32 * n + 1, 1), 60 + 2 * n) << n;

    // Each sheet column of 30 shots fills two palette columns of 15, and a shot of 16 dots sits 8
    // dots inside its 32-dot cell. Column j, row k therefore starts at x = 64 j + 32 (k / 15) + 8
    // and y = 32 (k % 15) + 8. Column 3, row 29 gives 192 + 32 + 8 = 232 and 448 + 8 = 456, the
    // last case below.
    const cDib& shots = Image(kImageShotPalette);
    const struct {
        int x, y, index;
    } shotPixels[] = {
        {8, 8, 16},          // column 0, row 0
        {23, 23, 16},        // its last dot
        {24, 8, 0},          // beside it
        {7, 8, 0},           //
        {40, 8, 16 + 15},    // row 15 starts the second column
        {104, 40, 16 + 46},  // column 1, row 16
        {232, 456, 16 + 90 + 29},
    };
    for (const auto& p : shotPixels) EXPECT_EQ(*shots.Pixel(p.x, p.y), p.index) << p.x << ", " << p.y;

    EXPECT_EQ(*Image(kImageMarkPalette).Pixel(31, 31), 90);
    EXPECT_EQ(*Image(kImageMarkPalette).Pixel(32, 31), 0);
}

TEST_F(EditorPicturesTest, SpecialCharacterBitmapsLoadInPairsFromEntryOne) {
    // Only the leftmost dots are 50, so their place after mirroring reveals the width of the cell
    // that was turned.
    WriteFile("bmp/chara_sp/Boss.bmp",
              Sheet(128, 64, [](int x, int) { return static_cast<uint8_t>(x == 0 ? 50 : 60); }).Bytes());
    std::vector<cEdCharaBmp>& list = g_Project.m_Database.m_CharaBmps;
    list.resize(4);
    // This file is never written. The load still succeeds, because entry 0 is passed over whatever
    // its path says.
    list[0].m_Path = "bmp\\chara_sp\\Ignored.bmp";
    list[1].m_Path = "bmp\\chara_sp\\Boss.bmp";
    list[1].m_Giant = 1;
    list[1].m_GiantScale = 2;  // cells of 64 dots
    list[3].m_Path = "bmp\\chara_sp\\Boss.bmp";
    ASSERT_EQ(LoadProjectPictures(), 1);

    const std::vector<cDib>& bitmaps = g_Project.m_Pictures.m_CharaBitmaps;
    // Two pictures per entry: entry i has the plain one at 2i and the mirrored one at 2i + 1.
    // Entry 2 has no path, so its pair at 4 and 5 exists but is empty; the places of later entries
    // do not shift.
    ASSERT_EQ(bitmaps.size(), 8u);
    EXPECT_TRUE(bitmaps[0].IsEmpty());
    EXPECT_TRUE(bitmaps[4].IsEmpty());
    EXPECT_EQ(*bitmaps[2].Pixel(0, 0), 50);
    EXPECT_TRUE(bitmaps[2].HasMask());
    EXPECT_EQ(*bitmaps[3].Pixel(63, 0), 50);  // mirrored within 64 dots
    // Entry 3 uses the same file without the giant flag, so column 0 lands at 31 instead of 63.
    EXPECT_EQ(*bitmaps[7].Pixel(31, 0), 50);  // within 32

    list[3].m_Path = "bmp\\chara_sp\\Gone.bmp";
    // Unlike a background, a named character bitmap that is missing fails the load. The message
    // for the file comes first and a closing one for the whole list follows.
    EXPECT_EQ(LoadProjectPictures(), 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"bmp\\chara_sp\\Gone.bmp の読み込みに失敗！",
                                                 "キャラの専用bmpの生成に失敗しました！"}));
}

TEST_F(EditorPicturesTest, SpecialCharacterBitmapsThatCannotBeReadAreNamedAndLeftEmptyWhileTheOthersLoad) {
    // Good.bmp's pixels are 51, Other.bmp's 52; Cut.bmp ends before its rows.
    WriteFile("bmp/chara_sp/Good.bmp", Sheet(64, 32, [](int, int) { return uint8_t{51}; }).Bytes());
    WriteFile("bmp/chara_sp/Other.bmp", Sheet(32, 32, [](int, int) { return uint8_t{52}; }).Bytes());
    std::vector<char> cut = Sheet(32, 32, [](int, int) { return uint8_t{53}; }).Bytes();
    // The pixels take 32 x 32 = 1024 bytes. 924 remain, so the headers are whole and only the rows
    // come up short.
    cut.resize(cut.size() - 100);
    WriteFile("bmp/chara_sp/Cut.bmp", cut);
    const std::string good = "bmp\\chara_sp\\Good.bmp", other = "bmp\\chara_sp\\Other.bmp";
    const std::string gone = "bmp\\chara_sp\\Gone.bmp", damaged = "bmp\\chara_sp\\Cut.bmp";
    const std::string failed = "キャラの専用bmpの生成に失敗しました！";

    const struct {
        const char* name;
        std::vector<std::string> paths;  // entry 0 first
        // 0 serves as the mark for an empty picture, which works because the sheets used here hold
        // 51, 52 and 53 and never 0.
        std::vector<int> pixels;         // of each entry's picture; 0 for none
        std::vector<std::string> shown;
    } cases[] = {
        {"all read", {gone, good, other, good}, {0, 51, 52, 51}, {}},
        {"entry 0 and empty paths are passed over silently", {gone, "", good, ""}, {0, 0, 51, 0}, {}},
        {"the second missing",
         {"", good, gone, other},
         {0, 51, 0, 52},
         {"bmp\\chara_sp\\Gone.bmp の読み込みに失敗！", failed}},
        {"the first missing, the last damaged",
         {"", gone, good, damaged},
         {0, 0, 51, 0},
         {"bmp\\chara_sp\\Gone.bmp の読み込みに失敗！",
          "bmp\\chara_sp\\Cut.bmp の読み込みに失敗！\nファイルが途中で切れています。", failed}},
        {"none read",
         {"", damaged, gone},
         {0, 0, 0},
         {"bmp\\chara_sp\\Cut.bmp の読み込みに失敗！\nファイルが途中で切れています。",
          "bmp\\chara_sp\\Gone.bmp の読み込みに失敗！", failed}},
    };
    // RebuildCharaBitmaps is called on its own here, without the full picture load, so the
    // palettes have to be loaded beforehand.
    ASSERT_TRUE(g_Project.m_Pictures.LoadPalettes());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<cEdCharaBmp>& list = g_Project.m_Database.m_CharaBmps;
        // Fresh entries remove the paths of the previous case and also set the length, which falls
        // from 4 to 3 in the last case.
        list.assign(c.paths.size(), cEdCharaBmp());
        for (std::size_t i = 0; i < c.paths.size(); ++i) list[i].m_Path = c.paths[i];
        m_Shell.m_Shown.clear();

        // The rebuild reports success exactly when nothing was shown; one bad entry is enough for
        // false, even though the others are loaded.
        EXPECT_EQ(RebuildCharaBitmaps(), c.shown.empty());
        EXPECT_EQ(Shown(), c.shown);
        const std::vector<cDib>& bitmaps = g_Project.m_Pictures.m_CharaBitmaps;
        ASSERT_EQ(bitmaps.size(), 2 * c.paths.size());
        for (std::size_t i = 0; i < c.paths.size(); ++i) {
            SCOPED_TRACE(i);
            // The sheets are of one colour, so the plain and the mirrored picture must show the
            // same index, and both must be empty when the file could not be read.
            for (const cDib* picture : {&bitmaps[2 * i], &bitmaps[2 * i + 1]}) {
                // An assertion that stops the test, because the check below reads a pixel and
                // needs a picture that is there.
                ASSERT_EQ(picture->IsEmpty(), c.pixels[i] == 0);
                if (c.pixels[i] != 0) {
                    EXPECT_EQ(*picture->Pixel(1, 1), c.pixels[i]);
                }
            }
        }
    }
}

TEST_F(EditorPicturesTest, MirroredSpecialBitmapsTurnWholeStripsAndLeaveAPartialLastStripAsItIs) {
    const struct {
        int width;
        uint32_t giant, scale;
        // 32 dots normally and 32 x scale for a giant. The first three cases have a scale of 2
        // without the giant flag, and it is ignored. Scale 12 counts as 10, which gives 320.
        int strip;  // dots
    } cases[] = {
        {80, 0, 2, 32},     // two strips and half of one
        {33, 0, 2, 32},     // one strip and one dot
        {20, 0, 2, 32},     // narrower than a strip: nothing turns
        {96, 1, 3, 96},     // exactly one giant strip
        {240, 1, 3, 96},    // two and a half
        {80, 1, 3, 96},     // narrower than a strip
        {330, 1, 12, 320},  // a damaged scale is held to 10
    };
    ASSERT_TRUE(g_Project.m_Pictures.LoadPalettes());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " dots, strips of " << c.strip);
        // Every dot differs in each of two rows; a transparent dot starts the
        // sheet and another sits in the last dots.
        const auto dot = [&](int x, int y) {
            // Both ends are transparent. The first dot moves when its strip turns, while the last
            // stays put if it lies in a partial strip, so the mask is checked in both situations.
            if (x == 0 || x == c.width - 1) return uint8_t{0};
            // Values from 1 to 250, so no other dot is 0 and transparency appears only where it
            // was placed. The 7 shifts the second row against the first, and a mix-up of rows
            // would show.
            return static_cast<uint8_t>(1 + (x + 7 * y) % 250);
        };
        WriteFile("bmp/chara_sp/Wide.bmp", Sheet(c.width, 2, dot).Bytes());
        std::vector<cEdCharaBmp>& list = g_Project.m_Database.m_CharaBmps;
        list.assign(2, cEdCharaBmp());
        list[1].m_Path = "bmp\\chara_sp\\Wide.bmp";
        list[1].m_Giant = c.giant;
        list[1].m_GiantScale = c.scale;
        ASSERT_TRUE(RebuildCharaBitmaps());

        // Picture 3 is the mirrored one of entry 1.
        const cDib& mirrored = g_Project.m_Pictures.m_CharaBitmaps[3];
        // Checked first, since the rows below are read over this many bytes.
        ASSERT_EQ(mirrored.Width(), c.width);
        for (int y = 0; y < 2; ++y) {
            std::vector<uint8_t> expected;
            for (int x = 0; x < c.width; ++x) expected.push_back(dot(x, y));
            // Only strips that fit entirely are reversed. At 80 dots and strips of 32 these start
            // at 0 and 32; one at 64 would end at 96, so dots 64 to 79 stay as they are. At 20
            // dots the loop never runs and the row is expected unchanged.
            for (int from = 0; from + c.strip <= c.width; from += c.strip) {
                std::reverse(expected.begin() + from, expected.begin() + from + c.strip);
            }
            std::vector<uint8_t> pixels(mirrored.Pixel(0, y), mirrored.Pixel(0, y) + c.width);
            EXPECT_EQ(pixels, expected) << "row " << y;
            std::vector<uint8_t> mask(mirrored.MaskPixel(0, y), mirrored.MaskPixel(0, y) + c.width);
            // White in the mask must coincide with index 0 in the turned row, so image and mask
            // have to be turned by the same strips.
            for (int x = 0; x < c.width; ++x) EXPECT_EQ(mask[x] == 255, expected[x] == 0) << x;
        }
    }
}

}  // namespace
