/*
 * Pins the byte stream of cEdCommand and how commands compare, copy and nest. Expected streams are
 * built by hand with cBytes, compared with SavedBytes and then loaded again, so saving and loading
 * are held to a fixed layout rather than only to each other. After the base fields come movement,
 * shot, flows and parameters, each behind a 32-bit flag or count. Flows hold commands in turn, so
 * the format is recursive and both counts and nesting depth need limits.
 */
#include <gtest/gtest.h>

#include "app/Project.h"
#include "flow/FlowRecords.h"
#include "flow/FlowTestSupport.h"
#include "flow/RecordLayouts.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

class CommandRecordTest : public cTestProject {};

// Builds the start of a flow: an entry count of 8, eight one-byte entries and a zero word. The
// caller still has to append two more words and the command count before any nested command.
cBytes FlowHead(uint8_t id, uint8_t timing) {
    cBytes b;
    return b.U32(8).U8(id).U8(0).U8(0).U8(0).U8(0).U8(timing).U8(3).U8(0).U32(0);
}

TEST_F(CommandRecordTest, NewCommandHasNoOptionalRecords) {
    cEdCommand c;
    EXPECT_EQ(SavedBytes(c), PlainCommandBytes(0, 0, {}).Get());
    EXPECT_FALSE(c.m_Move);
    EXPECT_FALSE(c.m_Shot);
}

TEST_F(CommandRecordTest, ChildrenFollowTheBaseStreamInOrder) {
    SetAllDatabaseCounts(10);
    cEdCommand c;
    c.m_Kind = kCmdStraightMove;
    c.m_Time = 25;
    c.m_TimePerClone = -3;
    c.m_Parallel = 1;
    c.m_Sound = 4;
    c.m_SoundOnScreenOnly = 0;
    c.m_Anime = 9;
    c.m_Text = text::Sjis("テキスト");
    c.m_Move = std::make_unique<cEdMove>();
    c.m_Move->m_Speed = -40;
    c.m_Shot = std::make_unique<cEdShot>();
    c.m_Shot->m_Power = 77;

    cBytes expected = CommandBaseBytes(0, 2, 25, -3, 1, 4, 0, 9, text::Sjis("テキスト"));
    // A record that is present is written as 1 and then its bytes, an absent one as a lone 0. The
    // last two zeros are the flow count and the parameter count.
    expected.U32(1).Append(MoveBytes(576, *c.m_Move)).U32(1).Append(ShotBytes(576, *c.m_Shot)).U32(0).U32(0);
    EXPECT_EQ(SavedBytes(c), expected.Get());

    cEdCommand back;
    ASSERT_TRUE(LoadFromBytes(back, 576, expected));
    EXPECT_TRUE(back == c);
    EXPECT_EQ(SavedBytes(back), expected.Get());
}

// An item's "フローの変更" holds flows whose commands are flow commands.
TEST_F(CommandRecordTest, ChangeFlowsHoldsNestedFlows) {
    cEdCommand inner;
    inner.m_Kind = kCmdGameWait;
    inner.m_Params = {20};
    cEdFlow flow;
    flow.m_ID = 3;
    flow.m_Timing = 19;
    flow.m_Commands.push_back(inner);
    cEdCommand c;
    c.m_Host = kHostItem;
    c.m_Kind = 1;
    c.m_Params = {1, 3};
    c.m_Flows.push_back(flow);

    cBytes expected = CommandBaseBytes(1, 1);
    // No movement, no shot, one flow; after its head come two zero words and a command count of 1.
    // The outer command's own parameters follow only after the whole nested flow.
    expected.U32(0).U32(0).U32(1).Append(FlowHead(3, 19)).U32(0).U32(0).U32(1);
    expected.Append(PlainCommandBytes(0, 18, {20}));
    expected.U32(2).I32(1).I32(3);
    EXPECT_EQ(SavedBytes(c), expected.Get());

    cEdCommand back;
    ASSERT_TRUE(LoadFromBytes(back, 576, expected));
    EXPECT_TRUE(back == c);
    back.m_Flows[0].m_Commands[0].m_Params[0] = 21;
    EXPECT_FALSE(back == c);
}

TEST_F(CommandRecordTest, CopiesOwnTheirOptionalRecordsAndFlows) {
    cEdCommand c;
    c.m_Kind = kCmdShot;
    c.m_Shot = std::make_unique<cEdShot>();
    c.m_Flows.resize(1);
    cEdCommand copy = c;
    ASSERT_TRUE(copy.m_Shot);
    EXPECT_NE(copy.m_Shot.get(), c.m_Shot.get());
    EXPECT_TRUE(copy == c);
    copy.m_Shot->m_Graphic = 5;
    EXPECT_EQ(c.m_Shot->m_Graphic, 0);
    EXPECT_FALSE(copy == c);

    cEdCommand assigned;
    assigned.m_Move = std::make_unique<cEdMove>();
    // The target holds a movement and the source none, so assignment must drop the old record as
    // well as copy the shot.
    assigned = c;
    EXPECT_FALSE(assigned.m_Move);
    EXPECT_TRUE(assigned == c);

    // Presence matters for equality, not only the fields.
    cEdCommand withMove = c;
    withMove.m_Move = std::make_unique<cEdMove>();
    EXPECT_FALSE(withMove == c);

    // Assigning over a command that has its own parts keeps them separate.
    copy = c;
    EXPECT_NE(copy.m_Shot.get(), c.m_Shot.get());
    EXPECT_TRUE(copy == c);

    // A command may take the value of one nested in its own flows.
    cEdCommand outer = c;
    outer.m_Flows[0].m_Commands.push_back(withMove);
    // The source lives inside the flows that this assignment replaces, so its value has to be
    // taken before they are released.
    outer = outer.m_Flows[0].m_Commands[0];
    EXPECT_TRUE(outer == withMove);
}

TEST_F(CommandRecordTest, DamagedStreamsFailCleanly) {
    const cBytes base = CommandBaseBytes(0, kCmdGameWait);
    struct cCase {
        const char* what;
        cBytes bytes;
    };
    // 0x40000000 parameters of four bytes come to 2^32, which is 0 in 32-bit arithmetic, so the
    // count has to be checked without that overflow. Each case appends to its own copy of base.
    const cCase cases[] = {
        {"parameter count beyond the file", cBytes(base).U32(0).U32(0).U32(0).U32(0x40000000).I32(1)},
        {"flow count beyond the file", cBytes(base).U32(0).U32(0).U32(0x10000000)},
        {"truncated movement record", cBytes(base).U32(1).U32(32).U8(1)},
    };
    for (const cCase& t : cases) {
        SCOPED_TRACE(t.what);
        cEdCommand c;
        EXPECT_FALSE(LoadFromBytes(c, 576, t.bytes));
    }
}

// Real files nest once; a crafted file that nests much deeper is refused
// instead of exhausting the stack.
TEST_F(CommandRecordTest, DeepNestingIsRefused) {
    // nested(1) is the plain innermost command, and each turn of the loop wraps the bytes so far
    // in one more command with one flow. nested(3) has two wrappers and nested(50) has 49; the
    // exact limit between them is not pinned.
    auto nested = [](int depth) {
        cBytes tail = PlainCommandBytes(1, 1, {0, 0});
        for (int i = 1; i < depth; ++i) {
            cBytes outer = CommandBaseBytes(1, 1);
            outer.U32(0).U32(0).U32(1).Append(FlowHead(0, 0)).U32(0).U32(0).U32(1).Append(tail);
            outer.U32(2).I32(0).I32(0);
            tail = outer;
        }
        return tail;
    };
    cEdCommand ok;
    EXPECT_TRUE(LoadFromBytes(ok, 576, nested(3)));
    cEdCommand deep;
    EXPECT_FALSE(LoadFromBytes(deep, 576, nested(50)));
    cEdCommand again;  // the refusal leaves nothing behind for the next load
    EXPECT_TRUE(LoadFromBytes(again, 576, nested(3)));
}

TEST_F(CommandRecordTest, KindTablesOfBothHosts) {
    EXPECT_EQ(HostKindCount(kHostFlow), 37);
    EXPECT_EQ(HostKindCount(kHostItem), 22);
    struct cCase {
        int host, number;
        eCommandKind kind;
        int params;
    };
    // The counts include number 0, so the last valid numbers are 36 and 21, and the rows with 37
    // and 22 probe one past the end. kCmdRunCode shows one kind numbered differently on each host.
    const cCase cases[] = {
        {0, 0, kCmdNone, 0},        {0, 10, kCmdJump, 5},      {0, 16, kCmdFlowOp, 3},       {0, 19, kCmdMessage, 17},
        {0, 22, kCmdStatusOp, 18},  {0, 36, kCmdRunCode, 0},   {0, 37, kCmdUnknown, 0},      {1, 0, kCmdNone, 0},
        {1, 1, kCmdChangeFlows, 2}, {1, 2, kCmdStageClear, 5}, {1, 16, kCmdShowPicture, 14}, {1, 21, kCmdRunCode, 0},
        {1, 22, kCmdUnknown, 0},    {2, 1, kCmdUnknown, 0},
    };
    for (const cCase& t : cases) {
        SCOPED_TRACE(testing::Message() << t.host << "/" << t.number);
        EXPECT_EQ(CommandKindOf(t.host, t.number), t.kind);
        EXPECT_EQ(ParamCount(t.kind), t.params);
        if (t.kind != kCmdUnknown) {
            EXPECT_EQ(HostKindNumber(t.host, t.kind), t.number);
        }
    }
    EXPECT_EQ(HostKindNumber(kHostItem, kCmdShot), -1);
    EXPECT_EQ(HostKindNumber(kHostFlow, kCmdChangeFlows), -1);
    EXPECT_EQ(CommandKindName(kCmdChangeFlows), text::Sjis("フローの変更"));
    EXPECT_EQ(CommandKindName(CommandKindOf(kHostItem, 20)), text::Sjis("BGMの再生"));
    EXPECT_EQ(DialogTemplate(kCmdDisableMove), 273);
    EXPECT_EQ(HostKinds(kHostItem).back(), kCmdRunCode);
}

}  // namespace
