// The palette files and the colour matching the surfaces and the conversion use.
#include <gtest/gtest.h>

#include "media/BmpBuilder.h"
#include "media/Palettes.h"
#include "support/TestProject.h"

namespace {

using namespace bmptest;

using PalettesTest = cTestProject;

TEST_F(PalettesTest, APaletteFileGivesTheEntriesAfterItsTwoHeaders) {
    cBmp bmp{1, 1, 8, false, {0}, GreyTable()};
    // Three different values, so that red and blue read in the wrong order would show; a BMP
    // stores blue first.
    bmp.palette[3] = Quad(1, 2, 3);
    WriteFile("bmp/plt/P.bmp", bmp.Bytes());
    cColourTable table{};
    ASSERT_TRUE(LoadPaletteFile(table, "bmp\\plt\\P.bmp"));
    EXPECT_EQ(table[3].r, 1);
    EXPECT_EQ(table[3].b, 3);
    EXPECT_EQ(table[200].g, 200);

    // Too short, or missing: the table stays.
    std::vector<char> shortFile = bmp.Bytes();
    // The headers take 14 + 40 bytes and 256 entries of four bytes need 1,024, so this file ends
    // 24 bytes, or six entries, too early.
    shortFile.resize(54 + 1000);
    WriteFile("bmp/plt/Short.bmp", shortFile);
    EXPECT_FALSE(LoadPaletteFile(table, "bmp\\plt\\Short.bmp"));
    EXPECT_FALSE(LoadPaletteFile(table, "bmp\\plt\\None.bmp"));
    EXPECT_EQ(table[3].r, 1);
}

TEST(PalettesMatchTest, TheNearestEntryIsTheLeastSquaredDistanceWithTheLowestIndexOnTies) {
    cColourTable table{};  // all black
    table[4] = Quad(100, 100, 100);
    table[7] = Quad(110, 100, 100);
    table[9] = Quad(110, 100, 100);
    // Every entry left black matches exactly, so the lowest index wins.
    EXPECT_EQ(NearestIndex(table, cRgb{0, 0, 0}), 0);
    // Squared distances are 16 to entry 4 and 36 to entry 7; at 105 both are 25.
    EXPECT_EQ(NearestIndex(table, cRgb{104, 100, 100}), 4);
    EXPECT_EQ(NearestIndex(table, cRgb{105, 100, 100}), 4);  // a tie between 4 and 7
    EXPECT_EQ(NearestIndex(table, cRgb{106, 100, 100}), 7);  // 7 before its twin 9
    EXPECT_EQ(NearestIndex(table, cRgb{110, 10, 100}), 7);   // 8100 from entry 7, 8200 from entry 4
}

TEST(PalettesMatchTest, SurfacesShowEntryZeroBlackAndEntry255White) {
    cColourTable palette = GreyTable();
    // Both end entries get colours that differ from black and white, since the grey table's own
    // could hide a missing replacement.
    palette[0] = Quad(255, 0, 255);
    palette[255] = Quad(1, 1, 1);
    const cColourTable shown = SurfaceTable(palette);
    EXPECT_EQ(shown[0].r + shown[0].g + shown[0].b, 0);
    // The AND is 255 only when all three channels are.
    EXPECT_EQ(shown[255].r & shown[255].g & shown[255].b, 255);
    EXPECT_EQ(shown[128].r, 128);
}

}  // namespace
