// Combo boxes: positions and stored values, and the rows of the database and
// palette selectors.
#include <gtest/gtest.h>

#include "app/Project.h"
#include "controls/DataCombo.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using namespace ctl;
using text::Sjis;

// Without a table, a position stores itself plus the base: position 0 gives 1, and value 4 is
// found at 3. With a table, the position is an index into it, and one past its end gives 255.
// Adjust brings a position into 0..count - 1, so 12 of 10 becomes 9.
TEST(DataComboTest, PositionsMapToStoredValuesByBaseOrTable) {
    const cComboMap based{1, {}};
    EXPECT_EQ(based.PosToData(0), 1);
    EXPECT_EQ(based.DataToPos(4), 3);
    EXPECT_EQ(based.DataToPos(0), -1);

    const cComboMap table{0, {3, 7, 9}};
    EXPECT_EQ(table.PosToData(2), 9);
    EXPECT_EQ(table.DataToPos(7), 1);
    EXPECT_EQ(table.DataToPos(8), -1);  // a value the table does not hold selects nothing
    EXPECT_EQ(table.PosToData(3), 255);
    EXPECT_EQ(based.Adjust(12, 10), 9);
    EXPECT_EQ(based.Adjust(-1, 10), 0);
}

class DataComboRowsTest : public cTestProject {};

TEST_F(DataComboRowsTest, DatabaseSelectorsListNoneThenNumberedNames) {
    auto& sounds = g_Project.m_Database.m_Sounds;
    sounds.resize(3);
    sounds[0].m_Name = "zero";
    sounds[1].m_Name = Sjis("ジャンプ");
    // Entry 0 is replaced by the "none" row, so its name "zero" must not appear. Starting at 1
    // drops that row but keeps the numbering.
    EXPECT_EQ(DatabaseComboRows(eDbList::kSound),
              (std::vector<std::string>{Sjis("なし"), "01 " + Sjis("ジャンプ"), "02 "}));
    EXPECT_EQ(DatabaseComboRows(eDbList::kSound, 1), (std::vector<std::string>{"01 " + Sjis("ジャンプ"), "02 "}));
    EXPECT_EQ(NamedComboRows({"z", "a"}, 0, {}, 3), (std::vector<std::string>{"000 z", "001 a"}));
}

TEST_F(DataComboRowsTest, PaletteSelectorsListEntriesFromOne) {
    g_Project.m_Stage.m_Palette.m_Items.resize(3);
    g_Project.m_Stage.m_Palette.m_Items[2].m_Name = "coin";
    // Entry 0 is skipped here too, but no "none" row takes its place.
    EXPECT_EQ(PaletteComboRows(kPaletteStage, kPaletteItems), (std::vector<std::string>{"001 ", "002 coin"}));
    EXPECT_TRUE(PaletteComboRows(kPaletteStage, kPaletteBlocks).empty());
}

}  // namespace
