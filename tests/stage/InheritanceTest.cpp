/*
 * Checks how a placed block, character or item takes over values from the palette entry it names,
 * flag by flag. The record says which list (common or stage) and which index it follows, and each
 * flag in m_bbInherit stands for one group of fields that is copied from there. ResolveInheritance
 * does the copying, ValidateSource clears a source that its list cannot supply, and AssignSource
 * sets source, index and flags and then gives the flagged values. The templated helpers run one
 * check over all three record types, while the later tests use small palettes to pin down indexes
 * at and past the end of a list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "database/InheritGroups.h"
#include "database/ObjectLayouts.h"
#include "stage/Inheritance.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

class InheritanceTest : public cTestProject {};

using tNames = std::vector<std::string>;

// Names of the registered fields and strings, and of the lists, in which the
// two records differ; sorted.
template <class T>
tNames ChangedParts(T& before, T& after) {
    // Both records have the same type and register for the same version, so the two lists run in
    // parallel and one index means the same field in each. The entries point at the records' own
    // storage, which is why the records must stay alive and unmoved while they are compared.
    cFieldList a, b;
    before.CollectFields(kDataVersion, a);
    after.CollectFields(kDataVersion, b);
    tNames names;
    for (std::size_t i = 0; i < a.fields.size(); ++i) {
        // A field may be an array, so its full extent is count times size: 3 elements of 2 bytes
        // compare 6 bytes.
        const std::size_t bytes = static_cast<std::size_t>(a.fields[i].count) * a.fields[i].size;
        if (std::memcmp(a.fields[i].data, b.fields[i].data, bytes) != 0) names.push_back(a.fields[i].name);
    }
    for (std::size_t i = 0; i < a.strings.size(); ++i) {
        if (*a.strings[i].str != *b.strings[i].str) names.push_back(a.strings[i].name);
    }
    // The lists are not among the registered fields, so they are compared by their own equality
    // and reported under names chosen here, which the group tables must repeat exactly.
    if (!(before.m_Conds == after.m_Conds)) names.push_back("conds");
    // Only some record types have this member. The requires test drops the branch at compile time
    // for the others, so one helper serves blocks, characters and items.
    if constexpr (requires { before.m_Flows; }) {
        if (!(before.m_Flows == after.m_Flows)) names.push_back("flows");
    }
    if constexpr (requires { before.m_Effects; }) {
        if (!(before.m_Effects == after.m_Effects)) names.push_back("effects");
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A source entry that differs from the target in every field and list.
template <class T>
T FilledSource() {
    T source;
    // The seed 1 here and the seed 100 for the target keep the two records apart in each
    // registered field. If a field had the same value in both, copying it would go unnoticed and
    // its group would seem to lack it.
    FillDistinct(source, 1);
    source.m_Conds.resize(1);
    if constexpr (requires { source.m_Flows; }) {
        source.m_Flows.Edit().resize(1);
        // The command sets this flow apart from the single blank flow that a character gets when
        // it takes an empty flow list.
        source.m_Flows.Edit()[0].m_Commands.resize(1);
    }
    if constexpr (requires { source.m_Effects; }) source.m_Effects.Edit().resize(1);
    return source;
}

// Each group, flagged alone, copies exactly its fields; all groups together
// copy everything but position and inheritance data.
template <class T>
void ExpectGroups(std::vector<tNames> table) {
    // Stops the helper on a mismatch, since the loop below uses the row number in the table as the
    // flag number.
    ASSERT_EQ(InheritGroups<T>().size(), table.size());
    cPaletteLists common, stage;
    // The list already holds entry 0, so the pushed source lands at index 1, the index given to
    // the target below.
    stage.Of<T>().push_back(FilledSource<T>());
    T target;
    FillDistinct(target, 100);
    target.inheritSource = kInheritStage;
    target.paletteIndex = 1;
    target.cellX = 7;
    for (std::size_t g = 0; g < table.size(); ++g) {
        SCOPED_TRACE(testing::Message() << "group " << g);
        // The flag is set before the copy is made, so both records carry the same flags and only
        // what ResolveInheritance changed shows up as a difference.
        T before = target;
        before.m_bbInherit.ClearAll();
        before.m_bbInherit[g] = 1;
        T after = before;
        ResolveInheritance(after, common, stage);
        // ChangedParts returns sorted names, so each row is sorted too and a table may list its
        // names in any order. This is why the table is passed by value.
        std::sort(table[g].begin(), table[g].end());
        EXPECT_EQ(ChangedParts(before, after), table[g]);
    }

    T all = target;
    std::fill(all.m_bbInherit.begin(), all.m_bbInherit.end(), uint8_t{1});
    ResolveInheritance(all, common, stage);
    // With each flag set, the target should equal the source entry except for its own source,
    // index and flags, so these three are put into the expected record by hand.
    T wanted = stage.Of<T>()[1];
    wanted.inheritSource = kInheritStage;
    wanted.paletteIndex = 1;
    wanted.m_bbInherit = all.m_bbInherit;
    EXPECT_TRUE(all == wanted);
    // The target's cell is checked by itself, because the expected record was never given this 7.
    EXPECT_EQ(all.cellX, 7);
}

TEST_F(InheritanceTest, BlockGroupsCopyTheirFields) {
    // The order of the rows is the order of the flags, counted from 0: the graphic row is third,
    // which is flag 2, and noSummon is flag 10, the last of 11. Moving a group in the table of the
    // class means moving its row here.
    ExpectGroups<cEdBlock>({{"name"},
                            {"conds", "appearJudge", "appearLatch"},
                            {"graphicKind", "graphic", "frame"},
                            {"inFront"},
                            {"transparent"},
                            {"markMode", "markNumber"},
                            {"blockType"},
                            {"immuneFaction"},
                            {"action", "actionX"},
                            {"itemSource", "itemIndex"},
                            {"noSummon"}});
}

TEST_F(InheritanceTest, CharaGroupsCopyTheirFields) {
    // There are 37 rows, so the flows are flag 36, the number that the name test and the empty
    // flow test use directly. Fields in one row are taken over together: flipX, for example,
    // cannot be inherited without offsetX.
    ExpectGroups<cEdChara>({{"name"},
                            {"control", "playerNumber"},
                            {"faction"},
                            {"charaID"},
                            {"conds", "appearJudge", "appearLatch"},
                            {"facingRight"},
                            {"cloneCount"},
                            {"offsetX", "offsetXPerClone", "flipX"},
                            {"offsetY", "offsetYPerClone", "flipY"},
                            {"graphicKind", "graphic", "frameOffset"},
                            {"animeSet"},
                            {"z"},
                            {"transparent"},
                            {"startEffect", "startEffectMode", "startEffectLoop"},
                            {"deathEffect", "deathEffectMode"},
                            {"markMode", "markNumber"},
                            {"fixedFacing"},
                            {"flight"},
                            {"invincible", "invincibleColour"},
                            {"guard"},
                            {"giant"},
                            {"scrollSync"},
                            {"viewKind", "viewRange"},
                            {"hp"},
                            {"sp"},
                            {"bodyHitRange"},
                            {"bodyPower"},
                            {"bodyImpact"},
                            {"bodyEffect"},
                            {"defence"},
                            {"impactResistance"},
                            {"stopEase"},
                            {"actRange", "actJudge"},
                            {"groupNumber", "hasGroup"},
                            {"score"},
                            {"holdsItem"},
                            {"flows"}});
}

TEST_F(InheritanceTest, ItemGroupsCopyTheirFields) {
    // Here the graphic is flag 4, not 2 as for blocks, so a flag number means nothing without the
    // record type.
    ExpectGroups<cEdItem>({{"name"},
                           {"conds", "appearJudge", "appearLatch"},
                           {"offsetX"},
                           {"offsetY"},
                           {"graphicKind", "graphic", "frame"},
                           {"z"},
                           {"transparent"},
                           {"markMode", "markNumber"},
                           {"giant"},
                           {"pickupType"},
                           {"showAboveHead"},
                           {"sound"},
                           {"effects"}});
}

TEST_F(InheritanceTest, GroupNamesForTheDefaultsDialog) {
    EXPECT_EQ(InheritGroupName<cEdBlock>(10), text::Sjis("ブロック召喚を無効化"));
    EXPECT_EQ(InheritGroupName<cEdChara>(36), text::Sjis("行動"));
    EXPECT_EQ(InheritGroupName<cEdItem>(12), text::Sjis("効果"));
    // Items have 13 groups, numbered 0 to 12, so 13 is the first number past the end and gives an
    // empty name.
    EXPECT_EQ(InheritGroupName<cEdItem>(13), "");
}

// Stage entries with graphics 10, 11, 12, ...; common entries with 20, 21, ...
void FillPalettes(cPaletteLists& common, cPaletteLists& stage, std::size_t count) {
    // Entry 0 is already in each list and is left alone, so entry i gets graphic 10 + i or 20 + i.
    // The count includes entry 0: with 4, the last valid index is 3.
    for (std::size_t i = 1; i < count; ++i) {
        cEdBlock b;
        b.graphic = static_cast<uint16_t>(10 + i);
        b.m_Name = "stage" + std::to_string(i);
        stage.m_Blocks.push_back(b);
        // The same record is reused with only its graphic changed, so common entries also carry
        // the names "stage1", "stage2" and so on.
        b.graphic = static_cast<uint16_t>(20 + i);
        common.m_Blocks.push_back(b);
    }
}

// Position of the graphic row in the block table above; it holds for blocks only.
constexpr std::size_t kGraphicGroup = 2;

TEST_F(InheritanceTest, PlacedBlockFollowsItsStageEntry) {
    cPaletteLists common, stage;
    FillPalettes(common, stage, 5);
    cEdBlock placed;
    placed.graphic = 1;
    placed.m_Name = "own";
    placed.inheritSource = kInheritStage;
    placed.paletteIndex = 3;
    placed.m_bbInherit[kGraphicGroup] = 1;
    ResolveInheritance(placed, common, stage);
    EXPECT_EQ(placed.graphic, 13);
    EXPECT_EQ(placed.m_Name, "own");

    // The placed block holds a copy of the value, so a change to the entry reaches it when it is
    // resolved again.
    stage.m_Blocks[3].graphic = 99;
    ResolveInheritance(placed, common, stage);
    EXPECT_EQ(placed.graphic, 99);
}

TEST_F(InheritanceTest, ResolutionStopsWithoutAUsableSource) {
    struct cCase {
        uint8_t source;
        uint16_t index;
        uint16_t wantGraphic;
        uint8_t wantSource;
    };
    const cCase cases[] = {
        {kInheritCommon, 2, 22, kInheritCommon},  // the common list
        {kInheritStage, 0, 1, kInheritStage},     // entry 0 is never a source
        {kInheritNone, 2, 1, kInheritNone},
        {kInheritStage, 4, 1, kInheritNone},  // beyond the list: the source goes, the index stays
        {7, 2, 1, 7},                         // no such palette
    };
    // Four entries in each list make index 4 the first one beyond the end.
    cPaletteLists common, stage;
    FillPalettes(common, stage, 4);
    for (const cCase& t : cases) {
        SCOPED_TRACE(testing::Message() << int(t.source) << " " << t.index);
        cEdBlock b;
        b.graphic = 1;
        b.inheritSource = t.source;
        b.paletteIndex = t.index;
        b.m_bbInherit[kGraphicGroup] = 1;
        ResolveInheritance(b, common, stage);
        EXPECT_EQ(b.graphic, t.wantGraphic);
        EXPECT_EQ(b.inheritSource, t.wantSource);
        // Resolving never touches the index, even where it drops the source; ValidateSource,
        // tested below, sets it to 0 in that case.
        EXPECT_EQ(b.paletteIndex, t.index);
    }
}

TEST_F(InheritanceTest, OnlyTheClassGroupsAreCopied) {
    cPaletteLists common, stage;
    FillPalettes(common, stage, 3);
    stage.m_Blocks[1].m_NoSummon = 1;
    stage.m_Blocks[1].m_Action = 4;

    cEdBlock longer;  // damaged defaults: more flags than groups
    longer.inheritSource = kInheritStage;
    longer.paletteIndex = 1;
    longer.m_bbInherit.assign(std::vector<uint8_t>(40, 1));
    ResolveInheritance(longer, common, stage);
    // The flag for noSummon is 10, the last real group. Flags 11 to 39 have no group and are
    // ignored, yet they stay in the record.
    EXPECT_EQ(longer.m_NoSummon, 1);
    EXPECT_EQ(longer.m_bbInherit.size(), 40u);

    cEdBlock shorter;  // an old file: fewer flags, the rest own values
    shorter.inheritSource = kInheritStage;
    shorter.paletteIndex = 1;
    shorter.m_bbInherit.assign(std::vector<uint8_t>(3, 1));
    ResolveInheritance(shorter, common, stage);
    // Three flags cover groups 0 to 2, so the graphic comes from stage entry 1. The action is
    // group 8 and has no flag, so the entry's 4 is not taken.
    EXPECT_EQ(shorter.graphic, 11);
    EXPECT_EQ(shorter.m_Action, 0);
}

TEST_F(InheritanceTest, TakingEmptyFlowsLeavesOneFlowToEditUntilValidated) {
    cPaletteLists common, stage;
    stage.m_Charas.resize(2);
    stage.m_Charas[1].graphic = 4;
    cEdChara c;
    c.graphic = 1;
    c.m_Flows.Edit().resize(2);
    c.m_Flows.Edit()[0].m_Commands.resize(1);
    c.inheritSource = kInheritStage;
    c.paletteIndex = 1;
    c.m_bbInherit[36] = 1;
    ResolveInheritance(c, common, stage);
    // The two flows of the character are replaced, not added to: the source has none, and one
    // blank flow takes their place.
    ASSERT_EQ(c.m_Flows.size(), 1u);
    EXPECT_TRUE(c.m_Flows[0].IsEmpty());
    ValidateSource(c, common, stage);
    EXPECT_TRUE(c.m_Flows.empty());
}

TEST_F(InheritanceTest, ValidateSourceClearsSourcesBeyondTheirLists) {
    struct cCase {
        uint8_t source;
        uint16_t index;
        uint8_t wantSource;
        uint16_t wantIndex;
    };
    const cCase cases[] = {
        {kInheritCommon, 3, kInheritCommon, 3}, {kInheritCommon, 4, kInheritNone, 0},
        {kInheritStage, 2, kInheritStage, 2},   {kInheritStage, 3, kInheritNone, 0},
        {kInheritNone, 9, kInheritNone, 9},     {3, 1, kInheritNone, 0},
    };
    // The lists get different lengths, so that an index of 3 is valid in the common list but too
    // high for the stage list. A check against the wrong list would fail one of the cases.
    cPaletteLists common, stage;
    common.m_Blocks.resize(4);
    stage.m_Blocks.resize(3);
    for (const cCase& t : cases) {
        SCOPED_TRACE(testing::Message() << int(t.source) << " " << t.index);
        cEdBlock b;
        b.inheritSource = t.source;
        b.paletteIndex = t.index;
        ValidateSource(b, common, stage);
        EXPECT_EQ(b.inheritSource, t.wantSource);
        EXPECT_EQ(b.paletteIndex, t.wantIndex);
        EXPECT_EQ(b.m_BlockType, kBlockPassable);  // the record's own rules ran too
    }
}

TEST_F(InheritanceTest, AssignSourceGivesSourceFlagsAndValues) {
    cPaletteLists common, stage;
    FillPalettes(common, stage, 4);
    const std::vector<uint8_t> graphicOnly = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    struct cCase {
        int source;
        std::size_t index;
        uint8_t wantSource;
        uint16_t wantIndex, wantGraphic;
        bool wantFlags;
    };
    const cCase cases[] = {
        {kInheritCommon, 3, kInheritCommon, 3, 23, true},
        {kInheritStage, 2, kInheritStage, 2, 12, true},
        {kInheritNone, 2, kInheritNone, 2, 1, true},    // index and flags kept, nothing copied
        {kInheritStage, 4, kInheritNone, 0, 1, false},  // beyond the list: no source, flags cleared
        {5, 1, kInheritNone, 0, 1, false},              // no such palette
        {kInheritCommon, 70000, kInheritNone, 0, 1, false},
    };
    for (const cCase& t : cases) {
        SCOPED_TRACE(testing::Message() << t.source << " " << t.index);
        cEdBlock b;
        b.graphic = 1;
        // A flag left over from before. In each case the expected flags have 0 here, which shows
        // that the old flags are replaced and not merged with the new ones.
        b.m_bbInherit[0] = 1;
        AssignSource(b, t.source, t.index, graphicOnly, common, stage);
        EXPECT_EQ(b.inheritSource, t.wantSource);
        EXPECT_EQ(b.paletteIndex, t.wantIndex);
        EXPECT_EQ(b.graphic, t.wantGraphic);
        EXPECT_EQ(b.m_bbInherit.size(), 11u);
        EXPECT_EQ(std::vector<uint8_t>(b.m_bbInherit.begin(), b.m_bbInherit.end()),
                  t.wantFlags ? graphicOnly : std::vector<uint8_t>(11, 0));
    }

    cEdBlock b;  // flags of another length are taken as they are
    AssignSource(b, kInheritCommon, 1, std::vector<uint8_t>{1, 0, 1, 0, 0}, common, stage);
    EXPECT_EQ(b.m_bbInherit.size(), 5u);
    // Flags 0 and 2 are set, so both the name and the graphic come from common entry 1: graphic 20
    // + 1, and the name that FillPalettes gives to both lists.
    EXPECT_EQ(b.graphic, 21);
    EXPECT_EQ(b.m_Name, "stage1");
}

}  // namespace
