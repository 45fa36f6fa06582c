/*
 * Pins the stored form of conditions and key conditions, and how records of older versions are
 * brought up to date. A record is an entry count, its entries and a zero word; the version passed
 * to LoadFromBytes decides how the entries are read and which migrations run. Saving uses the
 * current layout, so an old record comes back out with different bytes. Key conditions add a
 * counted key list after the record.
 */
#include <gtest/gtest.h>

#include "flow/CondRecord.h"
#include "flow/FlowTestSupport.h"
#include "flow/KeyCond.h"
#include "support/TestProject.h"

namespace {

class CondRecordTest : public cTestProject {};

// All 17 fields are non-zero, so one that is skipped on saving or loading shows up. -70000 and
// 90000 need more than 16 bits, and -300 has to keep its sign through an unsigned word, where it
// is 65236.
cEdCond DistinctCond() {
    cEdCond c;
    c.m_Kind = 4;
    c.m_Value = -70000;
    c.m_RandomMin = -5;
    c.m_RandomMax = 90000;
    c.m_Target = 1;
    c.m_Status = 3;
    c.m_SubjectType = 1;
    c.m_VarScope = 1;
    c.m_Number = -300;
    c.m_RhsType = 2;
    c.m_RhsTarget = 2;
    c.m_RhsStatus = 4;
    c.m_RhsVarScope = 1;
    c.m_RhsNumber = 255;
    c.m_Op = 5;
    c.m_Percent = 1;
    c.m_Direction = 6;
    return c;
}

TEST_F(CondRecordTest, CurrentLayoutIsSeventeenEntriesInRegistrationOrder) {
    cEdCond c = DistinctCond();
    cBytes expected;
    expected.U32(17).U8(4).I32(-70000).I32(-5).I32(90000).U8(1).U8(3).U8(1).U8(1).U16(static_cast<uint16_t>(-300));
    expected.U8(2).U8(2).U8(4).U8(1).U16(255).U8(5).U8(1).U8(6).U32(0);
    EXPECT_EQ(SavedBytes(c), expected.Get());

    cEdCond back;
    ASSERT_TRUE(LoadFromBytes(back, 576, expected));
    EXPECT_TRUE(back == c);
    back.m_RhsNumber = 1;
    EXPECT_FALSE(back == c);
}

TEST_F(CondRecordTest, FilesBeforeVersion110DiscardTwoWords) {
    // Version 100: kind, value, two words, op, percent, direction.
    cEdCond c;
    // The two words hold non-zero values, so the zero checks on target and status would fail if
    // they leaked into those fields. Kind 1 lies below the kinds that migration renumbers.
    ASSERT_TRUE(LoadFromBytes(c, 100, cBytes().U32(7).U8(1).I32(42).U16(0x1234).U16(0x5678).U8(2).U8(1).U8(0).U32(0)));
    EXPECT_EQ(c.m_Kind, 1);
    EXPECT_EQ(c.m_Value, 42);
    EXPECT_EQ(c.m_Target, 0);
    EXPECT_EQ(c.m_Status, 0);
    EXPECT_EQ(c.m_Op, 2);
    EXPECT_EQ(c.m_Percent, 1);
    // Saved in the current layout, without the discarded words.
    cBytes expected;
    expected.U32(17).U8(1).I32(42).I32(0).I32(0).U8(0).U8(0).U8(0).U8(0).U16(0).U8(0).U8(0).U8(0).U8(0).U16(0);
    expected.U8(2).U8(1).U8(0).U32(0);
    EXPECT_EQ(SavedBytes(c), expected.Get());

    // Before version 43 there is no percent flag either.
    cEdCond old;
    ASSERT_TRUE(LoadFromBytes(old, 42, cBytes().U32(6).U8(2).I32(7).U16(1).U16(2).U8(3).U8(5).U32(0)));
    EXPECT_EQ(old.m_Op, 3);
    EXPECT_EQ(old.m_Percent, 0);
    EXPECT_EQ(old.m_Direction, 5);
}

// A condition of an older version, given by the fields migration reads.
struct cCondCase {
    const char* what;
    int version;
    // The columns put subject before target and status, but the stream has target, status,
    // subject; the loop reorders them when it builds the bytes.
    uint8_t kind, subject, target, status, rhsType, rhsTarget, rhsStatus, op;
    uint8_t wantKind, wantStatus, wantRhsStatus, wantOp;
};

TEST_F(CondRecordTest, MigrationsRunInOrder) {
    // Order matters because renumbering changes what a kind means: old kind 6 becomes 8, and only
    // afterwards may kind 6 have its operator inverted. The second row, with status 2 and op 0,
    // must keep op 0, which fails if the inversion runs first. Status 10 goes to 11 and then 12,
    // one step for each insertion. The neighbouring versions 160 and 161, and 209 and 210, fix the
    // cut-offs.
    const cCondCase cases[] = {
        {"old kind 5 is a distance condition", 150, 5, 0, 0, 0, 0, 0, 0, 1, 7, 0, 0, 1},
        {"kinds above 5 move as well", 150, 6, 0, 0, 2, 0, 0, 0, 0, 8, 2, 0, 0},
        {"status 10 of self moves twice", 150, 4, 0, 0, 10, 0, 0, 0, 0, 4, 12, 0, 0},
        {"status 5 moves once (second insertion only)", 200, 4, 0, 1, 5, 0, 0, 0, 0, 4, 6, 0, 0},
        {"status 4 stays", 150, 4, 0, 0, 4, 0, 0, 0, 0, 4, 4, 0, 0},
        {"system statuses never move", 150, 4, 0, 2, 10, 2, 2, 10, 0, 4, 10, 10, 0},
        {"variable subject keeps its status", 150, 4, 1, 0, 10, 0, 0, 0, 0, 4, 10, 0, 0},
        {"right-hand status moves when compared with a status", 150, 4, 0, 0, 0, 2, 1, 10, 0, 4, 0, 12, 0},
        {"right-hand status of a constant stays", 150, 4, 0, 0, 0, 0, 1, 9, 0, 4, 0, 9, 0},
        {"standing on a block inverted up to 160", 160, 6, 0, 0, 2, 0, 0, 0, 1, 6, 2, 0, 0},
        {"standing on a block kept from 161", 161, 6, 0, 0, 2, 0, 0, 0, 1, 6, 2, 0, 1},
        {"other situations never inverted", 160, 6, 0, 0, 1, 0, 0, 0, 1, 6, 1, 0, 1},
        {"state flag 6 moves before 210", 209, 5, 0, 1, 6, 0, 0, 0, 0, 5, 7, 0, 0},
        {"system flag stays", 209, 5, 0, 2, 6, 0, 0, 0, 0, 5, 6, 0, 0},
        {"state flag kept from 210", 210, 5, 0, 0, 6, 0, 0, 0, 0, 5, 6, 0, 0},
        {"current files are not migrated", 576, 5, 0, 0, 9, 0, 0, 0, 1, 5, 9, 0, 1},
    };
    for (const cCondCase& t : cases) {
        SCOPED_TRACE(t.what);
        cBytes b;
        b.U32(17).U8(t.kind).I32(0).I32(0).I32(0).U8(t.target).U8(t.status).U8(t.subject).U8(0).U16(0);
        b.U8(t.rhsType).U8(t.rhsTarget).U8(t.rhsStatus).U8(0).U16(0).U8(t.op).U8(0).U8(0).U32(0);
        cEdCond c;
        ASSERT_TRUE(LoadFromBytes(c, t.version, b));
        EXPECT_EQ(c.m_Kind, t.wantKind);
        EXPECT_EQ(c.m_Status, t.wantStatus);
        EXPECT_EQ(c.m_RhsStatus, t.wantRhsStatus);
        EXPECT_EQ(c.m_Op, t.wantOp);
    }
}

TEST_F(CondRecordTest, KeyConditionLayoutAndKeys) {
    cEdKeyCond k;
    EXPECT_EQ(k.m_Keys, std::vector<uint8_t>(19, 0));
    k.m_ReplaceForwardBack = 1;
    k.m_PressMin = 2;
    k.m_PressMax = 999;
    k.m_AnyLength = 1;
    k.m_KeyMode = 2;
    k.m_Keys[0] = 1;
    k.m_Keys[18] = 2;
    cBytes expected;
    // Five entries and a zero word, then the key count and one byte per key. The loop fills the 17
    // keys between the two set at the ends, 0 and 18.
    expected.U32(5).U8(1).U16(2).U16(999).U8(1).U8(2).U32(0).U32(19).U8(1);
    for (int i = 1; i < 18; ++i) expected.U8(0);
    expected.U8(2);
    EXPECT_EQ(SavedBytes(k), expected.Get());

    cEdKeyCond back;
    ASSERT_TRUE(LoadFromBytes(back, 576, expected));
    EXPECT_TRUE(back == k);
    back.m_Keys[5] = 1;
    EXPECT_FALSE(back == k);
}

TEST_F(CondRecordTest, KeyListsOfOtherLengthsKeepEveryStoredKey) {
    cEdKeyCond shortList;
    ASSERT_TRUE(
        LoadFromBytes(shortList, 576, cBytes().U32(5).U8(0).U16(1).U16(1).U8(0).U8(0).U32(0).U32(2).U8(1).U8(2)));
    ASSERT_EQ(shortList.m_Keys.size(), 19u);
    EXPECT_EQ(shortList.m_Keys[1], 2);
    EXPECT_EQ(shortList.m_Keys[2], 0);

    cBytes longBytes;
    longBytes.U32(5).U8(0).U16(1).U16(1).U8(0).U8(0).U32(0).U32(20);
    // The twentieth key gets 19 % 3 = 1, so dropping it or resetting it to 0 would change the
    // saved bytes.
    for (int i = 0; i < 20; ++i) longBytes.U8(static_cast<uint8_t>(i % 3));
    cEdKeyCond longList;
    ASSERT_TRUE(LoadFromBytes(longList, 576, longBytes));
    EXPECT_EQ(SavedBytes(longList), longBytes.Get());

    cEdKeyCond damaged;
    // The count promises 1000 keys but no byte follows it, so the load must fail instead of
    // padding as it does for a short list.
    EXPECT_FALSE(LoadFromBytes(damaged, 576, cBytes().U32(5).U8(0).U16(1).U16(1).U8(0).U8(0).U32(0).U32(1000)));
}

}  // namespace
