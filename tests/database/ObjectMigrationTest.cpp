/*
 * Checks how block, character and item records from older data versions are brought up to date,
 * and how references and contradictory values are repaired. Most tests fill a record, turn it into
 * a stream of a chosen version with the builders of ObjectLayouts.h, load that into a second
 * record and compare its fields. Others call Validate or RepairPaletteRefs directly, or compare
 * saved bytes. The reference tests first set list or palette sizes in the shared project, because
 * an index is judged against those sizes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "database/ObjectLayouts.h"
#include "flow/FlowTestSupport.h"
#include "support/TestProject.h"

namespace {

// Adds nothing of its own; it gives the tests the project of cTestProject, whose lists and
// palettes the references are checked against.
class ObjectMigrationTest : public cTestProject {};

// Each index in the set must be below count, since the write is not bounds checked.
std::vector<uint8_t> FlagsWith(std::size_t count, const std::set<std::size_t>& set) {
    std::vector<uint8_t> flags(count, 0);
    for (std::size_t i : set) flags[i] = 1;
    return flags;
}

// The inverse of FlagsWith. Comparing sets of indexes makes a failure list the groups that differ,
// not a row of 37 values.
std::set<std::size_t> SetFlags(const cInheritFlags<kCharaGroupCount>& flags) {
    std::set<std::size_t> set;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i]) set.insert(i);
    }
    return set;
}

// Each old file holds the groups of its time; the groups added since (defence
// at 168, body hit range at 201, scroll sync at 210) are inserted as inherited
// and the stored flags move to their present groups.
TEST_F(ObjectMigrationTest, CharaFlagsGainTheGroupsAddedSince) {
    struct cCase {
        int version;
        std::size_t stored;
        std::set<std::size_t> oldSet, wantSet;
    };
    // The inserted groups end up at 21 (scroll sync), 25 (body hit range) and 29 (defence). From
    // version 167, stored flags 21 to 23 therefore move up by one, 24 to 26 by two and those from
    // 27 on by three: 23 becomes 24, 24 becomes 26 and 33 becomes 36. Version 205 lacks just
    // scroll sync, so its 35 becomes 36.
    const cCase cases[] = {
        {167, 34, {20, 21, 23, 24, 26, 27, 33}, {20, 21, 22, 24, 25, 26, 28, 29, 30, 36}},
        {167, 34, {}, {21, 25, 29}},
        {200, 35, {21, 24, 34}, {21, 22, 25, 26, 36}},
        {205, 36, {0, 21, 35}, {0, 21, 22, 36}},
        {210, 37, {5, 21}, {5, 21}},
        {209, 10, {3}, {3, 21}},  // a damaged short vector is brought to 37 as well
    };
    for (const cCase& t : cases) {
        SCOPED_TRACE(testing::Message() << "version " << t.version << " with " << t.stored << " flags");
        cEdChara stored;
        stored.graphic = 1;
        cEdChara c;
        ASSERT_TRUE(LoadFromBytes(c, t.version, CharaBytes(t.version, stored, FlagsWith(t.stored, t.oldSet))));
        EXPECT_EQ(c.m_bbInherit.size(), 37u);
        EXPECT_EQ(SetFlags(c.m_bbInherit), t.wantSet);
    }
}

TEST_F(ObjectMigrationTest, CharaFieldsOfOlderVersions) {
    struct cCase {
        int version;
        uint8_t bodyHitRange, invincibleColour, graphicKind;
        uint16_t graphic;
        uint8_t giant;
        uint8_t wantBodyHitRange, wantInvincibleColour;
        uint16_t wantGraphic;
        uint8_t wantGiant;
    };
    // Pairs of rows sit on both sides of a version limit. Body hit range 2 becomes 3 at 205 but
    // stays 2 at 206. The 7 given as colour for version 284 never reaches the stream, so the
    // loader's 1 is expected, while at 285 it is written and kept.
    const cCase cases[] = {
        {205, 2, 0, kSheetChara, 5, 1, 3, 1, 5, 1},     // "32×32" moved from 2 to 3
        {205, 1, 0, kSheetChara, 5, 1, 1, 1, 5, 1},     // the boxes below stay
        {206, 2, 0, kSheetChara, 5, 1, 2, 1, 5, 1},     // already the present numbering
        {284, 0, 7, kSheetChara, 5, 1, 0, 1, 5, 1},     // colour not stored yet: white
        {285, 0, 7, kSheetChara, 5, 1, 0, 7, 5, 1},     // stored colour kept
        {218, 0, 0, kSheetShot, 119, 1, 0, 1, 119, 1},  // shot numbering: 119 stays 119
        {218, 0, 0, kSheetShot, 5, 1, 0, 1, 6, 1},     {219, 0, 0, kSheetShot, 5, 1, 0, 1, 5, 1},
        {218, 0, 0, kSheetShot, 0, 1, 0, 1, 1, 1},  // old shot 0
        {576, 0, 7, kSheetChara, 5, 0, 0, 7, 5, 1},  // giant 0 is 1
    };
    for (const cCase& t : cases) {
        SCOPED_TRACE(testing::Message() << "version " << t.version);
        cEdChara stored;
        stored.m_BodyHitRange = t.bodyHitRange;
        stored.m_InvincibleColour = t.invincibleColour;
        stored.graphicKind = t.graphicKind;
        stored.graphic = t.graphic;
        stored.m_Giant = t.giant;
        cEdChara c;
        ASSERT_TRUE(LoadFromBytes(c, t.version, CharaBytes(t.version, stored, std::vector<uint8_t>(37))));
        EXPECT_EQ(c.m_BodyHitRange, t.wantBodyHitRange);
        EXPECT_EQ(c.m_InvincibleColour, t.wantInvincibleColour);
        EXPECT_EQ(c.graphic, t.wantGraphic);
        EXPECT_EQ(c.m_Giant, t.wantGiant);
    }
}

// Fields an old file lacks are set, not left from what the record held before.
TEST_F(ObjectMigrationTest, CharaFieldsAFileLacksAreReset) {
    // The record starts with values that differ from the expected ones in all six fields, so a
    // loader that merely skips a field is caught.
    cEdChara c;
    c.m_Defence = 50;
    c.m_StartEffectMode = 2;
    c.m_DeathEffectMode = 1;
    c.m_BodyHitRange = 3;
    c.m_ScrollSync = 1;
    c.m_InvincibleColour = 9;
    cEdChara stored;
    stored.graphic = 1;
    // Version 167 lies below every limit concerned (168, 196, 201, 210 and 285), so none of the
    // six fields is in the stream, and its flag vector has 34 entries.
    ASSERT_TRUE(LoadFromBytes(c, 167, CharaBytes(167, stored, std::vector<uint8_t>(34))));
    EXPECT_EQ(c.m_Defence, 0);
    EXPECT_EQ(c.m_StartEffectMode, 0);
    EXPECT_EQ(c.m_DeathEffectMode, 0);
    EXPECT_EQ(c.m_BodyHitRange, 0);
    EXPECT_EQ(c.m_ScrollSync, 0);
    EXPECT_EQ(c.m_InvincibleColour, kInvincibleWhite);
}

// Runs the same graphic cases for any record with graphicKind and graphic; the function passed in
// builds the stream of the record type. Callers name T themselves, because it cannot be deduced
// from a lambda through std::function.
template <class T>
void ExpectShotGraphicMigration(const std::function<cBytes(const T&)>& bytes) {
    struct cCase {
        int version;
        uint8_t kind;
        uint16_t graphic, want;
    };
    // Below 219 shot graphics move up by one, except 119, which stays. So 118 and 119 both end as
    // 119, and 0 becomes 1. Graphics of another sheet are left alone whatever the version.
    const cCase cases[] = {
        {218, kSheetShot, 119, 119}, {218, kSheetShot, 118, 119}, {218, kSheetShot, 1, 2},
        {218, kSheetBlock, 5, 5},    {219, kSheetShot, 5, 5},     {218, kSheetShot, 0, 1},  // old shot 0
    };
    for (const cCase& t : cases) {
        SCOPED_TRACE(testing::Message() << "version " << t.version << " kind " << int(t.kind) << " " << t.graphic);
        T stored;
        stored.graphicKind = t.kind;
        stored.graphic = t.graphic;
        T r;
        ASSERT_TRUE(LoadFromBytes(r, t.version, bytes(stored)));
        EXPECT_EQ(r.graphic, t.want);
    }
}

TEST_F(ObjectMigrationTest, BlockAndItemShotGraphics) {
    // Blocks carry 11 inherit flags and items 13, against the 37 of a character.
    ExpectShotGraphicMigration<cEdBlock>([](const cEdBlock& r) { return BlockBytes(r, std::vector<uint8_t>(11)); });
    ExpectShotGraphicMigration<cEdItem>([](const cEdItem& r) { return ItemBytes(r, std::vector<uint8_t>(13)); });
}

TEST_F(ObjectMigrationTest, EmptyBlockNeitherCollidesNorResistsSummoning) {
    // The graphic is left at its default, which makes the block an empty one; the deadly type and
    // the summon flag must then not survive loading.
    cEdBlock stored;
    stored.m_BlockType = kBlockDeadly;
    stored.m_NoSummon = 1;
    cEdBlock b;
    ASSERT_TRUE(LoadFromBytes(b, 576, BlockBytes(stored, std::vector<uint8_t>(11))));
    EXPECT_EQ(b.m_BlockType, kBlockPassable);
    EXPECT_EQ(b.m_NoSummon, 0);

    // The same rule on the way out: the expected record already holds the neutral values, so
    // saving must write those and not the ones set here.
    cEdBlock saved;
    saved.m_BlockType = kBlockSolid;
    saved.m_NoSummon = 1;
    cEdBlock expected;
    expected.m_BlockType = kBlockPassable;
    expected.m_NoSummon = 0;
    EXPECT_EQ(SavedBytes(saved), BlockBytes(expected, std::vector<uint8_t>(11)).Get());

    saved.graphic = 1;  // an occupied block keeps both
    // Both are set anew, so the check does not depend on what saving did to the record.
    saved.m_BlockType = kBlockSolid;
    saved.m_NoSummon = 1;
    saved.Validate();
    EXPECT_EQ(saved.m_BlockType, kBlockSolid);
    EXPECT_EQ(saved.m_NoSummon, 1);
}

TEST_F(ObjectMigrationTest, CharaDatabaseReferencesStayInTheirLists) {
    SetDatabaseCount(eDbList::kCharaBmp, 3);
    SetDatabaseCount(eDbList::kAnimeSet, 2);
    SetDatabaseCount(eDbList::kCharaEffect, 4);
    SetDatabaseCount(eDbList::kEffect, 5);
    // References count from 0, so an index equal to its list's size is the first bad one: graphic
    // 3 of 3 bitmaps, set 2 of 2, start effect 4 of 4, body effect 5 of 5. A bad graphic falls
    // back to 1, the others to 0. Death effect 3 is in range and stays.
    cEdChara c;
    c.graphicKind = kSheetCharaBmp;
    c.graphic = 3;
    c.m_AnimeSet = 2;
    c.m_StartEffect = 4;
    c.m_DeathEffect = 3;
    c.m_BodyEffect = 5;
    c.Validate();
    EXPECT_EQ(c.graphic, 1);
    EXPECT_EQ(c.m_AnimeSet, 0);
    EXPECT_EQ(c.m_StartEffect, 0);
    EXPECT_EQ(c.m_DeathEffect, 3);
    EXPECT_EQ(c.m_BodyEffect, 0);

    // Now each reference is the last valid index of its list, which must be left as it is.
    c.graphic = 2;
    c.m_AnimeSet = 1;
    c.m_BodyEffect = 4;
    c.Validate();
    EXPECT_EQ(c.graphic, 2);
    EXPECT_EQ(c.m_AnimeSet, 1);
    EXPECT_EQ(c.m_BodyEffect, 4);

    c.graphicKind = kSheetChara;  // only the special bitmaps are a list
    c.graphic = 50;
    c.Validate();
    EXPECT_EQ(c.graphic, 50);
}

TEST_F(ObjectMigrationTest, EmptyFlowsAreNotSaved) {
    cEdChara c;
    c.graphic = 1;
    // One flow without commands. Saving is expected to leave it out of the stream and, as the
    // check after it shows, to remove it from the record as well.
    c.m_Flows.Edit().resize(1);
    cEdChara noFlows;
    noFlows.graphic = 1;
    EXPECT_EQ(SavedBytes(c), CharaBytes(576, noFlows, std::vector<uint8_t>(37)).Get());
    EXPECT_TRUE(c.m_Flows.empty());

    // Of two flows only the second has a command, so it has to come back as the first and only
    // one: flows are dropped one by one, not just from the end.
    c.m_Flows.Edit().resize(2);
    c.m_Flows.Edit()[1].m_Commands.resize(1);
    cEdChara back = Reloaded(c);
    ASSERT_EQ(back.m_Flows.size(), 1u);
    EXPECT_EQ(back.m_Flows[0].m_Commands.size(), 1u);
}

TEST_F(ObjectMigrationTest, ItemGiantSoundAndEffectReferences) {
    SetDatabaseCount(eDbList::kSound, 4);
    g_Project.m_Stage.m_Palette.m_Items.resize(3);
    cEdItem stored;
    stored.graphic = 1;
    stored.m_Giant = 0;
    stored.m_Sound = 4;
    cEdCommand obtain;  // "アイテム取得" of the item table
    obtain.m_Host = kHostItem;
    obtain.m_Kind = static_cast<uint8_t>(HostKindNumber(kHostItem, kCmdObtainItem));
    obtain.m_Params = {kPaletteStage, 3};
    const std::vector<char> obtainBytes = SavedBytes(obtain);
    // Put together by hand because ItemBytes ends with two empty lists. Here the first list stays
    // empty and the second, the effects, holds the one command.
    cBytes file = ItemFieldBytes(stored).U16(0).U16(0).Append(FlagBytes(std::vector<uint8_t>(13))).U32(0);
    file.U32(1).Raw(obtainBytes.data(), obtainBytes.size());

    cEdItem item;
    ASSERT_TRUE(LoadFromBytes(item, 576, file));
    // Sound 4 of 4 falls back to 0, but palette item 3 of 3 falls back to 1, and giant 0 becomes
    // 1.
    EXPECT_EQ(item.m_Giant, 1);
    EXPECT_EQ(item.m_Sound, 0);
    ASSERT_EQ(item.m_Effects.size(), 1u);
    EXPECT_EQ(item.m_Effects[0].m_Params[1], 1);

    // The highest valid indexes, 3 of 4 sounds and 2 of 3 items, must pass unchanged.
    item.m_Sound = 3;
    item.m_Effects.Edit()[0].m_Params[1] = 2;
    item.Validate();
    EXPECT_EQ(item.m_Sound, 3);
    EXPECT_EQ(item.m_Effects[0].m_Params[1], 2);
}

TEST_F(ObjectMigrationTest, BlockItemBeyondItsPaletteIsNoItem) {
    g_Project.m_CommonPalette.m_Items.resize(4);
    struct cCase {
        uint8_t source;
        uint16_t index;
        uint8_t wantSource;
        uint16_t wantIndex;
    };
    // Each source is measured against its own palette: index 3 is fine for the common one with 4
    // items, though the stage palette would be too short. A bad index clears source and index
    // together, while a block without a source keeps its 9, as there is no palette to check it
    // against.
    const cCase cases[] = {{kInheritCommon, 3, kInheritCommon, 3},
                           {kInheritCommon, 4, kInheritNone, 0},
                           {kInheritStage, 2, kInheritNone, 0},  // the stage palette has 2 items
                           {kInheritNone, 9, kInheritNone, 9}};
    for (const cCase& t : cases) {
        SCOPED_TRACE(testing::Message() << int(t.source) << " " << t.index);
        cEdBlock b;
        b.m_ItemSource = t.source;
        b.m_ItemIndex = t.index;
        b.RepairPaletteRefs();
        EXPECT_EQ(b.m_ItemSource, t.wantSource);
        EXPECT_EQ(b.m_ItemIndex, t.wantIndex);
    }
}

}  // namespace
