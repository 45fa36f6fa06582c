/*
 * Checks which values a command starts with, depending on its host and kind. NewCommand is
 * expected to set the time and parallel flag, size and fill the parameters, and attach a movement
 * or shot record only to the kinds that use one, overriding some of that record's own defaults.
 * PrepareForDialog is the repair step for commands that already exist: it adds a missing record
 * and fits the parameter count, but does not apply a new command's values. The sword case also
 * depends on the database, so its sword times have to be set before the command is made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "flow/CommandDefaults.h"
#include "flow/CommandRecord.h"
#include "flow/FlowTestSupport.h"
#include "support/TestProject.h"

namespace {

class CommandDefaultsTest : public cTestProject {};

TEST_F(CommandDefaultsTest, TimeParallelAndOptionalRecordsOfEveryKind) {
    struct cCase {
        int host, kind;
        int time;
        bool parallel, move, shot;
    };
    // Item commands use a numbering of their own, so the same number can mean another command on a
    // flow. That is why each case carries its host.
    std::vector<cCase> cases = {
        {kHostFlow, kCmdWait, 1, false, false, false},
        {kHostFlow, kCmdJump, 1, true, false, false},
        {kHostFlow, kCmdChangeDir, 1, false, false, false},
        {kHostFlow, kCmdShot, 1, false, false, true},
        {kHostFlow, kCmdSummonItem, 1, false, false, true},
        {kHostFlow, kCmdFlowOp, 0, true, false, false},
        {kHostFlow, kCmdStageClear, 0, false, false, false},
        {kHostFlow, kCmdGameWait, 0, false, false, false},
        {kHostFlow, kCmdMessage, 0, false, false, false},
        {kHostFlow, kCmdWarp, 0, true, true, false},
        {kHostFlow, kCmdStatusOp, 0, true, false, false},
        {kHostFlow, kCmdRunCode, 0, true, false, false},
        {kHostItem, 1, 0, false, false, false},  // "フローの変更"
        {kHostItem, 2, 0, false, false, false},  // "ステージクリア"
        {kHostItem, 4, 0, false, false, false},  // "メッセージ"
        {kHostItem, 21, 0, true, false, false},  // "コードの実行"
    };
    // Relies on the movement kinds having consecutive values from the straight move to the
    // disabled one. A kind of another sort inserted between them would be tested here as a
    // movement. Warp also has a movement record but is listed above, as its time is 0 and it runs
    // in parallel.
    for (int kind = kCmdStraightMove; kind <= kCmdDisableMove; ++kind)
        cases.push_back({kHostFlow, kind, 1, false, true, false});
    for (const cCase& c : cases) {
        cEdCommand command = cmd::NewCommand(c.host, c.kind);
        SCOPED_TRACE(testing::Message() << "host " << c.host << " kind " << c.kind);
        EXPECT_EQ(command.m_Host, c.host);
        EXPECT_EQ(command.m_Kind, c.kind);
        EXPECT_EQ(command.m_Time, c.time);
        EXPECT_EQ(command.m_Parallel, c.parallel ? 1 : 0);
        EXPECT_EQ(command.m_Move != nullptr, c.move);
        EXPECT_EQ(command.m_Shot != nullptr, c.shot);
        // Kind() gives the kind that ParamCount understands, whereas m_Kind holds the host's own
        // number.
        EXPECT_EQ(command.m_Params.size(), static_cast<std::size_t>(ParamCount(command.Kind())));
        EXPECT_EQ(command.m_SoundOnScreenOnly, 1);
    }
}

// Whole lists are compared, so a missing or additional parameter fails as well as a wrong value.
TEST_F(CommandDefaultsTest, ParameterDefaults) {
    const struct {
        eCommandKind kind;
        std::vector<int32_t> params;
    } cases[] = {
        {kCmdChangeDir, {5}},
        {kCmdJump, {0, 100, 7, 0, 4}},
        {kCmdFlowOp, {0, 0, 0}},
        {kCmdStageClear, {0, 1, 0, 0, 0}},
        {kCmdGameWait, {20}},
        {kCmdMessage, {0, 0, 0, 0, 0, 1, 0, 30, 1, 0, 0, 0, 0, 0, 1, 0, 1}},
        {kCmdSetTarget, {0, 0, 0, 0, 1, 0, 1, 0, 0, 0}},
        {kCmdStatusOp, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}},
        {kCmdStatusOp2, {0, 0, 0}},
        {kCmdObtainItem, {0, 1}},
        {kCmdChangeGraphic, {1, 1, 0}},
        {kCmdChangeAnimeSet, {0}},
        {kCmdRunAnime, {1}},
        {kCmdRunEffect, {1, 0, 0, 0, 0, 0, 100, 0}},
        {kCmdRunCharaEffect, {1, 0, 0}},
        {kCmdRunScreenEffect, {1, 0, 0}},
        {kCmdShowPicture, {1, 0, 0, 0, 0, 0, 1, 100, 0, 10, 0, 0, 0, 0}},
        {kCmdScreenColour, {0, 0, 0, 0, 0, 0, 0, 0}},
        {kCmdChangeBackground, {1, 0}},
        {kCmdPlaySound, {1}},
        {kCmdPlayBgm, {1, 0}},
        {kCmdChangeFlows, {0, 0}},
    };
    for (const auto& c : cases) {
        // Changing flows is tested as an item command, the rest as flow commands. HostKindNumber
        // turns the shared kind into the number the chosen host uses, which is what NewCommand
        // expects.
        int host = c.kind == kCmdChangeFlows ? kHostItem : kHostFlow;
        EXPECT_EQ(cmd::NewCommand(host, HostKindNumber(host, c.kind)).m_Params, c.params) << c.kind;
    }
}

TEST_F(CommandDefaultsTest, MovementRecordDefaults) {
    cEdCommand straight = cmd::NewCommand(kHostFlow, kCmdStraightMove);
    // NewCommand raises this from the record's own default of 0. Circle and warp below keep the 0,
    // so the 200 is not applied to every movement.
    EXPECT_EQ(straight.m_Move->m_MaxSpeed, 200);
    EXPECT_EQ(straight.m_Move->m_Speed, 10);  // the record's own default stays

    cEdCommand circle = cmd::NewCommand(kHostFlow, kCmdCircleMove);
    EXPECT_EQ(circle.m_Move->m_SpeedType, 1);
    EXPECT_EQ(circle.m_Move->m_Speed, 20);
    EXPECT_EQ(circle.m_Move->m_Angle, 0);
    EXPECT_EQ(circle.m_Move->m_Distance, 360);
    EXPECT_EQ(circle.m_Move->m_Aux, 6);
    EXPECT_EQ(circle.m_Move->m_MaxSpeed, 0);

    EXPECT_EQ(cmd::NewCommand(kHostFlow, kCmdDisableMove).m_Move->m_MaxSpeed, 200);

    cEdCommand warp = cmd::NewCommand(kHostFlow, kCmdWarp);
    EXPECT_EQ(warp.m_Move->m_Distance, 2);
    EXPECT_EQ(warp.m_Move->m_FlipX, 0);
    EXPECT_EQ(warp.m_Move->m_MaxSpeed, 0);
}

TEST_F(CommandDefaultsTest, ActionRecordDefaults) {
    // Two different times show which sword type is used: 25 belongs to type 0, and 40 would mean
    // that type 1 was read. This must come before the sword command is made, because its time is
    // taken from the database at that moment.
    SetSwordTimes({25, 40});

    cEdCommand shot = cmd::NewCommand(kHostFlow, kCmdShot);
    // The reference points into the record held by shot, so shot has to stay alive and unchanged
    // while s is in use.
    const cEdShot& s = *shot.m_Shot;
    EXPECT_EQ(shot.m_Anime, 1);
    EXPECT_EQ(shot.m_Sound, 1);
    EXPECT_EQ(s.m_Graphic, 1);
    EXPECT_EQ(s.m_Speed, 20);
    EXPECT_EQ(s.m_Power, 1);
    EXPECT_EQ(s.m_PierceBlocks, 1);
    EXPECT_EQ(s.m_PierceCharas, 0);
    EXPECT_EQ(s.m_Z, 3);
    EXPECT_EQ(s.m_Effect, 1);
    EXPECT_EQ(s.m_MirrorRotation, 1);  // record defaults stay
    EXPECT_EQ(s.m_Enlarge, 1);

    cEdCommand sword = cmd::NewCommand(kHostFlow, kCmdSword);
    EXPECT_EQ(sword.m_Time, 25);  // the duration of sword type 0
    EXPECT_EQ(sword.m_Shot->m_Power, 10);
    EXPECT_EQ(sword.m_Shot->m_PierceBlocks, 1);
    EXPECT_EQ(sword.m_Shot->m_PierceCharas, 1);
    EXPECT_EQ(sword.m_Shot->m_VanishOnShot, 0);

    cEdCommand block = cmd::NewCommand(kHostFlow, kCmdSummonBlock);
    EXPECT_EQ(block.m_Shot->m_Record, 1);
    EXPECT_EQ(block.m_Shot->m_FailIfPlayer, 0);
    // By default a summoned block fails on an enemy but not on the player, so the two flags must
    // not be swapped.
    EXPECT_EQ(block.m_Shot->m_FailIfEnemy, 1);
    EXPECT_EQ(block.m_Shot->m_FlipX, 1);

    for (eCommandKind kind : {kCmdSummonChara, kCmdSummonItem}) {
        cEdCommand summon = cmd::NewCommand(kHostFlow, kind);
        EXPECT_EQ(summon.m_Shot->m_Record, 1) << kind;
        EXPECT_EQ(summon.m_Shot->m_UseRange, 1) << kind;
        EXPECT_EQ(summon.m_Shot->m_Range, 100) << kind;
        EXPECT_EQ(summon.m_Shot->m_ZeroScore, 1) << kind;
        EXPECT_EQ(summon.m_Time, 1) << kind;
    }
}

TEST_F(CommandDefaultsTest, DialogGetsTheRecordsItEditsAndTheKindsParameterCount) {
    cEdCommand c;
    c.m_Kind = kCmdStraightMove;
    c.m_Params = {7, 8};  // a damaged command: no movement record, stray parameters
    // The straight move takes no parameters, so the stray 7 and 8 are removed, and the missing
    // movement record is created. No shot record appears, because this kind does not edit one.
    cmd::PrepareForDialog(c);
    ASSERT_TRUE(c.m_Move);
    EXPECT_EQ(c.m_Move->m_MaxSpeed, 0);  // the record's own defaults, not a new command's
    EXPECT_TRUE(c.m_Params.empty());
    EXPECT_FALSE(c.m_Shot);

    cEdCommand message = cmd::NewCommand(kHostFlow, kCmdMessage);
    // Cutting the list to three leaves it 14 short of the 17 a message needs. Preparing must
    // lengthen it again, so that the dialog can reach every parameter by its index.
    message.m_Params.resize(3);  // a file of an older layout
    cmd::PrepareForDialog(message);
    EXPECT_EQ(message.m_Params.size(), 17u);
    EXPECT_EQ(message.m_Params[2], 0);
}

}  // namespace
