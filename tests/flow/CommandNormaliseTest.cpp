/*
 * Checks the two repairs a stored command makes on itself in place. Normalise() fits the parameter
 * vector to the command's kind, replaces references past the end of their database list and takes
 * a sword's time from its sword type; RepairPaletteRefs() mends references into the common and
 * stage palettes of g_Project. Both go down into nested flows. The tests set list and palette
 * sizes first and then place indexes on both sides of a limit, so those sizes decide the expected
 * results.
 */
#include <gtest/gtest.h>

#include "app/Project.h"
#include "database/CharaRecord.h"
#include "flow/FlowRecords.h"
#include "flow/FlowTestSupport.h"
#include "refs/ProjectRefs.h"
#include "support/TestProject.h"

namespace {

// Five entries in each database list make 0 to 4 the valid indexes, so 5 is the smallest dangling
// reference in the tests that keep these counts.
class CommandNormaliseTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        SetAllDatabaseCounts(5);
    }
};

cEdCommand Command(eCommandKind kind, std::vector<int32_t> params = {}) {
    cEdCommand c;
    c.m_Host = kind == kCmdChangeFlows ? kHostItem : kHostFlow;
    // m_Kind holds the number within the host's own command table, not the eCommandKind value, so
    // the host has to be set first.
    c.m_Kind = static_cast<uint8_t>(HostKindNumber(c.m_Host, kind));
    c.m_Params = std::move(params);
    return c;
}

TEST_F(CommandNormaliseTest, DanglingAnimationAndSoundBecomeNone) {
    cEdCommand c = Command(kCmdWait);
    c.m_Anime = 5;
    c.m_Sound = 4;
    c.Normalise();
    EXPECT_EQ(c.m_Anime, 0);
    EXPECT_EQ(c.m_Sound, 4);
    c.m_Sound = -2;  // only a damaged file holds this
    c.Normalise();
    EXPECT_EQ(c.m_Sound, 0);
}

TEST_F(CommandNormaliseTest, DatabaseReferencesInParameterZero) {
    struct cCase {
        eCommandKind kind;
        int32_t stored, kept;
    };
    // The replacement depends on the kind: an animation set falls back to 0, the other references
    // here to 1. A stored 0 is left alone for kCmdRunEffect.
    const cCase cases[] = {
        {kCmdChangeAnimeSet, 5, 0}, {kCmdChangeAnimeSet, 4, 4}, {kCmdRunAnime, 5, 1},       {kCmdRunAnime, -1, 1},
        {kCmdRunEffect, 7, 1},      {kCmdRunEffect, 0, 0},      {kCmdRunCharaEffect, 5, 1}, {kCmdRunScreenEffect, 5, 1},
        {kCmdShowPicture, 5, 1},    {kCmdPlaySound, 5, 1},      {kCmdPlayBgm, 5, 1},        {kCmdPlayBgm, 4, 4},
        {kCmdGameWait, 500, 500},  // not a reference
    };
    for (const cCase& t : cases) {
        SCOPED_TRACE(testing::Message() << t.kind << " " << t.stored);
        cEdCommand c = Command(t.kind, {t.stored});
        c.Normalise();
        ASSERT_EQ(c.m_Params.size(), static_cast<std::size_t>(ParamCount(t.kind)));
        EXPECT_EQ(c.m_Params[0], t.kept);
    }
    // Item commands are checked through their character kind: item 20 is the BGM.
    cEdCommand bgm;
    bgm.m_Host = kHostItem;
    bgm.m_Kind = 20;
    bgm.m_Params = {9, 1};
    bgm.Normalise();
    EXPECT_EQ(bgm.m_Params, (std::vector<int32_t>{1, 1}));
}

TEST_F(CommandNormaliseTest, ParameterVectorFollowsTheKind) {
    cEdCommand jump = Command(kCmdJump, {1, 2});
    jump.Normalise();
    // Two stored values are padded with zeros to the five a jump takes; a wait takes none and
    // loses both.
    EXPECT_EQ(jump.m_Params, (std::vector<int32_t>{1, 2, 0, 0, 0}));
    cEdCommand wait = Command(kCmdWait, {1, 2});
    wait.Normalise();
    EXPECT_TRUE(wait.m_Params.empty());
    // A kind beyond its table is not understood; what it stores is kept.
    cEdCommand unknown;
    unknown.m_Kind = 99;
    unknown.m_Params = {1, 2, 3};
    unknown.Normalise();
    EXPECT_EQ(unknown.m_Params.size(), 3u);
}

TEST_F(CommandNormaliseTest, SwordTimeComesFromItsSwordType) {
    // The position in the list is the sword type: type 0 lasts 7 and type 1 lasts 12, which
    // replaces the 1 stored below.
    SetSwordTimes({7, 12});
    cEdCommand sword = Command(kCmdSword);
    sword.m_Shot = std::make_unique<cEdShot>();
    sword.m_Time = 1;
    sword.m_Shot->m_MoveType = 1;
    sword.Normalise();
    EXPECT_EQ(sword.m_Time, 12);
    // The sword type was deleted: type 0 and its time.
    sword.m_Shot->m_MoveType = 3;
    // The test does not call Normalise() here, so Reloaded() has to bring back the repaired
    // record: type 3 of two becomes 0, and the time follows to 7.
    auto saved = Reloaded(sword);
    EXPECT_EQ(saved.m_Shot->m_MoveType, 0);
    EXPECT_EQ(saved.m_Time, 7);
}

TEST_F(CommandNormaliseTest, NestedFlowsAreNormalised) {
    cEdCommand inner = Command(kCmdRunAnime, {1});
    inner.m_Anime = 3;
    cEdCommand outer = Command(kCmdChangeFlows);
    outer.m_Flows.resize(1);
    outer.m_Flows[0].m_Commands.push_back(inner);
    // Shrinking the list after the command is built leaves valid indexes 0 and 1: the nested
    // m_Anime of 3 is cleared, while parameter 1 still fits.
    SetDatabaseCount(eDbList::kAnime, 2);
    outer.Normalise();
    const cEdCommand& checked = outer.m_Flows[0].m_Commands[0];
    EXPECT_EQ(checked.m_Anime, 0);
    EXPECT_EQ(checked.m_Params, (std::vector<int32_t>{1}));
    EXPECT_EQ(outer.m_Params.size(), 2u);
}

TEST_F(CommandNormaliseTest, PaletteReferencesBeyondTheirPalette) {
    // Common palette: 4 blocks, 5 characters, 6 items; stage palette: 2, 3, 3.
    SetPaletteCounts(g_Project.m_CommonPalette, 4, 5, 6);
    SetPaletteCounts(g_Project.m_Stage.m_Palette, 2, 3, 3);

    struct cShotCase {
        eCommandKind kind;
        uint8_t itemPalette;
        int16_t item;
        uint8_t wantPalette;
        int16_t wantItem;
    };
    // Item indexes start at 0, so 6 items allow 5 but not 6. A dangling item clears the palette
    // choice together with the index; with no palette chosen the index is not checked, so 40
    // stays.
    const cShotCase shots[] = {
        {kCmdShot, kItemPaletteCommon, 5, kItemPaletteCommon, 5},
        {kCmdShot, kItemPaletteCommon, 6, kItemPaletteNone, 0},
        {kCmdSword, kItemPaletteStage, 3, kItemPaletteNone, 0},
        {kCmdSword, kItemPaletteStage, 2, kItemPaletteStage, 2},
        {kCmdShot, kItemPaletteNone, 40, kItemPaletteNone, 40},
    };
    for (const cShotCase& t : shots) {
        SCOPED_TRACE(testing::Message() << t.kind << " " << int(t.itemPalette) << " " << t.item);
        cEdCommand c = Command(t.kind);
        c.m_Shot = std::make_unique<cEdShot>();
        c.m_Shot->m_ItemPalette = t.itemPalette;
        c.m_Shot->m_Item = t.item;
        c.RepairPaletteRefs();
        EXPECT_EQ(c.m_Shot->m_ItemPalette, t.wantPalette);
        EXPECT_EQ(c.m_Shot->m_Item, t.wantItem);
    }

    struct cSummonCase {
        eCommandKind kind;
        uint8_t palette;
        int16_t record, want;
    };
    // A summon falls back to record 1, and the limit comes from both the palette and the object
    // kind: index 3 fits the 4 common blocks but not the 3 stage characters.
    const cSummonCase summons[] = {
        {kCmdSummonBlock, kSummonCommon, 3, 3}, {kCmdSummonBlock, kSummonCommon, 4, 1},
        {kCmdSummonChara, kSummonStage, 3, 1},  {kCmdSummonChara, kSummonCommon, 4, 4},
        {kCmdSummonItem, kSummonStage, 2, 2},   {kCmdSummonItem, kSummonStage, 3, 1},
    };
    for (const cSummonCase& t : summons) {
        SCOPED_TRACE(testing::Message() << t.kind << " " << int(t.palette) << " " << t.record);
        cEdCommand c = Command(t.kind);
        c.m_Shot = std::make_unique<cEdShot>();
        c.m_Shot->m_Palette = t.palette;
        c.m_Shot->m_Record = t.record;
        c.RepairPaletteRefs();
        EXPECT_EQ(c.m_Shot->m_Record, t.want);
    }

    // Parameter 0 names the palette and parameter 1 the item; 3 is past the 3 stage items and
    // becomes 1, even inside a nested flow.
    cEdCommand obtain = Command(kCmdObtainItem, {kPaletteStage, 3});
    cEdCommand outer = Command(kCmdChangeFlows);
    outer.m_Flows.resize(1);
    outer.m_Flows[0].m_Commands.push_back(obtain);
    outer.RepairPaletteRefs();
    EXPECT_EQ(outer.m_Flows[0].m_Commands[0].m_Params, (std::vector<int32_t>{kPaletteStage, 1}));

    cEdCommand itemObtain;  // item kind 9 is the same command
    itemObtain.m_Host = kHostItem;
    itemObtain.m_Kind = 9;
    itemObtain.m_Params = {kPaletteCommon, 5};
    itemObtain.RepairPaletteRefs();
    EXPECT_EQ(itemObtain.m_Params[1], 5);
    itemObtain.m_Params[1] = 6;
    itemObtain.RepairPaletteRefs();
    EXPECT_EQ(itemObtain.m_Params[1], 1);
}

// A palette entry and the characters placed from it share their flows; the
// stage's palette decides what a placed character's references may reach, so
// mending them must not reach into the entry.
// A copy of `entry` shares its commands (as `commands` reads them) until a
// broken palette reference is mended: then the copy mends its own.
template <class T, class Commands>
void ExpectMendingMendsACopy(const T& entry, Commands commands) {
    T placed = entry;
    // Equal addresses prove that the two share one list; without that the checks below would say
    // nothing about copying on repair.
    ASSERT_EQ(&commands(placed), &commands(entry));
    placed.RepairPaletteRefs();
    EXPECT_EQ(commands(placed)[0].m_Params[1], 1);
    EXPECT_EQ(commands(entry)[0].m_Params[1], 5);
    // Nothing to mend: the lists stay shared.
    T other = placed;
    other.RepairPaletteRefs();
    EXPECT_EQ(&commands(other), &commands(placed));
}

TEST_F(CommandNormaliseTest, MendingASharedListMendsACopy) {
    SetPaletteCounts(g_Project.m_Stage.m_Palette, 2, 3, 3);
    cEdChara chara;
    chara.graphic = 1;
    chara.m_Flows.Edit().resize(1);
    chara.m_Flows.Edit()[0].m_Commands.push_back(Command(kCmdObtainItem, {kPaletteStage, 5}));
    // The auto& return type hands back the list itself; a plain auto would return a copy, and the
    // address comparisons would not work.
    ExpectMendingMendsACopy(chara, [](const cEdChara& c) -> auto& { return c.m_Flows[0].m_Commands; });

    cEdItem item;
    item.graphic = 1;
    cEdCommand obtain = Command(kCmdObtainItem, {kPaletteStage, 5});
    // Command() numbered this for a flow, so host and kind are both replaced by the item's.
    obtain.m_Host = kHostItem;
    obtain.m_Kind = static_cast<uint8_t>(HostKindNumber(kHostItem, kCmdObtainItem));
    item.m_Effects.Assign({obtain});
    ExpectMendingMendsACopy(item, [](const cEdItem& i) -> auto& { return i.m_Effects.Items(); });
}

}  // namespace
