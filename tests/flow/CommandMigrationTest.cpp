/*
 * Builds the bytes of a single command as an older file version stores them, loads them with
 * LoadFromBytes and compares the resulting fields with the current layout. Plain parameter lists
 * run through one table, while shots and movements, which are stored as blocks of their own, are
 * assembled by hand. The fixture's database counts matter to the results, because a reference
 * beyond them is changed on loading.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/Project.h"
#include "flow/CommandRecord.h"
#include "flow/FlowTestSupport.h"
#include "flow/RecordLayouts.h"
#include "support/TestProject.h"

namespace {

class CommandMigrationTest : public cTestProject {
protected:
    void SetUp() override {
        // The override replaces the base's SetUp, so it has to call it itself, and does so before
        // the counts are set.
        cTestProject::SetUp();
        SetAllDatabaseCounts(1000);  // no reference is dangling here
    }
};

// `stored` is written as the command's whole parameter list, and `loaded` must match in length as
// well as in values.
struct cParamCase {
    const char* what;
    int version;
    uint8_t host, kind;
    std::vector<int32_t> stored, loaded;
};

TEST_F(CommandMigrationTest, ParameterLayoutsOfOlderFiles) {
    const std::vector<int32_t> seventeenFives(17, 5);
    // The second insertion alone turns status 10 into 11 and 5 into 6. Both together give 12 but
    // still 6, so the first insertion lies above 5.
    std::vector<int32_t> statusOp(18, 0);
    statusOp[4] = 10, statusOp[6] = 2, statusOp[12] = 1, statusOp[13] = 5;
    // The copies are taken once the base values are set, so each variant spells out just the
    // elements that differ.
    std::vector<int32_t> statusOpTwice = statusOp, statusOpOnce = statusOp, systemStatusOp = statusOp;
    statusOpTwice[4] = 12, statusOpTwice[13] = 6;
    statusOpOnce[4] = 11, statusOpOnce[13] = 6;
    // With 2 in elements 3 and 12, the numbers 10 and 5 count as system statuses and must not
    // move.
    systemStatusOp[3] = 2, systemStatusOp[12] = 2;
    // Damaged files: a status at the top of the range stays there instead of overflowing.
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    std::vector<int32_t> statusOpAtTop = statusOp;
    // Adding one to the largest int32_t would be signed overflow, so a shift has to leave this
    // value alone.
    statusOpAtTop[4] = kTop, statusOpAtTop[13] = kTop;

    // Kind numbers depend on the host: 16 and 15 under host 1 convert like the picture and the
    // character effect of host 0. The fives in the message and picture cases show which elements
    // survive: version 546 keeps message elements 0 to 10 and resets the rest, 547 resets just the
    // last.
    const cParamCase cases[] = {
        {"BGM gets its loop flag", 150, 0, kCmdPlayBgm, {3}, {3, 1}},
        {"BGM of 166 keeps its layout", 166, 0, kCmdPlayBgm, {3, 0}, {3, 0}},
        {"stage clear of 144 grows to five", 144, 0, kCmdStageClear, {1, 2}, {1, 2, 0, 0, 0}},
        {"status operation below 168: both insertions", 150, 0, kCmdStatusOp, statusOp, statusOpTwice},
        {"status operation below 203: the second insertion", 200, 0, kCmdStatusOp, statusOp, statusOpOnce},
        {"system statuses stay", 150, 0, kCmdStatusOp, systemStatusOp, systemStatusOp},
        {"damaged statuses below 168 stay at the top", 150, 0, kCmdStatusOp, statusOpAtTop, statusOpAtTop},
        {"damaged statuses below 203 stay at the top", 200, 0, kCmdStatusOp, statusOpAtTop, statusOpAtTop},
        {"status operation 2: a damaged flag stays at the top", 209, 0, kCmdStatusOp2, {0, kTop, 1}, {0, kTop, 1}},
        {"set target gets element 2",
         188,
         0,
         kCmdSetTarget,
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         {1, 2, 0, 3, 4, 5, 6, 7, 8, 9}},
        {"picture below 194",
         193,
         0,
         kCmdShowPicture,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         {1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10, 0, 0, 0}},
        {"item kind 16 is the picture, not the flow operation",
         190,
         1,
         16,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         {1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10, 0, 0, 0}},
        {"character effect gets element 1", 194, 0, kCmdRunCharaEffect, {5, 2}, {5, 0, 2}},
        {"item screen effect gets element 1", 194, 1, 15, {4, 1}, {4, 0, 1}},
        {"status operation 2: flag after 5 moves", 209, 0, kCmdStatusOp2, {0, 6, 1}, {0, 7, 1}},
        {"status operation 2: system flags stay", 209, 0, kCmdStatusOp2, {2, 6, 1}, {2, 6, 1}},
        {"shot-sheet graphic moves up", 218, 0, kCmdChangeGraphic, {3, 50, 0}, {3, 51, 0}},
        {"shot-sheet graphic stops at 119", 218, 0, kCmdChangeGraphic, {3, 119, 0}, {3, 119, 0}},
        {"a damaged shot-sheet graphic stops at 119", 218, 0, kCmdChangeGraphic, {3, kTop, 0}, {3, 119, 0}},
        {"other sheets keep their graphic", 218, 0, kCmdChangeGraphic, {1, 50, 0}, {1, 50, 0}},
        {"message of 540 at screen coordinates",
         540,
         0,
         kCmdMessage,
         {7, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 0, 0, 0, 1, 0, 1}},
        {"message of 545 above itself",
         545,
         0,
         kCmdMessage,
         {1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         {1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 1, 0, 1}},
        {"message of 546", 546, 0, kCmdMessage, seventeenFives, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 1, 0, 1}},
        {"message of 547", 547, 0, kCmdMessage, seventeenFives, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 1}},
        {"message of 556 untouched", 556, 0, kCmdMessage, seventeenFives, seventeenFives},
        {"picture of 544",
         544,
         0,
         kCmdShowPicture,
         std::vector<int32_t>(14, 5),
         {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0}},
        {"picture of 546 keeps element 11",
         546,
         0,
         kCmdShowPicture,
         std::vector<int32_t>(14, 5),
         {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0}},
    };
    for (const cParamCase& t : cases) {
        SCOPED_TRACE(t.what);
        cEdCommand c;
        // A failed load ends the whole test, so the cases after it are not run.
        ASSERT_TRUE(LoadFromBytes(c, t.version, PlainCommandBytes(t.host, t.kind, t.stored)));
        EXPECT_EQ(c.m_Params, t.loaded);
    }
}

TEST_F(CommandMigrationTest, BgmOfVersion150InASmallDatabase) {
    // Replaces the 1000 of SetUp before loading: reference 3 now comes out as 1, and the added
    // loop flag is 1 as in the large database.
    SetAllDatabaseCounts(2);
    cEdCommand c;
    ASSERT_TRUE(LoadFromBytes(c, 150, PlainCommandBytes(0, kCmdPlayBgm, {3})));
    EXPECT_EQ(c.m_Params, (std::vector<int32_t>{1, 1}));
}

TEST_F(CommandMigrationTest, ShotGraphicAndChargeMovement) {
    struct cCase {
        int version, stored, loaded;
    };
    // The graphic moves up through version 219 and stops at 119: 118 becomes 119, 119 stays, and
    // from 220 on 5 remains 5.
    for (const cCase& t : {cCase{219, 5, 6}, cCase{218, 119, 119}, cCase{219, 118, 119}, cCase{220, 5, 5}}) {
        SCOPED_TRACE(t.version);
        cEdShot shot;
        shot.m_Graphic = static_cast<int16_t>(t.stored);
        cBytes b = CommandBaseBytes(0, kCmdShot);
        // The word 1 stands directly in front of the block, in second place for a shot and in
        // first place for the movement below.
        b.U32(0).U32(1).Append(ShotBytes(t.version, shot)).U32(0).U32(0);
        cEdCommand c;
        ASSERT_TRUE(LoadFromBytes(c, t.version, b));
        ASSERT_TRUE(c.m_Shot);
        EXPECT_EQ(c.m_Shot->m_Graphic, t.loaded);
    }

    cEdMove move;
    // These values are the opposite of what version 500 must yield (0, 0 and 1), so a skipped
    // conversion shows in each field.
    move.m_Angle = 45;
    move.m_AnglePerClone = 5;
    move.m_MirrorRotation = 0;
    for (int version : {500, 514}) {
        SCOPED_TRACE(version);
        cBytes b = CommandBaseBytes(0, kCmdChargeMove);
        b.U32(1).Append(MoveBytes(version, move)).U32(0).U32(0).U32(0);
        cEdCommand c;
        ASSERT_TRUE(LoadFromBytes(c, version, b));
        ASSERT_TRUE(c.m_Move);
        EXPECT_EQ(c.m_Move->m_Angle, version == 500 ? 0 : 45);
        EXPECT_EQ(c.m_Move->m_AnglePerClone, version == 500 ? 0 : 5);
        EXPECT_EQ(c.m_Move->m_MirrorRotation, version == 500 ? 1 : 0);
    }
}

}  // namespace
