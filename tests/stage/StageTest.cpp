/*
 * Checks the editable stage: its cell grid, its save format with older versions and damaged files,
 * resizing, derived values, palettes, and behaviour lists shared between objects. Tests fill cells
 * directly through the fixture's helpers, then call SaveFile, LoadFile, SetSize or Normalise and
 * read the fields back. Files are usually written from one stage and loaded into another, so a
 * value that comes back must have passed through the file. Two globals matter: g_SaveVersion,
 * which picks the format written, and g_Project, whose current stage and common palette some tests
 * set up first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "app/Project.h"
#include "persist/DataVersion.h"
#include "persist/RecordFile.h"
#include "stage/Stage.h"
#include "support/TestProject.h"

namespace {

// The helpers write straight into a cell, so values worked out from the whole stage, such as
// heldItemOrdinal, are not brought up to date until the stage itself does it, for example in
// SaveFile.
class StageTest : public cTestProject {
protected:
    static void PutBlock(cEdStage& s, int x, int y, uint16_t graphic = 5) { s.BlockAt(x, y).graphic = graphic; }
    static void PutChara(cEdStage& s, int x, int y, uint8_t control, const char* name = "") {
        cEdChara& c = s.CharaAt(x, y);
        c.graphic = 7;
        c.m_Control = control;
        c.m_Name = name;
    }
    static void PutItem(cEdStage& s, int x, int y) { s.ItemAt(x, y).graphic = 3; }

    // Saves as an older editor would have (fields registered for `version`).
    static void SaveAsVersion(cEdStage& s, int version, const std::string& path) {
        // The version is global, so it is put back before the assertion: a failing ASSERT_EQ
        // returns from this helper at once and would leave later saves in the old format. That
        // return ends only the helper, and the calling test runs on.
        g_SaveVersion = version;
        int saved = s.SaveFile(path);
        g_SaveVersion = kDataVersion;
        ASSERT_EQ(saved, 1);
    }
};

TEST_F(StageTest, GridGeometry) {
    cEdStage s;
    EXPECT_EQ(s.m_Width, 20);
    EXPECT_EQ(s.m_Pitch, 32);
    // Rows lie one pitch apart, not one width: 14 * 32 + 19 = 467. The 15 rows of 32 make the 480
    // cells checked next, of which columns 20 to 31 are padding.
    EXPECT_EQ(s.CellIndex(19, 14), 467u);
    EXPECT_EQ(s.m_Blocks.size(), 480u);
    // The pitch is the smallest power of two that holds the width, and the shift is its exponent.
    // 257 just misses 256 and so takes 512, while 512 fits exactly.
    struct {
        int width, pitch, shift;
    } cases[] = {{512, 512, 9}, {257, 512, 9}, {1, 1, 0}, {33, 64, 6}};
    for (auto c : cases) {
        ASSERT_EQ(s.SetSize(c.width, 15, 0, 0), 1);
        EXPECT_EQ(s.m_Pitch, c.pitch) << c.width;
        EXPECT_EQ(s.m_PitchShift, c.shift) << c.width;
        EXPECT_EQ(s.m_Charas.size(), static_cast<std::size_t>(c.pitch) * 15);
    }
    // Widths run from 1 to 512. A refused size returns 0 and changes nothing, so the width is
    // still 33 from the last case of the loop.
    EXPECT_EQ(s.SetSize(0, 15, 0, 0), 0);
    EXPECT_EQ(s.SetSize(513, 15, 0, 0), 0);
    EXPECT_EQ(s.m_Width, 33);
}

TEST_F(StageTest, RoundTripIsByteExactAndKeepsOnlyOccupiedCells) {
    cEdStage s;
    s.m_Name = "stage";
    PutBlock(s, 0, 0);
    PutBlock(s, 19, 14, 9);
    PutChara(s, 3, 4, kControlPlayer, "hero");
    PutItem(s, 5, 5);
    s.m_VarNames[3].name = "v3";
    ASSERT_EQ(s.SaveFile("a.stg4_576"), 1);

    cEdStage t;
    ASSERT_EQ(t.LoadFile("a.stg4_576"), 1);
    EXPECT_EQ(t.BlockAt(19, 14).graphic, 9);
    EXPECT_EQ(t.CharaAt(3, 4).m_Name, "hero");
    EXPECT_EQ(t.CharaAt(3, 4).cellX, 3);
    EXPECT_EQ(t.CharaAt(3, 4).cellY, 4);
    // The mirrored cell must stay empty, which would show x and y being swapped on the way through
    // the file.
    EXPECT_TRUE(t.CharaAt(4, 3).IsEmpty());
    EXPECT_EQ(t.m_VarNames[3].name, "v3");
    ASSERT_EQ(t.SaveFile("b.stg4_576"), 1);
    // Equal bytes after a load and a second save cover the fields that are not compared one by one
    // above.
    EXPECT_EQ(ReadFile("a.stg4_576"), ReadFile("b.stg4_576"));

    auto bytes = ReadFile("a.stg4_576");
    uint32_t marker;
    std::memcpy(&marker, bytes.data() + bytes.size() - 4, 4);
    EXPECT_EQ(marker, kStageEndMarker);
}

TEST_F(StageTest, HeldItemOrdinalCountsTheItemsSavedBefore) {
    cEdStage s;
    PutItem(s, 1, 0);
    PutItem(s, 0, 2);
    PutItem(s, 4, 2);
    PutChara(s, 4, 2, kControlComputer);  // carries the third saved item
    PutChara(s, 5, 2, kControlComputer);  // no item on its cell
    PutChara(s, 1, 0, kControlPlayer);    // players never carry
    ASSERT_EQ(s.SaveFile("s.stg4_576"), 1);
    // Ordinals count from 0, so the two items saved earlier give 2, and -1 means nothing is
    // carried. SaveFile stores the result in the stage being saved, which is why no load is needed
    // here.
    EXPECT_EQ(s.CharaAt(4, 2).heldItemOrdinal, 2);
    EXPECT_EQ(s.CharaAt(5, 2).heldItemOrdinal, -1);
    EXPECT_EQ(s.CharaAt(1, 0).heldItemOrdinal, -1);
    // The flag alone stops the carrying although the item is still on the cell. The second save
    // must replace the 2 left by the first.
    s.CharaAt(4, 2).m_HoldsItem = 0;
    ASSERT_EQ(s.SaveFile("s.stg4_576"), 1);
    EXPECT_EQ(s.CharaAt(4, 2).heldItemOrdinal, -1);
}

TEST_F(StageTest, OnlyTheLastPlayerIsKept) {
    cEdStage s;
    PutChara(s, 5, 1, kControlPlayer, "first");
    PutChara(s, 2, 3, kControlPlayer, "second");
    PutChara(s, 9, 3, kControlPlayer, "last");
    PutChara(s, 0, 0, kControlComputer, "enemy");
    // The search goes row by row: (5, 1) is found before (2, 3), though its column is further
    // right. KeepSinglePlayer keeps the other end of that order, the last player.
    EXPECT_EQ(s.FindPlayer(), std::make_pair(5, 1));
    s.KeepSinglePlayer();
    EXPECT_EQ(s.FindPlayer(), std::make_pair(9, 3));
    EXPECT_TRUE(s.CharaAt(5, 1).IsEmpty());
    EXPECT_TRUE(s.CharaAt(2, 3).IsEmpty());
    EXPECT_FALSE(s.CharaAt(0, 0).IsEmpty());
}

TEST_F(StageTest, SetSizeShiftsAtTheChosenEdgeAndRescuesThePlayer) {
    cEdStage s;
    PutBlock(s, 0, 0, 11);
    PutBlock(s, 19, 14, 12);
    // The third argument picks the side where columns are added or dropped, the fourth does so for
    // rows. With 1 the change is at the left, so ten new columns move x = 0 to 10 and x = 19 to
    // 29.
    ASSERT_EQ(s.SetSize(30, 15, 1, 0), 1);  // grow at the left
    EXPECT_EQ(s.BlockAt(10, 0).graphic, 11);
    EXPECT_EQ(s.BlockAt(29, 14).graphic, 12);
    EXPECT_TRUE(s.BlockAt(0, 0).IsEmpty());
    ASSERT_EQ(s.SetSize(20, 15, 1, 0), 1);  // shrink at the left drops columns 0..9
    EXPECT_EQ(s.BlockAt(0, 0).graphic, 11);
    EXPECT_EQ(s.BlockAt(19, 14).graphic, 12);
    // Five new rows at the top move row 0 to row 5.
    ASSERT_EQ(s.SetSize(20, 20, 0, 1), 1);  // grow at the top
    EXPECT_EQ(s.BlockAt(0, 5).graphic, 11);

    cEdStage right;
    ASSERT_EQ(right.SetSize(30, 20, 0, 0), 1);
    PutChara(right, 25, 3, kControlPlayer, "p");
    // Copied before the first shrink, so that both edges are tried on the same stage with the
    // player at (25, 3).
    cEdStage left = right;
    // Shrinking at the right drops columns 20 to 29 and the player with them. A stage must not
    // lose its player this way, so it turns up at (0, 0).
    ASSERT_EQ(right.SetSize(20, 20, 0, 0), 1);
    EXPECT_EQ(right.FindPlayer(), std::make_pair(0, 0));
    right.KeepSinglePlayer();
    EXPECT_EQ(right.FindPlayer(), std::make_pair(0, 0));

    // Here columns 0 to 9 go, and the player merely moves from 25 to 15.
    ASSERT_EQ(left.SetSize(20, 20, 1, 0), 1);
    EXPECT_EQ(left.FindPlayer(), std::make_pair(15, 3));
    EXPECT_TRUE(left.CharaAt(0, 0).IsEmpty());  // the rescue copy lay in the dropped part

    cEdStage scroll;
    ASSERT_EQ(scroll.SetSize(100, 100, 0, 0), 1);
    scroll.m_ScrollMinX = 70;
    scroll.m_ScrollMaxX = 99;
    scroll.m_ScrollMaxY = 99;
    // The upper limits are held to the last column and row, 39 and 29. The lower limit 70 comes
    // down to 20, which leaves the 20 columns from 20 to 39 in the scroll range.
    ASSERT_EQ(scroll.SetSize(40, 30, 0, 0), 1);
    EXPECT_EQ(scroll.m_ScrollMinX, 20);
    EXPECT_EQ(scroll.m_ScrollMaxX, 39);
    EXPECT_EQ(scroll.m_ScrollMaxY, 29);
}

TEST_F(StageTest, OldVersionsLoadWithTheirMigrations) {
    cEdStage s;
    s.m_PlayerWalkCharas = {20, 22};
    s.m_EnemyWalkCharas = {10, 12};
    PutBlock(s, 2, 2);
    SaveAsVersion(s, 154, "old.stg4_154");

    cEdStage t;
    ASSERT_EQ(t.LoadFile("old.stg4_154"), 1);
    // The fly sizes come out equal to the walk sizes set above, 20 by 22 for the player and a
    // height of 12 for the enemy.
    EXPECT_EQ(t.m_PlayerFlyCharas.w, 20);
    EXPECT_EQ(t.m_PlayerFlyCharas.h, 22);
    EXPECT_EQ(t.m_EnemyFlyCharas.h, 12);
    EXPECT_EQ(t.m_PosPlayerWalkCharas, 0);
    EXPECT_EQ(t.m_BgmLoop, 1);
    EXPECT_EQ(t.m_Ranking, (std::vector<int32_t>{1, 1, 1, 0, 0}));
    EXPECT_EQ(t.m_ShowReady, 0);
    EXPECT_EQ(t.BlockAt(2, 2).graphic, 5);

    SaveAsVersion(s, 199, "old.stg4_199");
    // Loads over the stage already read from version 154. The block sizes expected here were not
    // set on the saved stage and do not follow its walk size of 20 by 22.
    ASSERT_EQ(t.LoadFile("old.stg4_199"), 1);
    EXPECT_EQ(t.m_PlayerWalkBlocks.w, 16);
    EXPECT_EQ(t.m_PlayerWalkBlocks.h, 24);
    EXPECT_EQ(t.m_PlayerFlyBlocks.h, 16);
    EXPECT_EQ(t.m_EnemyWalkBlocks.h, 30);
    EXPECT_EQ(t.m_EnemyFlyBlocks.h, 30);
    EXPECT_EQ(t.m_ColourPlayerBlockRange, 5);

    // 172 has no end marker, 173 has one; both load.
    auto loads = [&](int version) {
        SaveAsVersion(s, version, "m.stg4");
        auto bytes = ReadFile("m.stg4");
        // Cuts off the last four bytes, where the end marker stands, so the 172 file really ends
        // without one. The 173 file is written back as it was.
        if (version < 173) bytes.resize(bytes.size() - 4);
        WriteFile("m.stg4", bytes);
        cEdStage u;
        return u.LoadFile("m.stg4");
    };
    EXPECT_EQ(loads(172), 1);
    EXPECT_EQ(loads(173), 1);
}

TEST_F(StageTest, DerivedCollisionValuesFollowLevelAndGravity) {
    cEdStage s;
    s.m_CollisionLevel = 15;
    s.Normalise();
    // Level 15 gives 5 steps. Speed is shared out once over them, 60 / 5 = 12, but gravity is an
    // acceleration and is divided by the square, 0.4 / 25. The last value is 8 * 5 = 40.
    EXPECT_EQ(s.m_CollisionSteps, 5);
    EXPECT_DOUBLE_EQ(s.m_SpeedLimit, 60.0);
    EXPECT_DOUBLE_EQ(s.m_SpeedPerStep, 12.0);
    EXPECT_DOUBLE_EQ(s.m_GravityPerStep, 0.4 / 25);
    EXPECT_EQ(s.m_CollisionSteps8, 40);
    s.UpdateCollisionDerived(4);
    EXPECT_DOUBLE_EQ(s.m_SpeedLimit, 24.0);

    // A damaged level: its multiples stop at the ends of the range, through a save and a load.
    for (int32_t level : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(level);
        cEdStage damaged;
        damaged.m_CollisionLevel = level;
        ASSERT_EQ(damaged.SaveFile("level.stg4_576"), 1);
        cEdStage loaded;
        ASSERT_EQ(loaded.LoadFile("level.stg4_576"), 1);
        // Multiplying such a level by 8 or 6 in 32 bits would overflow, which is undefined for
        // signed numbers. The result must stop at the limit on the level's own side.
        const int32_t end = level > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
        EXPECT_EQ(loaded.m_CollisionSteps8, end);
        EXPECT_EQ(loaded.m_CollisionSteps6, end);
    }

    s.m_Bgm = 99;  // beyond the Bgm list
    s.Normalise();
    EXPECT_EQ(s.m_Bgm, 0);
}

TEST_F(StageTest, DamagedStageFilesAreRefusedWithoutChangingTheStage) {
    cEdStage s;
    PutBlock(s, 1, 1);
    ASSERT_EQ(s.SaveFile("a.stg4_576"), 1);
    auto good = ReadFile("a.stg4_576");

    // The block layer: count 1, then cell index 33 for (1, 1).
    std::size_t at = 0;
    // Steps by single bytes because the layer need not start at a multiple of four, and memcpy
    // reads the numbers without needing alignment. Cell (1, 1) has index 1 * 32 + 1 = 33.
    for (std::size_t i = 0; i + 8 <= good.size() && at == 0; ++i) {
        uint32_t a, b;
        std::memcpy(&a, &good[i], 4);
        std::memcpy(&b, &good[i + 4], 4);
        if (a == 1 && b == 33) at = i + 4;
    }
    ASSERT_NE(at, 0u);
    auto outside = good;
    // The first index past the grid of 15 * 32 cells, so a limit that is off by one would let it
    // through.
    uint32_t bad = 480;
    std::memcpy(&outside[at], &bad, 4);
    WriteFile("outside.stg4_576", outside);
    auto truncated = good;
    truncated.resize(good.size() / 2);
    WriteFile("short.stg4_576", truncated);

    // The order matters: the error text checked after the loop belongs to the last load, so the
    // file with the outside cell must come second.
    for (const char* name : {"short.stg4_576", "outside.stg4_576"}) {
        SCOPED_TRACE(name);
        cEdStage t;
        // This block is not in the files. It must outlive the refused load, and the file's own
        // block at (1, 1) must not appear, so a load may not leave half its data behind.
        PutBlock(t, 7, 7, 44);
        EXPECT_EQ(t.LoadFile(name), 0);
        EXPECT_EQ(t.BlockAt(7, 7).graphic, 44);
        EXPECT_TRUE(t.BlockAt(1, 1).IsEmpty());
    }
    EXPECT_EQ(m_Shell.m_CloseRequests, 0);
    EXPECT_NE(LastLoadError().find("an object placed on cell 480 of a stage of 480 cells"), std::string::npos)
        << LastLoadError();
}

TEST_F(StageTest, PalettesGetADefaultEntryAndReferencesUseTheStagesOwnPalette) {
    cEdStage s;
    // A fresh stage has entry 0 alone. Normalise adds entry 1, which is not empty and inherits
    // from nothing.
    ASSERT_EQ(s.m_Palette.m_Items.size(), 1u);
    s.Normalise();
    ASSERT_EQ(s.m_Palette.m_Items.size(), 2u);
    EXPECT_FALSE(s.m_Palette.m_Items[1].IsEmpty());
    EXPECT_EQ(s.m_Palette.m_Items[1].inheritSource, kInheritNone);

    // A block that gives stage item 3: the stage being loaded has four stage
    // items, the current stage only two; the reference must survive.
    s.m_Palette.m_Items.resize(4);
    for (std::size_t i = 1; i < 4; ++i) s.m_Palette.m_Items[i].graphic = 2;
    PutBlock(s, 1, 1);
    s.BlockAt(1, 1).m_ItemSource = kInheritStage;
    s.BlockAt(1, 1).m_ItemIndex = 3;
    ASSERT_EQ(s.SaveFile("a.stg4_576"), 1);
    EXPECT_EQ(s.BlockAt(1, 1).m_ItemIndex, 3);

    g_Project.m_Stage.Normalise();
    // With two entries, index 3 would be out of range. Checking the loaded block against this
    // palette, rather than the four entries that come with the file, would reset its source.
    ASSERT_EQ(g_Project.m_Stage.m_Palette.m_Items.size(), 2u);
    ASSERT_EQ(g_Project.m_Stage.LoadFile("a.stg4_576"), 1);
    EXPECT_EQ(g_Project.m_Stage.BlockAt(1, 1).m_ItemSource, kInheritStage);
    EXPECT_EQ(g_Project.m_Stage.BlockAt(1, 1).m_ItemIndex, 3);

    // Beyond the stage's own palette it is repaired.
    g_Project.m_Stage.m_Palette.m_Items.resize(3);
    // Three entries leave 0 to 2 as valid, so index 3 is just outside and the block's source is
    // reset.
    g_Project.m_Stage.Normalise();
    EXPECT_EQ(g_Project.m_Stage.BlockAt(1, 1).m_ItemSource, kInheritNone);
}

TEST_F(StageTest, NewStagePaletteChoices) {
    cPaletteLists& common = g_Project.m_CommonPalette;
    common.m_Blocks.resize(4);
    for (std::size_t i = 1; i < 4; ++i) common.m_Blocks[i].graphic = static_cast<uint16_t>(10 + i);
    // These two options steer the copy below: new entries inherit from the common palette, and the
    // graphic is marked as inherited.
    g_Project.m_ProjectOption.m_DefPalette[kCaseNewStageEntry][kPaletteBlocks] = kInheritCommon;
    g_Project.m_ProjectOption.m_DefInheritCheck[kCaseNewStageEntry][kPaletteBlocks][2] = 1;  // graphic

    cEdStage s;
    ASSERT_EQ(s.SetNewStagePalette(cEdStage::kCopyCommonPalette, ""), 1);
    ASSERT_EQ(s.m_Palette.m_Blocks.size(), 4u);
    EXPECT_TRUE(s.m_Palette.m_Blocks[0].IsEmpty());
    for (uint16_t i = 1; i < 4; ++i) {
        // Each copy points back at the common entry with its own index and shows that entry's
        // graphic, 11 to 13.
        EXPECT_EQ(s.m_Palette.m_Blocks[i].inheritSource, kInheritCommon);
        EXPECT_EQ(s.m_Palette.m_Blocks[i].paletteIndex, i);
        EXPECT_EQ(s.m_Palette.m_Blocks[i].graphic, 10 + i);
    }
    // Saved now, while the palette holds four entries, because the next call empties it and the
    // one after reads this file.
    ASSERT_EQ(s.SavePaletteFile("p.plt4"), 1);

    ASSERT_EQ(s.SetNewStagePalette(cEdStage::kEmptyPalette, ""), 1);
    EXPECT_EQ(s.m_Palette.m_Blocks.size(), 2u);  // entry 0 and the default entry

    ASSERT_EQ(s.SetNewStagePalette(cEdStage::kPaletteFromFile, "p.plt4"), 1);
    EXPECT_EQ(s.m_Palette.m_Blocks.size(), 4u);
    // A failed choice returns 0 and leaves the four entries loaded just before.
    EXPECT_EQ(s.SetNewStagePalette(cEdStage::kPaletteFromFile, "missing.plt4"), 0);
    EXPECT_EQ(s.m_Palette.m_Blocks.size(), 4u);

    WriteFile("bad.plt4", {'\x40', '\x02', 0, 0, 5});
    EXPECT_EQ(s.LoadPaletteFile("bad.plt4", 0), 0);
    EXPECT_EQ(s.m_Palette.m_Blocks.size(), 4u);
}

// Characters read with the same flows share them, which a stage of many
// alike enemies needs to stay small; a change to one leaves the others.
TEST_F(StageTest, ObjectsReadWithTheSameBehaviourShareItUntilOneChanges) {
    cEdStage s;
    auto commandOf = [](eCommandHost host, eCommandKind kind) {
        cEdCommand c;
        c.m_Host = host;
        // The kind is stored as its number within the host, so it is converted first. FitParams
        // comes last, when host and kind are both set.
        c.m_Kind = static_cast<uint8_t>(HostKindNumber(host, kind));
        c.FitParams();
        return c;
    };
    auto flowOf = [&](eCommandKind kind) {
        cEdFlow flow;
        flow.m_Commands.push_back(commandOf(kHostFlow, kind));
        return flow;
    };
    // Columns 1 and 2 get equal behaviour, column 4 a different one, for characters in row 1 and
    // items in row 2.
    for (int x : {1, 2, 4}) {
        PutChara(s, x, 1, kControlComputer);
        PutItem(s, x, 2);
    }
    // Each list is built separately, so the sharing found after loading must come from the load
    // comparing contents.
    s.CharaAt(1, 1).m_Flows.Edit() = {flowOf(kCmdWait)};
    s.CharaAt(2, 1).m_Flows.Edit() = {flowOf(kCmdWait)};
    s.CharaAt(4, 1).m_Flows.Edit() = {flowOf(kCmdJump)};
    s.ItemAt(1, 2).m_Effects.Assign({commandOf(kHostItem, kCmdStageClear)});
    s.ItemAt(2, 2).m_Effects.Assign({commandOf(kHostItem, kCmdStageClear)});
    s.ItemAt(4, 2).m_Effects.Assign({commandOf(kHostItem, kCmdGameWait)});
    ASSERT_EQ(s.SaveFile("shared.stg4_576"), 1);

    cEdStage t;
    ASSERT_EQ(t.LoadFile("shared.stg4_576"), 1);
    EXPECT_TRUE(t.CharaAt(1, 1).m_Flows.SharedWith(t.CharaAt(2, 1).m_Flows));
    EXPECT_FALSE(t.CharaAt(1, 1).m_Flows.SharedWith(t.CharaAt(4, 1).m_Flows));
    EXPECT_TRUE(t.ItemAt(1, 2).m_Effects.SharedWith(t.ItemAt(2, 2).m_Effects));
    EXPECT_FALSE(t.ItemAt(1, 2).m_Effects.SharedWith(t.ItemAt(4, 2).m_Effects));
    // Sharing lives in memory only: the file written from shared lists is the same byte for byte.
    ASSERT_EQ(t.SaveFile("again.stg4_576"), 1);
    EXPECT_EQ(ReadFile("again.stg4_576"), ReadFile("shared.stg4_576"));

    // Edit has to give this character a list of its own before the change, or clearing it would
    // also empty the commands of the one at (1, 1).
    t.CharaAt(2, 1).m_Flows.Edit()[0].m_Commands.clear();
    EXPECT_EQ(t.CharaAt(1, 1).m_Flows[0].m_Commands.size(), 1u);
    EXPECT_TRUE(t.CharaAt(2, 1).m_Flows[0].m_Commands.empty());
    t.ItemAt(2, 2).m_Effects.Edit().clear();
    EXPECT_EQ(t.ItemAt(1, 2).m_Effects.size(), 1u);
    EXPECT_TRUE(t.ItemAt(2, 2).m_Effects.empty());
}

}  // namespace
