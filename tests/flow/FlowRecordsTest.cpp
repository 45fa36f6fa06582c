/*
 * Checks how flow records are read, migrated, compared and pruned. Byte streams are written by
 * hand, loaded at a chosen data version and, for a whole file, saved again and compared byte for
 * byte. FlowBase and EmptyCondBytes build the fixed parts, and the tests append the counts and
 * entries of the three lists that follow each flow: conditions, key conditions and commands.
 */
#include <gtest/gtest.h>

#include "flow/CondTables.h"
#include "flow/FlowListLimits.h"
#include "flow/FlowRecords.h"
#include "flow/FlowTestSupport.h"
#include "flow/RecordLayouts.h"
#include "persist/RecordVector.h"
#include "support/TestProject.h"

namespace {

class FlowRecordsTest : public cTestProject {};

// Eight one-byte values follow the leading 8, and then a zero U32. The three list counts are not
// included, so each caller has to append them.
cBytes FlowBase(int id, int group, int timing, int tolerance = 3) {
    cBytes b;
    b.U32(8).U8(static_cast<uint8_t>(id)).U8(static_cast<uint8_t>(group)).U8(1).U8(1).U8(0);
    return b.U8(static_cast<uint8_t>(timing)).U8(static_cast<uint8_t>(tolerance)).U8(1).U32(0);
}

cBytes EmptyCondBytes() {
    cBytes b;
    b.U32(17).U8(1).I32(0).I32(0).I32(0).U8(0).U8(0).U8(0).U8(0).U16(0).U8(0).U8(0).U8(0).U8(0).U16(0);
    return b.U8(0).U8(0).U8(0).U32(0);
}

TEST_F(FlowRecordsTest, FlowFileRoundTripsByteForByte) {
    cBytes file;
    file.I32(576).U32(2);
    file.Append(FlowBase(1, 2, 0)).U32(1).Append(EmptyCondBytes()).U32(1);
    file.U32(5).U8(0).U16(1).U16(60).U8(0).U8(1).U32(0).U32(19);
    // The values repeat 0, 1, 2 so that keys differ from their neighbours; a load shifted by one
    // would give key 2 a value other than the 2 checked below.
    for (int i = 0; i < 19; ++i) file.U8(static_cast<uint8_t>(i % 3));
    file.U32(1).Append(PlainCommandBytes(0, kCmdChangeDir, {5}, 1));
    file.Append(FlowBase(26, 0, 19, 10)).U32(0).U32(0).U32(0);
    WriteFile("flows.dat", file.Get());

    std::vector<cEdFlow> flows;
    ASSERT_EQ(LoadVectorFile(flows, "flows.dat", kFlowListLimit), 1);
    ASSERT_EQ(flows.size(), 2u);
    EXPECT_EQ(flows[0].m_Group, 2);
    EXPECT_EQ(flows[0].m_KeyConds[0].m_Keys[2], 2);
    EXPECT_EQ(flows[0].m_Commands[0].m_Params[0], 5);
    EXPECT_EQ(flows[1].m_KeyTolerance, 10);
    ASSERT_EQ(SaveVectorFile(flows, "again.dat"), 1);
    // Comparing the whole file also covers the fields that are not checked one by one above.
    EXPECT_EQ(ReadFile("again.dat"), file.Get());
}

TEST_F(FlowRecordsTest, TimingAndGroupMigrations) {
    struct cCase {
        int version, timing, group, wantTiming, wantGroup;
    };
    // Two insertions shift old timings. Version 131 with 12 becomes 13 by the first and 15 by the
    // second, while 10 lies below 11 and only gains 2. Version 163 still gets the second shift, so
    // 5 becomes 7; version 164 gets neither.
    const cCase cases[] = {
        {131, 12, 0, 15, 0},                     // +1 at 11, then +2 at 5
        {131, 10, 0, 12, 0},                     // only the second insertion
        {132, 11, 0, 13, 0}, {162, 4, 3, 4, 0},  // group cleared for timings other than 0
        {162, 0, 3, 0, 3},   {163, 5, 3, 7, 3},  // group kept from 163 (a current file never has it)
        {164, 5, 0, 5, 0},   {576, 12, 0, 12, 0},
    };
    for (const cCase& t : cases) {
        SCOPED_TRACE(testing::Message() << "version " << t.version << " timing " << t.timing);
        cEdFlow f;
        // The three zeros are empty list counts. LoadFromBytes demands that the stream is used up
        // exactly, so leaving one out would fail the load.
        ASSERT_TRUE(LoadFromBytes(f, t.version, cBytes(FlowBase(0, t.group, t.timing)).U32(0).U32(0).U32(0)));
        EXPECT_EQ(f.m_Timing, t.wantTiming);
        EXPECT_EQ(f.m_Group, t.wantGroup);
    }
}

TEST_F(FlowRecordsTest, GroupOnlyForTimingAlways) {
    cEdFlow f;
    f.m_Group = 4;
    EXPECT_TRUE(f.GroupSelectable());
    f.SetTiming(kTimingDied);
    EXPECT_FALSE(f.GroupSelectable());
    EXPECT_EQ(f.m_Group, 0);
    f.SetTiming(kTimingAlways);
    EXPECT_TRUE(f.GroupSelectable());
}

TEST_F(FlowRecordsTest, EqualityAndCopiesCoverEveryList) {
    cEdFlow a;
    a.m_Conds.resize(1);
    a.m_KeyConds.resize(1);
    a.m_Commands.resize(1);
    // `b` is reset from `a` before each change, so each comparison sees one difference, three of
    // them inside list entries. A comparison of list sizes alone would miss those.
    cEdFlow b = a;
    EXPECT_TRUE(a == b);
    b.m_KeyConds[0].m_Keys[3] = 1;
    EXPECT_FALSE(a == b);
    b = a;
    b.m_Conds[0].m_Value = 1;
    EXPECT_FALSE(a == b);
    b = a;
    b.m_Commands[0].m_Parallel = 1;
    EXPECT_FALSE(a == b);
    b = a;
    b.m_AllowHoldRepeat = 1;
    EXPECT_FALSE(a == b);
}

TEST_F(FlowRecordsTest, EmptyFlowsAreDropped) {
    std::vector<cEdFlow> flows(4);
    flows[1].m_Conds.resize(1);
    flows[2].m_ID = 5;  // fields alone do not keep a flow
    flows[3].m_Commands.resize(1);
    RemoveEmptyFlows(flows);
    // Flows 1 and 3 survive in their old order and become 0 and 1.
    ASSERT_EQ(flows.size(), 2u);
    EXPECT_EQ(flows[0].m_Conds.size(), 1u);
    EXPECT_EQ(flows[1].m_Commands.size(), 1u);
}

}  // namespace
