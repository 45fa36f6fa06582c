/*
 * Compares the editor configuration file with hand-built bytes, for the current layout and for
 * versions 100 and 130. The file is one record followed by eleven placement records without a
 * count of their own; version 100 has no placements. Loading an older file drops texts that are no
 * longer used and sets what the file lacks to its default.
 */
#include <gtest/gtest.h>

#include "settings/EditConfig.h"
#include "support/Bytes.h"
#include "support/TestProject.h"

namespace {

class EditConfigTest : public cTestProject {};

// One placement record: three entries (placed, a rectangle of four numbers, shown) and no strings.
// Only the rectangle's first number varies, which is enough to tell the placements apart.
cBytes Placement(uint32_t placed, int32_t x, uint32_t shown) {
    cBytes b;
    b.U32(3).U32(placed).I32(x).I32(2).I32(3).I32(4).U32(shown).U32(0);
    return b;
}

TEST_F(EditConfigTest, CurrentLayoutByteForByte) {
    cEdEditConfig config;
    config.m_LastStage = ".\\data\\stg4\\a.stg4_576";
    config.m_Placements[0].m_Placed = 1;
    config.m_Placements[0].m_Rect[0] = 7;
    config.m_Placements[0].m_Rect[1] = 2;
    config.m_Placements[0].m_Rect[2] = 3;
    config.m_Placements[0].m_Rect[3] = 4;
    ASSERT_EQ(config.SaveFile("e.dat"), 1);

    cBytes expected;
    // Eight entries: bar heights, palette choice, last pages, resize choices, world map options,
    // two for the bitmap tool and its flag.
    expected.I32(576).U32(8);
    expected.I32(20).I32(28);                     // bar heights
    expected.U32(1);                              // new-stage palette choice
    expected.U32(0).U32(0).U32(0);                // last pages
    expected.U32(0).U32(0);                       // resize choices
    expected.U32(0).U32(1).U32(1);                // world map options
    expected.U32(1).U32(0).U32(0).U32(1).U32(15)  // bitmap tool, in two entries
        .U32(0);                                  // bitmap tool flag
    expected.U32(4).Str(".\\data\\stg4\\a.stg4_576").Str("data\\stg4\\Default.stg4_***").Str("").Str("bmp\\convert");
    expected.Append(Placement(1, 7, 1));
    for (int i = 1; i < 11; ++i) {
        cBytes p;
        p.U32(3).U32(0).I32(0).I32(0).I32(0).I32(0).U32(1).U32(0);
        expected.Append(p);
    }
    EXPECT_EQ(ReadFile("e.dat"), expected.Get());

    cEdEditConfig loaded;
    ASSERT_EQ(loaded.LoadFile("e.dat"), 1);
    ASSERT_EQ(loaded.SaveFile("f.dat"), 1);
    EXPECT_EQ(ReadFile("f.dat"), ReadFile("e.dat"));
}

TEST_F(EditConfigTest, OldVersionsDropLegacyTextsAndTakeDefaults) {
    // Version 130: legacy string after the last pages, no bar heights, no resize choices.
    // Fields: choice 2, pages 1 2 3, world map 5 6 7, bitmap tool 8 9 / 10 11 12, flag 1.
    cBytes fields130;
    fields130.U32(6).U32(2).U32(1).U32(2).U32(3).U32(5).U32(6).U32(7).U32(8).U32(9).U32(10).U32(11).U32(12).U32(1);
    cBytes file;
    file.I32(130).Append(fields130).U32(5).Str("last").Str("tmpl").Str("pal").Str("legacy").Str("folder");
    // Each x is the placement's index, so a shift by one record would show in the last one.
    for (int i = 0; i < 11; ++i) file.Append(Placement(1, i, 0));
    WriteFile("e130.dat", file.Get());

    cEdEditConfig config;
    // Values that the load must replace: version 130 lacks both fields, and they become 0 and 20.
    config.m_ResizeChoices[0] = 5;
    config.m_BarHeights[0] = 99;
    ASSERT_EQ(config.LoadFile("e130.dat"), 1);
    EXPECT_EQ(config.m_LastStage, "last");
    EXPECT_EQ(config.m_TemplateStage, "tmpl");
    EXPECT_EQ(config.m_StagePalettePath, "pal");
    EXPECT_EQ(config.m_BitmapToolFolder, "folder");
    EXPECT_EQ(config.m_NewStagePaletteChoice, 2u);
    EXPECT_EQ(config.m_BitmapTool[4], 12u);
    EXPECT_EQ(config.m_BitmapToolFlag, 1u);
    EXPECT_EQ(config.m_ResizeChoices[0], 0u);
    EXPECT_EQ(config.m_BarHeights[0], 20);
    EXPECT_EQ(config.m_BarHeights[1], 28);
    EXPECT_EQ(config.m_Placements[10].m_Rect[0], 10);
    EXPECT_EQ(config.m_Placements[10].m_Shown, 0u);

    // Version 100: legacy string first, no placements at all.
    cBytes v100;
    // Five entries, as version 100 also lacks the palette choice: pages 1 2 3, world map 0 1 1,
    // bitmap tool 1 0 and 0 1 15, flag 0.
    v100.I32(100).U32(5).U32(1).U32(2).U32(3).U32(0).U32(1).U32(1).U32(1).U32(0).U32(0).U32(1).U32(15).U32(0);
    v100.U32(3).Str("old").Str("stage").Str("bmp\\convert");
    WriteFile("e100.dat", v100.Get());
    cEdEditConfig old;
    old.m_Placements[3].m_Placed = 1;
    ASSERT_EQ(old.LoadFile("e100.dat"), 1);
    EXPECT_EQ(old.m_LastStage, "stage");
    EXPECT_EQ(old.m_LastPages[2], 3u);
    EXPECT_EQ(old.m_Placements[3].m_Placed, 0u);
    EXPECT_EQ(old.m_Placements[3].m_Shown, 1u);
}

}  // namespace
