/*
 * Round-trip, default, size, equality and dump checks for the block, chara and item records that
 * fill the stage cells. The round trip builds the expected bytes by hand, loads them into a fresh
 * record, then compares that record with the source and its saved bytes with the input, so reading
 * and writing are both held to the same layout. The other tests start from default records and
 * change one thing at a time. A record whose graphic is unset counts as an empty entry, which
 * decides what equality looks at.
 */
#include <gtest/gtest.h>

#include "database/ObjectLayouts.h"
#include "flow/FlowTestSupport.h"
#include "persist/RecordDump.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

class ObjectRecordsTest : public cTestProject {};

// Sets every third flag: for 11 flags the ones at 0, 3, 6 and 9. The uneven spacing makes a list
// that is shifted by one place differ from the original.
std::vector<uint8_t> Pattern(std::size_t n) {
    std::vector<uint8_t> flags(n);
    for (std::size_t i = 0; i < n; ++i) flags[i] = static_cast<uint8_t>(i % 3 == 0);
    return flags;
}

// Database references of a filled character brought back into their lists,
// so that validation leaves them alone.
void KeepCharaRefsValid(cEdChara& r) {
    r.m_AnimeSet = 0;
    r.m_StartEffect = 1;
    r.m_DeathEffect = 1;
    r.m_BodyEffect = 1;
    r.graphicKind = kSheetChara;
}

TEST_F(ObjectRecordsTest, StreamsRoundTripByteForByte) {
    cEdCond cond;
    cond.m_Kind = kCondStageVar;
    cond.m_Value = -5;
    cEdCommand effect;
    effect.m_Host = kHostItem;
    effect.m_Kind = 1;
    effect.Normalise();

    cEdBlock block;
    FillDistinct(block);
    // Both coordinates are above 255, so storing either in a single byte would lose part of it.
    // They are set after FillDistinct so that the fill cannot replace them.
    block.cellX = 511;
    block.cellY = 300;
    block.m_bbInherit.assign(Pattern(11));
    block.m_Conds = {cond};
    // The order is the layout itself: plain fields, two 16-bit cell coordinates, the flags, then a
    // 32-bit count followed by that many conditions.
    cBytes blockFile = BlockFieldBytes(block).U16(511).U16(300).Append(FlagBytes(Pattern(11)));
    // The nested condition is taken from its own saved bytes, so this test fixes its place behind
    // the count, not its inner layout.
    const std::vector<char> condBytes = SavedBytes(cond);
    blockFile.U32(1).Raw(condBytes.data(), condBytes.size());

    cEdChara chara;
    FillDistinct(chara);
    // Has to follow FillDistinct, whose values would otherwise be changed by validation on loading
    // and break the comparison.
    KeepCharaRefsValid(chara);
    chara.heldItemOrdinal = -1;
    chara.m_bbInherit.assign(Pattern(37));
    chara.m_Flows.Edit().resize(1);
    chara.m_Flows.Edit()[0].m_Conds = {cond};
    // A chara has its held item ordinal as a signed 32-bit value between the cell and the flags.
    // The zero count is an empty list standing ahead of the flows.
    cBytes charaFile = CharaFieldBytes(576, chara).U16(0).U16(0).I32(-1).Append(FlagBytes(Pattern(37))).U32(0);
    const std::vector<char> flowBytes = SavedBytes(chara.m_Flows.Edit()[0]);
    charaFile.U32(1).Raw(flowBytes.data(), flowBytes.size());

    // The sound list is made large before the item is loaded, so the filled values can stay as
    // they are instead of being overwritten as the chara's were.
    SetDatabaseCount(eDbList::kSound, 0x2000);
    cEdItem item;
    FillDistinct(item);
    item.m_bbInherit.assign(Pattern(13));
    item.m_Effects.Assign({effect});
    cBytes itemFile = ItemFieldBytes(item).U16(0).U16(0).Append(FlagBytes(Pattern(13))).U32(0);
    const std::vector<char> effectBytes = SavedBytes(effect);
    itemFile.U32(1).Raw(effectBytes.data(), effectBytes.size());

    cEdBlock blockBack;
    ASSERT_TRUE(LoadFromBytes(blockBack, 576, blockFile));
    EXPECT_TRUE(blockBack == block);
    // Equality leaves the cell out, so the coordinates need checks of their own.
    EXPECT_EQ(blockBack.cellX, 511);
    EXPECT_EQ(blockBack.cellY, 300);
    EXPECT_EQ(SavedBytes(blockBack), blockFile.Get());

    cEdChara charaBack;
    ASSERT_TRUE(LoadFromBytes(charaBack, 576, charaFile));
    EXPECT_TRUE(charaBack == chara);
    EXPECT_EQ(charaBack.heldItemOrdinal, -1);
    EXPECT_EQ(SavedBytes(charaBack), charaFile.Get());

    cEdItem itemBack;
    ASSERT_TRUE(LoadFromBytes(itemBack, 576, itemFile));
    EXPECT_TRUE(itemBack == item);
    EXPECT_EQ(SavedBytes(itemBack), itemFile.Get());
}

TEST_F(ObjectRecordsTest, NewRecordsAreEmptyEntriesWithTheirDefaults) {
    cEdBlock block;
    EXPECT_TRUE(block.IsEmpty());
    EXPECT_EQ(block.m_BlockType, kBlockSolid);
    EXPECT_EQ(block.m_ImmuneFaction, 255);
    EXPECT_EQ(block.m_bbInherit.size(), 11u);

    cEdChara chara;
    EXPECT_TRUE(chara.IsEmpty());
    // The two arrays are matched by position: the third entry, m_Z, is wanted as 3 and the fifth,
    // m_HP, as 10. A value added to one array needs its partner at the same place in the other.
    const int charaValues[] = {chara.m_Control,     chara.m_Faction,   chara.m_Z,       chara.m_StartEffectLoop,
                               chara.m_HP,          chara.graphicKind, chara.m_Giant,   chara.m_StopEase,
                               chara.m_FixedFacing, chara.m_HoldsItem, chara.m_Defence, chara.heldItemOrdinal};
    const int charaWanted[] = {1, 1, 3, 1, 10, 1, 1, 10, 1, 1, 0, 0};
    // This form of std::equal takes its length from the first range only, so charaWanted must be
    // at least as long as charaValues.
    EXPECT_TRUE(std::equal(std::begin(charaValues), std::end(charaValues), std::begin(charaWanted)));
    EXPECT_EQ(chara.m_bbInherit.size(), 37u);
    EXPECT_EQ(std::count(chara.m_bbInherit.begin(), chara.m_bbInherit.end(), 0), 37);

    cEdItem item;
    EXPECT_TRUE(item.IsEmpty());
    EXPECT_EQ(item.graphicKind, kSheetItem);
    EXPECT_EQ(item.m_ShowAboveHead, 1);
    EXPECT_EQ(item.m_Giant, 1);
    EXPECT_EQ(item.m_Z, 6);
    EXPECT_EQ(item.m_bbInherit.size(), 13u);
}

// Every stage cell holds one record of each class, empty cells too.
TEST_F(ObjectRecordsTest, EmptyCellsStayCheap) {
    // The limit is on the sum because a cell pays for all three: 10,000 cells take at most
    // 6,000,000 bytes. sizeof does not see heap blocks, which is why the checks below look for
    // allocations separately.
    EXPECT_LE(sizeof(cEdBlock) + sizeof(cEdChara) + sizeof(cEdItem), 600u);

    cEdChara chara;
    const char* begin = reinterpret_cast<const char*>(&chara);
    const char* flags = reinterpret_cast<const char*>(chara.m_bbInherit.data());
    EXPECT_TRUE(flags >= begin && flags < begin + sizeof chara) << "the flags of a new record live in the record";
    EXPECT_EQ(chara.m_Conds.capacity(), 0u);
    EXPECT_EQ(chara.m_Flows.Holders(), 0) << "an empty flow list allocates nothing";
}

TEST_F(ObjectRecordsTest, StoredFlagCountIsKept) {
    // The counts lie below, at and above a block's default of 11. The loaded record must take its
    // count from the file and neither pad a short list nor cut a long one.
    for (std::size_t count : {0u, 5u, 11u, 40u, 300u}) {
        SCOPED_TRACE(count);
        cEdBlock block;
        block.graphic = 1;
        cBytes file = BlockBytes(block, Pattern(count));
        cEdBlock back;
        ASSERT_TRUE(LoadFromBytes(back, 576, file));
        ASSERT_EQ(back.m_bbInherit.size(), count);
        EXPECT_EQ(SavedBytes(back), file.Get());

        cEdBlock copy = back;  // a long vector is copied, not shared
        // Clearing the source must not reach the copy. With shared storage the copy of 300 flags
        // would lose its 100 set ones here.
        back.m_bbInherit.ClearAll();
        EXPECT_EQ(std::vector<uint8_t>(copy.m_bbInherit.begin(), copy.m_bbInherit.end()), Pattern(count));
    }

    cEdBlock block;
    // Shrinking from 300 to 11 has to move the flags back into the record's own bytes, which the
    // address check below confirms.
    std::vector<uint8_t> many(300);
    many[299] = 1;
    block.m_bbInherit.assign(many);
    block.m_bbInherit.resize(11);  // back inside the record
    const char* begin = reinterpret_cast<const char*>(&block);
    const char* flags = reinterpret_cast<const char*>(block.m_bbInherit.data());
    EXPECT_TRUE(flags >= begin && flags < begin + sizeof block);
}

TEST_F(ObjectRecordsTest, FlagCountBeyondTheFileIsDamage) {
    cEdBlock block;
    // The count promises 1,000,000 flags but only six bytes follow it, so loading has to report
    // failure.
    cBytes file = BlockFieldBytes(block).U16(0).U16(0).U32(1000000).U8(1).U8(0).U32(0);
    cEdBlock back;
    EXPECT_FALSE(LoadFromBytes(back, 576, file));
}

TEST_F(ObjectRecordsTest, EmptyEntriesAreEqualWhateverTheyHold) {
    cEdChara a, b;
    // Neither chara has a graphic yet, so the differing names, flag and flow count are all
    // ignored.
    a.m_Name = "a";
    b.m_Name = "b";
    b.m_bbInherit[3] = 1;
    b.m_Flows.Edit().resize(1);
    EXPECT_TRUE(a == b);

    // With a graphic on both sides the same leftover differences count.
    a.graphic = b.graphic = 5;
    EXPECT_FALSE(a == b);
    // Assigning a to b removes all earlier differences, so each check that follows rests on a
    // single change.
    b = a;
    b.cellX = 9;  // the cell is where it was saved from, not what it is
    EXPECT_TRUE(a == b);
    // Index 36 is the last of the 37 flags, so the comparison has to run to the very end of the
    // list.
    b.m_bbInherit[36] = 1;
    EXPECT_FALSE(a == b);
    b = a;
    // Edit must give b a flow list of its own after the assignment. If a's list grew with it, the
    // two would still compare equal.
    b.m_Flows.Edit().resize(1);
    EXPECT_FALSE(a == b);

    cEdBlock x, y;
    x.m_Name = "x";
    EXPECT_TRUE(x == y);
    x.graphic = y.graphic = 1;
    y.m_Conds.resize(1);
    EXPECT_FALSE(x == y);

    cEdItem p, q;
    p.m_Effects.Edit().resize(1);
    EXPECT_TRUE(p == q);
    p.graphic = q.graphic = 1;
    EXPECT_FALSE(p == q);
}

TEST_F(ObjectRecordsTest, DumpShowsPositionFlagsAndLists) {
    cEdChara chara;
    chara.graphic = 3;
    chara.m_Name = text::Sjis("勇者");
    // One entry in each list, with a command inside the flow, gives the nested keys something to
    // appear in.
    chara.m_Conds.resize(1);
    chara.m_Flows.Edit().resize(1);
    chara.m_Flows.Edit()[0].m_Commands.resize(1);
    cJsonWriter out;
    DumpRecord(chara, out);
    const std::string& json = out.Result();
    // The name goes in as Shift-JIS and must come out in the encoding of this source text. For the
    // other keys only their presence is checked, not their value or order.
    for (const char* key : {"\"name\": \"勇者\"", "\"heldItemOrdinal\"", "\"inherit\"", "\"conds\"", "\"flows\"",
                            "\"commands\"", "\"defence\""}) {
        EXPECT_NE(json.find(key), std::string::npos) << key;
    }

    cEdItem item;
    item.m_Effects.Edit().resize(1);
    cJsonWriter itemOut;
    DumpRecord(item, itemOut);
    EXPECT_NE(itemOut.Result().find("\"effects\""), std::string::npos);

    // A block with no graphic is dumped too, with its cell.
    cEdBlock block;
    cJsonWriter blockOut;
    DumpRecord(block, blockOut);
    EXPECT_NE(blockOut.Result().find("\"cellY\""), std::string::npos);
}

}  // namespace
