// The common palette file: layout, what reading does to the entries, the
// normalisation on load and save, the project load and the tool.
#include <gtest/gtest.h>

#include <vector>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "database/ObjectLayouts.h"
#include "flow/FlowTestSupport.h"
#include "refs/ProjectRefs.h"
#include "persist/ProjectFiles.h"
#include "stage/CommonPalette.h"
#include "stage/PaletteDefaults.h"
#include "support/Bytes.h"
#include "support/RunTool.h"
#include "support/TestProject.h"

namespace {

class CommonPaletteTest : public cTestProject {};

// Lists of zeros in the lengths that blocks, characters and items need for their flags. They are
// what the palette is expected to write, whatever flags were read.
const std::vector<uint8_t> kNoFlags11(11), kNoFlags37(37), kNoFlags13(13);

cEdBlock Block(uint16_t graphic, const std::string& name = {}) {
    cEdBlock b;
    b.graphic = graphic;
    b.m_Name = name;
    return b;
}

// The host is set along with the kind because the kind's number depends on the host. The second
// parameter is the item index, which the tests read back as m_Params[1].
cEdCommand Obtain(ePaletteKind palette, int32_t index) {
    cEdCommand obtain;
    obtain.m_Host = kHostItem;
    obtain.m_Kind = static_cast<uint8_t>(HostKindNumber(kHostItem, kCmdObtainItem));
    obtain.m_Params = {palette, index};
    return obtain;
}

// An item whose one effect obtains item `index` of the common palette.
cBytes ItemObtaining(uint16_t graphic, int32_t index) {
    cEdItem item;
    item.graphic = graphic;
    cEdCommand obtain = Obtain(kPaletteCommon, index);
    const std::vector<char> command = SavedBytes(obtain);
    // The item is put together by hand because ItemBytes has no place for an effect. The 1 on the
    // next line is the number of effects, and the saved command follows it directly.
    cBytes b = ItemFieldBytes(item).U16(0).U16(0).Append(FlagBytes(kNoFlags13)).U32(0);
    return b.U32(1).Raw(command.data(), command.size());
}

TEST_F(CommonPaletteTest, CurrentLayoutByteForByte) {
    cEdCommonPalette palette;
    // A new palette already holds its entry 0 in each list, so one added entry makes the count of
    // 2 expected below.
    palette.m_Blocks.push_back(Block(3, "b"));
    cEdChara chara;
    chara.graphic = 2;
    palette.m_Charas.push_back(chara);
    cEdItem item;
    item.graphic = 4;
    palette.m_Items.push_back(item);
    ASSERT_EQ(palette.SaveFile("CommonPalette.cplt4"), 1);

    cEdBlock empty;
    empty.m_BlockType = kBlockPassable;  // what an empty block always is
    cBytes expected;
    expected.I32(576).U32(0).U32(0);  // no fields, no strings
    expected.U32(2).Append(BlockBytes(empty, kNoFlags11)).Append(BlockBytes(Block(3, "b"), kNoFlags11));
    expected.U32(2).Append(CharaBytes(576, cEdChara(), kNoFlags37)).Append(CharaBytes(576, chara, kNoFlags37));
    expected.U32(2).Append(ItemBytes(cEdItem(), kNoFlags13)).Append(ItemBytes(item, kNoFlags13));
    EXPECT_EQ(ReadFile("CommonPalette.cplt4"), expected.Get());

    cEdCommonPalette loaded;
    ASSERT_EQ(loaded.LoadFile("CommonPalette.cplt4"), 1);
    ASSERT_EQ(loaded.SaveFile("again.cplt4"), 1);
    EXPECT_EQ(ReadFile("again.cplt4"), expected.Get());

    EXPECT_EQ(RunTool("resave CommonPalette.cplt4 out.cplt4"), 0);
    EXPECT_EQ(ReadFile("out.cplt4"), expected.Get());
    cToolRun dump = RunToolCaptured("dump CommonPalette.cplt4");
    EXPECT_EQ(dump.exitCode, 0);
    EXPECT_NE(dump.out.find("paletteItems"), std::string::npos);

    // Damaged: cut short, or a field where the palette has none.
    std::vector<char> cut = expected.Get();
    // Two missing bytes damage only the last item, after the blocks and characters have been read.
    cut.resize(cut.size() - 2);
    WriteFile("cut.cplt4", cut);
    cBytes field;
    // Apart from its one field, the file is complete: no strings and three empty lists. It is
    // refused for the field count alone.
    field.I32(576).U32(1).U32(7).U32(0).U32(0).U32(0).U32(0);
    WriteFile("field.cplt4", field.Get());
    for (const char* name : {"cut.cplt4", "field.cplt4"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(loaded.LoadFile(name), 0);
        // The palette still has the block from the load that worked, so a failed load leaves the
        // old contents in place.
        EXPECT_EQ(loaded.m_Blocks[1].m_Name, "b");
        EXPECT_NE(RunTool(std::string("resave ") + name + " bad.cplt4"), 0);
        EXPECT_FALSE(Exists("bad.cplt4"));
    }
}

TEST_F(CommonPaletteTest, ReadingEmptiesEntryZeroClearsFlagsAndChecksReferences) {
    // The template gets a source and an index on purpose, so that the checks further down can show
    // that a new entry does not take them over.
    g_Project.m_ProjectOption.m_TemplateChara.m_Name = "template";
    g_Project.m_ProjectOption.m_TemplateChara.inheritSource = kInheritCommon;
    g_Project.m_ProjectOption.m_TemplateChara.paletteIndex = 1;
    // A stage palette of three blocks makes 2 the highest valid index, which the last two cases
    // below test from both sides.
    g_Project.m_Stage.m_Palette.m_Blocks.resize(3);
    ASSERT_EQ(PaletteCount(kPaletteCommon, kPaletteItems), 2);  // the palette in use until the file is in

    // Blocks: a non-empty entry 0, then entries with sources (all flags set)
    // and obtained items of the common palette, which will hold 4 items.
    struct cBlockCase {
        uint8_t source;
        uint16_t index;
        uint16_t item;
        uint8_t wantSource;
        uint16_t wantIndex;
        uint8_t wantItemSource;
    };
    const cBlockCase blocks[] = {
        {kInheritCommon, 2, 3, kInheritCommon, 2, kInheritCommon},
        {kInheritCommon, 5, 4, kInheritNone, 0, kInheritNone},    // beyond the blocks read; item beyond the items
        {kInheritStage, 2, 0, kInheritStage, 2, kInheritCommon},  // the current stage palette has 3 blocks
        {kInheritStage, 3, 0, kInheritNone, 0, kInheritCommon},
    };
    cBytes file;
    // Five blocks: the non-empty entry 0 and the four cases. Index 5 in the second case is
    // therefore just beyond the list.
    file.I32(576).U32(0).U32(0).U32(5).Append(BlockBytes(Block(5, "not empty"), kNoFlags11));
    for (const cBlockCase& t : blocks) {
        cEdBlock b = Block(1);
        b.inheritSource = t.source;
        b.paletteIndex = t.index;
        b.m_ItemSource = kInheritCommon;
        b.m_ItemIndex = t.item;
        // All 11 flags are set in the file, so finding them 0 after the load shows that reading
        // cleared them.
        file.Append(BlockBytes(b, std::vector<uint8_t>(11, 1)));
    }
    file.U32(1).Append(CharaBytes(576, cEdChara(), kNoFlags37));  // only entry 0
    file.U32(4).Append(ItemBytes(cEdItem(), kNoFlags13));
    // With the plain entry 0 these make four items, so index 3 is the last valid one and 4 the
    // first invalid one. In the palette in use, which has two items, both would be out of range.
    file.Append(ItemObtaining(1, 3)).Append(ItemObtaining(2, 4)).Append(ItemBytes(cEdItem(), kNoFlags13));
    WriteFile("CommonPalette.cplt4", file.Get());

    cEdCommonPalette palette;
    ASSERT_EQ(palette.LoadFile("CommonPalette.cplt4"), 1);
    ASSERT_EQ(palette.m_Blocks.size(), 5u);
    EXPECT_TRUE(palette.m_Blocks[0].IsEmpty());
    EXPECT_TRUE(palette.m_Blocks[0].m_Name.empty());
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const cEdBlock& b = palette.m_Blocks[i + 1];
        EXPECT_EQ(b.inheritSource, blocks[i].wantSource);
        EXPECT_EQ(b.paletteIndex, blocks[i].wantIndex);
        EXPECT_EQ(b.m_ItemSource, blocks[i].wantItemSource);
        EXPECT_EQ(std::vector<uint8_t>(b.m_bbInherit.begin(), b.m_bbInherit.end()), kNoFlags11);
    }
    // Entry 1 added from the template, without its source.
    ASSERT_EQ(palette.m_Charas.size(), 2u);
    EXPECT_EQ(palette.m_Charas[1].m_Name, "template");
    EXPECT_EQ(palette.m_Charas[1].graphic, 1);
    EXPECT_EQ(palette.m_Charas[1].inheritSource, kInheritNone);
    EXPECT_EQ(palette.m_Charas[1].paletteIndex, 0);
    // Effects are checked against the 4 items read, not the 2 in use.
    ASSERT_EQ(palette.m_Items.size(), 4u);
    EXPECT_EQ(palette.m_Items[1].m_Effects[0].m_Params[1], 3);
    // An index that is out of range becomes 1, and the effect itself stays in the list.
    EXPECT_EQ(palette.m_Items[2].m_Effects[0].m_Params[1], 1);
}

TEST_F(CommonPaletteTest, StageReferencesAreJudgedOnlyByAnOpenStage) {
    cEdCommonPalette palette;
    AddDefaultEntries(palette);
    palette.m_Blocks[1].m_ItemSource = kInheritStage;
    // Indices 5 here and 4 below both lie beyond the three items given to the stage palette, so
    // they would be changed if they were checked.
    palette.m_Blocks[1].m_ItemIndex = 5;
    palette.m_Items[1].m_Effects.Assign({Obtain(kPaletteStage, 4)});
    g_Project.m_Stage.m_Palette.m_Items.resize(3);

    // No stage open, as at start-up and in the tool: saved and read unchanged.
    palette.ValidateAll(true);
    ASSERT_EQ(palette.SaveFile("p.cplt4"), 1);
    EXPECT_EQ(RunTool("resave p.cplt4 q.cplt4"), 0);
    EXPECT_EQ(ReadFile("q.cplt4"), ReadFile("p.cplt4"));
    ASSERT_EQ(palette.LoadFile("q.cplt4"), 1);
    EXPECT_EQ(palette.m_Blocks[1].m_ItemSource, kInheritStage);
    EXPECT_EQ(palette.m_Blocks[1].m_ItemIndex, 5);
    EXPECT_EQ(palette.m_Items[1].m_Effects[0].m_Params[1], 4);

    // Only this flag changes. The same palette and the same stage items now lose the block's
    // source and have the effect's index set to 1.
    g_Project.m_bStageOpen = true;
    palette.ValidateAll(true);
    EXPECT_EQ(palette.m_Blocks[1].m_ItemSource, kInheritNone);
    EXPECT_EQ(palette.m_Items[1].m_Effects[0].m_Params[1], 1);
}

TEST_F(CommonPaletteTest, SavingGivesEveryListTwoEntries) {
    g_Project.m_ProjectOption.m_TemplateBlock.m_Name = "template";
    cEdCommonPalette palette;
    // The three lists start out differently: no blocks at all, one character and three items.
    // Saving fills up the first two and leaves the third alone.
    palette.m_Blocks.clear();
    palette.m_Items.push_back(cEdItem());
    palette.m_Items.push_back(cEdItem());
    ASSERT_EQ(palette.SaveFile("p.cplt4"), 1);
    cEdCommonPalette loaded;
    ASSERT_EQ(loaded.LoadFile("p.cplt4"), 1);
    ASSERT_EQ(loaded.m_Blocks.size(), 2u);
    EXPECT_TRUE(loaded.m_Blocks[0].IsEmpty());
    EXPECT_EQ(loaded.m_Blocks[1].m_Name, "template");
    EXPECT_EQ(loaded.m_Charas.size(), 2u);
    EXPECT_EQ(loaded.m_Items.size(), 3u);  // long enough lists keep their (empty) entries
}

TEST_F(CommonPaletteTest, ProjectLoad) {
    CreateProjectFolders();
    // With no palette file in data or default, the load builds the default entries and writes them
    // out.
    ASSERT_EQ(LoadProject(), 1);
    cEdCommonPalette& palette = g_Project.m_CommonPalette;
    EXPECT_EQ(palette.m_Blocks.size(), 2u);
    EXPECT_EQ(palette.m_Charas[1].graphic, 1);
    // Reads the file into a separate palette, which shows that the entries reached the disk and
    // not only the project in memory.
    cEdCommonPalette written;
    ASSERT_EQ(written.LoadFile("data\\CommonPalette.cplt4"), 1);
    EXPECT_EQ(written.m_Items.size(), 2u);

    // The shipped copy replaces a damaged data copy, which is kept aside.
    cEdCommonPalette shipped;
    // Five items differ from the default two, so the count tells the shipped copy from newly made
    // entries.
    shipped.m_Items.resize(5);
    shipped.m_Items[4].graphic = 9;
    std::filesystem::create_directory(m_Folder / "default");
    ASSERT_EQ(shipped.SaveFile("default\\CommonPalette.cplt4"), 1);
    WriteFile("data/CommonPalette.cplt4", {1, 2, 3});
    // Clears what the first load left in the project, so the five items can only come from the
    // second load.
    g_Project.Reset();
    ASSERT_EQ(LoadProject(), 1);
    EXPECT_EQ(g_Project.m_CommonPalette.m_Items.size(), 5u);
    EXPECT_EQ(PaletteCount(kPaletteCommon, kPaletteItems), 5);
    EXPECT_TRUE(Exists("data/CommonPalette.cplt4.damaged"));
    EXPECT_EQ(ReadFile("data/CommonPalette.cplt4"), ReadFile("default/CommonPalette.cplt4"));
}

}  // namespace
