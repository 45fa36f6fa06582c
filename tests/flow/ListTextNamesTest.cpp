/*
 * Checks the lookups that turn palette and variable numbers into the names used in list texts. The
 * names are put straight into g_Project, and a number without an entry must give an empty text
 * rather than a read outside the list.
 */
#include <gtest/gtest.h>

#include "app/Project.h"
#include "flow/ListTextNames.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using text::Sjis;

class ListTextNamesTest : public cTestProject {};

TEST_F(ListTextNamesTest, PaletteEntriesAreNamedFromTheChosenPalette) {
    // Index 2 is filled in both character lists under different names, so taking the wrong palette
    // fails the test.
    g_Project.m_CommonPalette.m_Charas.resize(3);
    g_Project.m_CommonPalette.m_Charas[2].m_Name = Sjis("スライム");
    g_Project.m_Stage.m_Palette.m_Charas.resize(3);
    g_Project.m_Stage.m_Palette.m_Charas[2].m_Name = Sjis("ボス");
    // Two items make 1 the last index, and 2, tried below, the first one beyond it.
    g_Project.m_Stage.m_Palette.m_Items.resize(2);
    g_Project.m_Stage.m_Palette.m_Items[1].m_Name = Sjis("鍵");
    g_Project.m_CommonPalette.m_Blocks.resize(2);
    g_Project.m_CommonPalette.m_Blocks[1].m_Name = Sjis("床");

    EXPECT_EQ(PaletteEntryName(kPaletteCommon, kPaletteCharas, 2), Sjis("スライム"));
    EXPECT_EQ(PaletteEntryName(kPaletteStage, kPaletteCharas, 2), Sjis("ボス"));
    EXPECT_EQ(PaletteEntryName(kPaletteStage, kPaletteItems, 1), Sjis("鍵"));
    EXPECT_EQ(PaletteEntryName(kPaletteCommon, kPaletteBlocks, 1), Sjis("床"));
    // Beyond the list, a negative index, a palette number that is neither.
    EXPECT_EQ(PaletteEntryName(kPaletteStage, kPaletteItems, 2), "");
    EXPECT_EQ(PaletteEntryName(kPaletteCommon, kPaletteBlocks, -1), "");
    EXPECT_EQ(PaletteEntryName(2, kPaletteCharas, 2), "");
}

TEST_F(ListTextNamesTest, VariableNames) {
    g_Project.m_VarNames[255].name = Sjis("残弾");
    // Common variables reach index 255, one further than those of a stage.
    EXPECT_EQ(VarName(kVarCommon, 255), Sjis("残弾"));
    EXPECT_EQ(VarName(kVarCommon, 256), "");
    g_Project.m_Stage.m_VarNames[254].name = Sjis("鍵の数");
    EXPECT_EQ(VarName(kVarStage, 254), Sjis("鍵の数"));
    EXPECT_EQ(VarName(kVarStage, 255), "");  // a stage names variables 0..254
    // Character variables run from 1 to 8, so 0 and 9 are the nearest numbers outside.
    EXPECT_EQ(CharaVarWord(8), Sjis("8 キャラ変数-8"));
    EXPECT_EQ(CharaVarWord(0), "");
    EXPECT_EQ(CharaVarWord(9), "");
}

}  // namespace
