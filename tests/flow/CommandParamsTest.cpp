/*
 * Checks the rules behind the command dialogs without opening one. CommandLayout() and FindRow()
 * give the rows of a kind, SetField() and GetField() reach the member behind a field id, and
 * ChangeField() also applies what follows from a change, such as defaults, clamped selections and
 * cleared flags. IsEnabled() and the list functions then read the command's current values, so the
 * tests change selectors first and look at rows or lists afterwards. ConfirmCommand() comes last
 * and returns a refusal text or nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "flow/CommandDefaults.h"
#include "flow/CommandParamsLayout.h"
#include "flow/CommandParamsRules.h"
#include "flow/CommandParamsWords.h"
#include "flow/CommandRecord.h"
#include "flow/CondTables.h"
#include "flow/FlowTestSupport.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using namespace cmd;

class CommandParamsTest : public cTestProject {};

// NewCommand() expects the number within the host's table, so the kind is translated first.
// kCmdChangeFlows is built under an item, the other kinds under a flow.
cEdCommand New(eCommandKind kind) {
    int host = kind == kCmdChangeFlows ? kHostItem : kHostFlow;
    return NewCommand(host, HostKindNumber(host, kind));
}

bool Enabled(const cEdCommand& c, cFieldId field) {
    const cFieldRow* row = FindRow(c.Kind(), field);
    // A field the kind does not show fails the test and then counts as disabled. The check is
    // non-fatal because the ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(row) << "kind " << c.Kind() << " shows no field " << static_cast<int>(field.group) << "/"
                     << field.index;
    return row && IsEnabled(c, *row);
}

TEST_F(CommandParamsTest, EveryParameterElementHasExactlyOneRow) {
    for (int k = kCmdNone; k < kCmdKindCount; ++k) {
        eCommandKind kind = static_cast<eCommandKind>(k);
        std::vector<int> params;
        for (const cFieldRow& row : CommandLayout(kind)) {
            if (row.field.group == eGroup::kParam) params.push_back(row.field.index);
            // A movement or shot row needs its record in the command; without one the field would
            // read 0 and drop what is written.
            EXPECT_TRUE(row.field.group != eGroup::kMove || UsesMove(kind)) << kind;
            EXPECT_TRUE(row.field.group != eGroup::kShot || UsesShot(kind)) << kind;
            if (row.control == eControl::kChoice) {
                ASSERT_TRUE(row.words) << kind;
                EXPECT_EQ(row.max - row.min + 1, static_cast<int>(row.words->Size())) << kind;
            }
        }
        // The sorted parameter indexes of the rows must equal 0 to ParamCount(kind) - 1, which
        // catches gaps and repeats alike: for three parameters both {0, 2} and {0, 1, 1, 2} fail.
        std::sort(params.begin(), params.end());
        std::vector<int> expected(static_cast<std::size_t>(ParamCount(kind)));
        for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int>(i);
        EXPECT_EQ(params, expected) << "kind " << kind;
    }
}

TEST_F(CommandParamsTest, FieldIdsReachDistinctMembers) {
    cEdCommand c = New(kCmdShot);
    c.m_Move = std::make_unique<cEdMove>();
    // All values are written before any is read and differ within a record, so two ids that reach
    // the same member show up as a wrong value in the earlier one.
    for (int f = 0; f < kMoveFieldCount; ++f) SetField(c, Move(static_cast<eMoveField>(f)), 10 + f);
    for (int f = 0; f < kShotFieldCount; ++f) SetField(c, Shot(static_cast<eShotField>(f)), 10 + f);
    for (int f = 0; f < kMoveFieldCount; ++f) EXPECT_EQ(GetField(c, Move(static_cast<eMoveField>(f))), 10 + f) << f;
    for (int f = 0; f < kShotFieldCount; ++f) EXPECT_EQ(GetField(c, Shot(static_cast<eShotField>(f))), 10 + f) << f;

    // The field holds tenths of the factor: a field value of 15 is stored as 1.5.
    EXPECT_DOUBLE_EQ(c.m_Move->m_TurnSpeedFactor, (10 + kMoveTurnSpeedFactor) / 10.0);
    EXPECT_EQ(c.m_Move->m_NoMoveAnime, 10 + kMoveNoMoveAnime);
    EXPECT_EQ(c.m_Shot->m_FormParam[1], 10 + kShotFormParam2);
    EXPECT_EQ(c.m_Shot->m_MoveParam[2], 10 + kShotMoveParam3);
    EXPECT_EQ(c.m_Shot->m_FaceOpposite, 10 + kShotFaceOpposite);
    // No shot field id reaches this member, so it keeps its 0 after the loop has written them.
    EXPECT_EQ(c.m_Shot->m_Reserved2, 0);

    SetField(c, Cmd(kTime), 33);
    SetField(c, Cmd(kSoundOnScreenOnly), 0);
    EXPECT_EQ(c.m_Time, 33);
    EXPECT_EQ(c.m_SoundOnScreenOnly, 0);

    // A record or element the command lacks reads 0 and is not written.
    cEdCommand wait = New(kCmdWait);
    SetField(wait, Move(kMoveSpeed), 5);
    SetField(wait, Param(3), 5);
    EXPECT_FALSE(wait.m_Move);
    EXPECT_TRUE(wait.m_Params.empty());
    EXPECT_EQ(GetField(wait, Shot(kShotPower)), 0);
    EXPECT_EQ(GetField(wait, Param(3)), 0);
}

// Values set in order through ChangeField, then rows expected enabled and disabled.
struct cEnableCase {
    const char* what;
    eCommandKind kind;
    // Order matters, since a change can alter other fields; a new formation, for instance,
    // replaces the formation parameters.
    std::vector<std::pair<cFieldId, int32_t>> values;
    std::vector<cFieldId> enabled;
    std::vector<cFieldId> disabled;
};

void CheckEnabling(const std::vector<cEnableCase>& cases) {
    for (const cEnableCase& e : cases) {
        SCOPED_TRACE(e.what);
        // Each case starts from the defaults of a new command, so an empty value list tests those
        // defaults.
        cEdCommand c = New(e.kind);
        for (const auto& [field, value] : e.values) ChangeField(c, field, value);
        for (cFieldId f : e.enabled) EXPECT_TRUE(Enabled(c, f)) << static_cast<int>(f.group) << "/" << f.index;
        for (cFieldId f : e.disabled) EXPECT_FALSE(Enabled(c, f)) << static_cast<int>(f.group) << "/" << f.index;
    }
}

TEST_F(CommandParamsTest, MovementEnabling) {
    // The same number has another meaning in another kind: direction type 1 opens the target
    // fields of a straight move but the direction of a warp, which uses 2 for coordinates. Speed
    // type 1 opens the time of a homing move and closes that of a circle.
    const cFieldId dirType = Move(kMoveDirType), speedType = Move(kMoveSpeedType);
    // Some rows hang on two selectors. Direction 12 closes kMoveMirrorRotation while the move goes
    // by direction, yet the third case keeps 12 and has the row open because a target is used. In
    // the same way the horizontal flip of a straight move opens with target type 1 and closes with
    // 2. Cmd(kAnime) opens once kMoveNoMoveAnime is 1, and the maximum speed once inertia is on.
    CheckEnabling({
        {"straight by direction",
         kCmdStraightMove,
         {{dirType, 0}},
         {Move(kMoveDir), Move(kMoveReverseOnTurn), Move(kMoveMirrorRotation), Move(kMoveAngle)},
         {Move(kMoveTargetType), Move(kMoveUseTargetX), Move(kMoveTargetX), Move(kMoveFlipX), Move(kMoveFlipY),
          Move(kMoveUntilReached), Move(kMoveNoJitter)}},
        {"straight in the input direction", kCmdStraightMove, {{Move(kMoveDir), 12}}, {}, {Move(kMoveMirrorRotation)}},
        {"straight to a target, X only",
         kCmdStraightMove,
         {{dirType, 1}, {Move(kMoveUseTargetY), 0}, {Move(kMoveTargetType), 1}, {Move(kMoveDir), 12}},
         {Move(kMoveTargetType), Move(kMoveTargetX), Move(kMoveTargetXDot), Move(kMoveFlipX), Move(kMoveUntilReached),
          Move(kMoveNoJitter), Move(kMoveMirrorRotation)},
         {Move(kMoveDir), Move(kMoveReverseOnTurn), Move(kMoveTargetY), Move(kMoveTargetYDot), Move(kMoveFlipY)}},
        {"straight to absolute coordinates",
         kCmdStraightMove,
         {{dirType, 1}, {Move(kMoveTargetType), 2}},
         {Move(kMoveTargetX), Move(kMoveTargetY)},
         {Move(kMoveFlipX), Move(kMoveFlipY)}},
        {"time and speed",
         kCmdStraightMove,
         {{speedType, 0}},
         {Cmd(kTime), Cmd(kTimePerClone), Move(kMoveSpeed), Move(kMoveSpeedPerClone)},
         {Move(kMoveDistance), Move(kMoveDistancePerClone), Move(kMoveDistanceUnit)}},
        {"time and distance",
         kCmdHomingMove,
         {{speedType, 1}},
         {Cmd(kTime), Move(kMoveDistance), Move(kMoveDistanceUnit)},
         {Move(kMoveSpeed), Move(kMoveSpeedPerClone)}},
        {"speed and distance",
         kCmdTurnBackMove,
         {{speedType, 2}},
         {Move(kMoveSpeed), Move(kMoveDistance)},
         {Cmd(kTime), Cmd(kTimePerClone)}},
        {"circle by time", kCmdCircleMove, {{speedType, 0}}, {Cmd(kTime), Move(kMoveDistance)}, {Move(kMoveSpeed)}},
        {"circle by speed", kCmdCircleMove, {{speedType, 1}}, {Move(kMoveSpeed), Move(kMoveDistance)}, {Cmd(kTime)}},
        {"no inertia, own animation off",
         kCmdChargeMove,
         {},
         {Move(kMoveInertia), Move(kMoveNoMoveAnime)},
         {Move(kMoveMaxSpeed), Move(kMoveTurnSpeedFactor), Cmd(kAnime)}},
        {"inertia, own animation on",
         kCmdAvoidScreenMove,
         {{Move(kMoveInertia), 1}, {Move(kMoveNoMoveAnime), 1}},
         {Move(kMoveMaxSpeed), Move(kMoveTurnSpeedFactor), Cmd(kAnime)},
         {}},
        {"warp by direction",
         kCmdWarp,
         {{dirType, 1}},
         {Move(kMoveDir), Move(kMoveDistance), Move(kMoveDistancePerClone)},
         {Move(kMoveTargetType), Move(kMoveTargetX), Move(kMoveTargetYDot), Move(kMoveFlipX), Move(kMoveFlipY)}},
        {"warp to relative coordinates",
         kCmdWarp,
         {{dirType, 2}},
         {Move(kMoveTargetType), Move(kMoveTargetX), Move(kMoveTargetYDot), Move(kMoveFlipX), Move(kMoveFlipY)},
         {Move(kMoveDir), Move(kMoveDistance)}},
        {"warp to screen coordinates",
         kCmdWarp,
         {{dirType, 2}, {Move(kMoveTargetType), 2}},
         {Move(kMoveTargetX)},
         {Move(kMoveFlipX), Move(kMoveFlipY)}},
        {"jump of fixed height", kCmdJump, {}, {Param(0), Param(2)}, {Param(1), Param(3), Param(4)}},
        {"jump by speed", kCmdJump, {{Param(0), 2}}, {Param(1), Param(2), Param(3), Param(4)}, {}},
    });
}

TEST_F(CommandParamsTest, ActionEnabling) {
    // kShotSameFaction works the other way round from the switches beside it: 0 opens the faction,
    // while range, life and acceleration open their values at 1. An item palette of 0 closes the
    // item. A sword's time stays closed because its sword type sets it. For block summons, type 1
    // closes the palette, record and fail conditions, and type 2 opens them again.
    CheckEnabling({
        {"shot, all switches off",
         kCmdShot,
         {{Shot(kShotItemPalette), 0}},
         {Shot(kShotSameFaction), Shot(kShotUseAccel), Shot(kShotUseRange), Shot(kShotUseLife)},
         {Shot(kShotFaction), Shot(kShotAccel), Shot(kShotAccelPerClone), Shot(kShotRange), Shot(kShotRangePerClone),
          Shot(kShotKeepAtEnd), Shot(kShotLife), Shot(kShotLifePerClone), Shot(kShotVanishValue), Shot(kShotItem)}},
        {"shot, all switches on",
         kCmdShot,
         {{Shot(kShotSameFaction), 0},
          {Shot(kShotUseAccel), 1},
          {Shot(kShotUseRange), 1},
          {Shot(kShotUseLife), 1},
          {Shot(kShotVanishOnShot), 1},
          {Shot(kShotItemPalette), 2}},
         {Shot(kShotFaction), Shot(kShotAccel), Shot(kShotAccelPerClone), Shot(kShotRange), Shot(kShotRangePerClone),
          Shot(kShotKeepAtEnd), Shot(kShotLife), Shot(kShotLifePerClone), Shot(kShotVanishValue), Shot(kShotItem)},
         {}},
        {"sword", kCmdSword, {{Shot(kShotItemPalette), 1}}, {Shot(kShotItem)}, {Cmd(kTime), Shot(kShotFaction)}},
        {"block removal",
         kCmdSummonBlock,
         {{Shot(kShotSummonType), 1}},
         {Shot(kShotFormation), Shot(kShotCount)},
         {Shot(kShotPalette), Shot(kShotRecord), Shot(kShotFailIfPlayer), Shot(kShotFailIfEnemy)}},
        {"block summon or removal",
         kCmdSummonBlock,
         {{Shot(kShotSummonType), 2}},
         {Shot(kShotPalette), Shot(kShotRecord), Shot(kShotFailIfPlayer), Shot(kShotFailIfEnemy)},
         {}},
        {"character of the user's faction, no time limit",
         kCmdSummonChara,
         {{Shot(kShotFactionType), 1}, {Shot(kShotUseRange), 0}},
         {Shot(kShotFactionType)},
         {Shot(kShotFaction), Shot(kShotRange)}},
        {"character of a given faction",
         kCmdSummonChara,
         {{Shot(kShotFactionType), 2}},
         {Shot(kShotFaction), Shot(kShotRange)},
         {}},
        {"item without time limit", kCmdSummonItem, {{Shot(kShotUseRange), 0}}, {}, {Shot(kShotRange)}},
    });
}

TEST_F(CommandParamsTest, ParameterEnabling) {
    // Rows open in a new message; the erased case at the end of the message group expects them
    // closed again.
    std::vector<cFieldId> messageShown = {Cmd(kText), Param(0), Param(3), Param(4),
                                          Param(5),   Param(6), Param(9), Param(14)};
    // Param(15) set to 1 erases a message and overrides the rest: that case first sets the
    // selectors that would open the other rows, so their being closed shows that erasing wins.
    // Display time Param(6) opens Param(10) at 1, without Param(7) and Param(8), which belong to a
    // timed display. For changed flows, Param(0) opens the flow list at 0 and 1, and Param(1) at 1
    // and 2.
    CheckEnabling({
        {"flow operation on this flow", kCmdFlowOp, {{Param(1), 0}}, {Param(0), Param(1)}, {Param(2)}},
        {"flow operation by ID", kCmdFlowOp, {{Param(1), 2}}, {Param(2)}, {}},
        {"next stage", kCmdStageClear, {}, {Param(0), Param(2)}, {Param(1), Param(3), Param(4)}},
        {"stage by number with warp",
         kCmdStageClear,
         {{Param(0), 1}, {Param(2), 1}},
         {Param(1), Param(3), Param(4)},
         {}},
        {"new message",
         kCmdMessage,
         {},
         messageShown,
         {Param(1), Param(2), Param(7), Param(8), Param(10), Param(11), Param(13), Param(16)}},
        {"message at stage coordinates for a time, updating",
         kCmdMessage,
         {{Param(0), 8}, {Param(6), 2}, {Param(9), 1}, {Param(11), 1}, {Param(12), 1}},
         {Param(1), Param(2), Param(7), Param(8), Param(10), Param(11), Param(13), Param(16)},
         {}},
        {"message until the stage ends", kCmdMessage, {{Param(6), 1}}, {Param(10)}, {Param(7), Param(8)}},
        {"message erased",
         kCmdMessage,
         {{Param(0), 7}, {Param(6), 2}, {Param(9), 1}, {Param(11), 1}, {Param(12), 1}, {Param(15), 1}},
         {Param(12), Param(13), Param(15)},
         {Cmd(kText), Param(0), Param(1), Param(2), Param(3), Param(4), Param(5), Param(6), Param(7), Param(8),
          Param(9), Param(10), Param(11), Param(14), Param(16)}},
        {"target by character ID", kCmdSetTarget, {{Param(8), 1}}, {Param(9)}, {}},
        {"target of any ID", kCmdSetTarget, {}, {Param(8)}, {Param(9)}},
        {"picture without ID", kCmdShowPicture, {}, {Param(12)}, {Param(13)}},
        {"flows added", kCmdChangeFlows, {{Param(0), 0}}, {Cmd(kFlows)}, {Param(1)}},
        {"flows changed", kCmdChangeFlows, {{Param(0), 1}}, {Cmd(kFlows), Param(1)}, {}},
        {"flows deleted", kCmdChangeFlows, {{Param(0), 2}}, {Param(1)}, {Cmd(kFlows)}},
    });
}

TEST_F(CommandParamsTest, StatusOperationEnabling) {
    // Param(6) picks the right-hand side and with it the open rows: a new command has the constant
    // in Param(7), 1 opens the random Param(8) and Param(9), 2 a status through Param(12) and
    // Param(13), and 3 a variable through Param(10) and Param(11). Param(11) serves twice, since a
    // status that is itself a variable needs it too; Param(13) at 1 selects HP and closes it. On
    // the left, Param(0) at 1 makes the target a common or stage variable, so the status selectors
    // Param(3) and Param(4) close.
    CheckEnabling({
        {"new: character variable of self, constant",
         kCmdStatusOp,
         {},
         {Param(2), Param(3), Param(4), Param(7), Param(14), Param(16), Param(17)},
         {Param(1), Param(8), Param(9), Param(10), Param(11), Param(12), Param(13), Param(15)}},
        {"HP of the target, random",
         kCmdStatusOp,
         {{Param(3), 1}, {Param(4), 2}, {Param(6), 1}},
         {Param(8), Param(9), Param(15), Param(16), Param(17)},
         {Param(2), Param(7), Param(14)}},
        {"character ID", kCmdStatusOp, {{Param(4), 5}}, {}, {Param(2), Param(14), Param(15)}},
        {"system score: percent looked up in the character row of the same index",
         kCmdStatusOp,
         {{Param(3), 2}, {Param(4), 3}},
         {Param(14)},
         {Param(2), Param(15), Param(17)}},
        {"system status 6 has no percent row mark", kCmdStatusOp, {{Param(3), 2}, {Param(4), 6}}, {}, {Param(14)}},
        {"stage variable, status on the right",
         kCmdStatusOp,
         {{Param(0), 1}, {Param(1), 1}, {Param(6), 2}},
         {Param(1), Param(2), Param(12), Param(13), Param(11)},
         {Param(3), Param(4), Param(10), Param(17)}},
        {"right status HP", kCmdStatusOp, {{Param(6), 2}, {Param(13), 1}}, {Param(13)}, {Param(11)}},
        {"right variable", kCmdStatusOp, {{Param(6), 3}}, {Param(10), Param(11)}, {Param(12), Param(13)}},
    });
}

TEST_F(CommandParamsTest, ListsFollowTheirSelectors) {
    // The rows are looked up once because they belong to the kind; what they list is worked out
    // from the command at each call and so changes under the same row.
    cEdCommand op = New(kCmdStatusOp);
    const cFieldRow& left = *FindRow(kCmdStatusOp, Param(2));
    const cFieldRow& right = *FindRow(kCmdStatusOp, Param(11));
    const cFieldRow& leftStatus = *FindRow(kCmdStatusOp, Param(4));
    EXPECT_EQ(VariableListOf(op, left), eVarList::kChara);
    EXPECT_EQ(StatusListOf(op, leftStatus).size(), CharaStatuses().size());
    ChangeField(op, Param(3), 2);
    EXPECT_EQ(StatusListOf(op, leftStatus).size(), SystemStatuses().size());
    // The variable on the left moves from the character's list to the common one and, with
    // Param(1) at 1, to the stage's.
    ChangeField(op, Param(0), 1);
    EXPECT_EQ(VariableListOf(op, left), eVarList::kCommon);
    ChangeField(op, Param(1), 1);
    EXPECT_EQ(VariableListOf(op, left), eVarList::kStage);
    ChangeField(op, Param(6), 3);
    ChangeField(op, Param(10), 1);
    EXPECT_EQ(VariableListOf(op, right), eVarList::kStage);
    // Param(10) was set to the stage above, but it counts only for a variable; a status on the
    // right lists character variables.
    ChangeField(op, Param(6), 2);
    EXPECT_EQ(VariableListOf(op, right), eVarList::kChara);

    cEdCommand op2 = New(kCmdStatusOp2);
    const cFieldRow& flag = *FindRow(kCmdStatusOp2, Param(1));
    const cFieldRow& value = *FindRow(kCmdStatusOp2, Param(2));
    ChangeField(op2, Param(1), 5);
    EXPECT_EQ(FlagOf(op2, value), &StateFlags()[5]);
    ChangeField(op2, Param(2), 10);
    // The system has two flags of two values: both selections stay inside the lists.
    ChangeField(op2, Param(0), 2);
    EXPECT_EQ(&FlagListOf(op2, flag), &SystemFlags());
    // Flag 5 and value 10 are both pulled back to 1, the last index in a list of two.
    EXPECT_EQ(op2.m_Params, (std::vector<int32_t>{2, 1, 1}));
    EXPECT_EQ(FlagOf(op2, value), &SystemFlags()[1]);

    // The first target depends on the host: a flow offers the character itself, an item the hero.
    EXPECT_EQ(TargetListOf(op2)[0], text::Sjis("自分"));
    EXPECT_EQ(TargetListOf(NewCommand(kHostItem, 7))[0], text::Sjis("主人公"));  // item "ステータスの操作"

    // Graphic previews: the shot sheet for a shot, the chosen sheet for a change of graphic.
    cEdCommand graphic = New(kCmdChangeGraphic);
    const cFieldRow& graphicRow = *FindRow(kCmdChangeGraphic, Param(1));
    ChangeField(graphic, Param(0), 2);
    EXPECT_EQ(GraphicSheetOf(graphic, graphicRow), 2);
    EXPECT_EQ(GraphicSheetOf(New(kCmdShot), *FindRow(kCmdShot, Shot(kShotGraphic))), 3);
}

TEST_F(CommandParamsTest, PaletteEntriesAndPaletteChoices) {
    // The palette numbers differ by field: an item palette starts with 0 for none, then 1 common
    // and 2 stage, whereas summons and kCmdObtainItem count 0 common and 1 stage. An entry without
    // a palette has no list, hence the optional.
    const struct {
        eCommandKind kind;
        cFieldId selector, entry;
        int32_t palette;
        std::optional<std::pair<ePaletteKind, ePaletteObject>> list;
    } cases[] = {
        {kCmdShot, Shot(kShotItemPalette), Shot(kShotItem), 0, std::nullopt},
        {kCmdShot, Shot(kShotItemPalette), Shot(kShotItem), 1, {{kPaletteCommon, kPaletteItems}}},
        {kCmdSword, Shot(kShotItemPalette), Shot(kShotItem), 2, {{kPaletteStage, kPaletteItems}}},
        {kCmdSummonBlock, Shot(kShotPalette), Shot(kShotRecord), 1, {{kPaletteStage, kPaletteBlocks}}},
        {kCmdSummonChara, Shot(kShotPalette), Shot(kShotRecord), 0, {{kPaletteCommon, kPaletteCharas}}},
        {kCmdSummonItem, Shot(kShotPalette), Shot(kShotRecord), 1, {{kPaletteStage, kPaletteItems}}},
        {kCmdObtainItem, Param(0), Param(1), 0, {{kPaletteCommon, kPaletteItems}}},
    };
    for (const auto& c : cases) {
        cEdCommand command = New(c.kind);
        ChangeField(command, c.selector, c.palette);
        std::optional<cPaletteList> list = PaletteEntryListOf(command, *FindRow(c.kind, c.entry));
        ASSERT_EQ(list.has_value(), c.list.has_value()) << c.kind;
        if (list) {
            EXPECT_EQ(std::pair(list->palette, list->object), *c.list) << c.kind;
        }
    }
    // Inside a common-palette entry only the common palette is offered.
    const cFieldRow& itemPalette = *FindRow(kCmdShot, Shot(kShotItemPalette));
    const cFieldRow& summonPalette = *FindRow(kCmdSummonItem, Shot(kShotPalette));
    // Leaving out the stage palette takes one choice away, from 3 to 2 or from 2 to 1. The last
    // check shows that a row which picks no palette keeps its full 13.
    EXPECT_EQ(OfferedChoices(itemPalette, false), 3);
    EXPECT_EQ(OfferedChoices(itemPalette, true), 2);
    EXPECT_EQ(OfferedChoices(summonPalette, false), 2);
    EXPECT_EQ(OfferedChoices(summonPalette, true), 1);
    EXPECT_EQ(OfferedChoices(*FindRow(kCmdObtainItem, Param(0)), true), 1);
    EXPECT_EQ(OfferedChoices(*FindRow(kCmdShot, Shot(kShotDir)), true), 13);
}

TEST_F(CommandParamsTest, FormationAndMovementTypeBringTheirDefaults) {
    cEdCommand shot = New(kCmdShot);
    const cFieldId p1 = Shot(kShotFormParam1), p2 = Shot(kShotFormParam2), p3 = Shot(kShotFormParam3);
    // Points into the shot record, so it shows each later change; it holds as long as m_Shot keeps
    // the same record.
    const int16_t* params = shot.m_Shot->m_FormParam;

    // A newly chosen formation writes its three defaults, and a slot it does not use is disabled:
    // here the first is open and the second closed.
    ChangeField(shot, Shot(kShotFormation), 2);  // "拡散"
    EXPECT_EQ(std::vector<int16_t>(params, params + 3), (std::vector<int16_t>{30, 0, 0}));
    EXPECT_TRUE(Enabled(shot, p1));
    EXPECT_FALSE(Enabled(shot, p2));
    EXPECT_EQ(ShotParamSlot(shot, p1).label, text::Sjis("角度"));
    EXPECT_EQ(ShotParamSlot(shot, p1).max, 180);

    ChangeField(shot, p1, 75);
    ChangeField(shot, Shot(kShotFormation), 2);  // the same formation again keeps the value
    PrepareForDialog(shot);                      // and so does reopening
    EXPECT_EQ(params[0], 75);

    // Changing to another formation discards the 75 and brings the new defaults; the second slot
    // starts at 1, which is also its minimum.
    ChangeField(shot, Shot(kShotFormation), 3);  // "落雷"
    EXPECT_EQ(std::vector<int16_t>(params, params + 3), (std::vector<int16_t>{0, 1, 0}));
    EXPECT_TRUE(Enabled(shot, p1) && Enabled(shot, p2) && Enabled(shot, p3));
    EXPECT_EQ(ShotParamSlot(shot, p2).label, text::Sjis("列の数"));
    EXPECT_EQ(ShotParamSlot(shot, p2).min, 1);

    ChangeField(shot, Shot(kShotFormation), 4);  // "爆発"
    EXPECT_FALSE(Enabled(shot, p1) || Enabled(shot, p2) || Enabled(shot, p3));

    // The movement type has its own three parameters, with the same rule: its defaults are written
    // when the type changes.
    ChangeField(shot, Shot(kShotMoveType), 5);
    const int16_t* moveParams = shot.m_Shot->m_MoveParam;
    EXPECT_EQ(std::vector<int16_t>(moveParams, moveParams + 3), (std::vector<int16_t>{0, 999, 0}));
    EXPECT_EQ(ShotParamSlot(shot, Shot(kShotMoveParam3)).label, text::Sjis("対象勢力"));
    ChangeField(shot, Shot(kShotMoveType), 8);  // "ウェーブ"
    EXPECT_EQ(std::vector<int16_t>(moveParams, moveParams + 3), (std::vector<int16_t>{4, 4, 0}));
    EXPECT_EQ(ShotParamSlot(shot, Shot(kShotMoveParam3)).max, 359);
    ChangeField(shot, Shot(kShotMoveType), 40);  // beyond the table: nothing in use
    EXPECT_EQ(std::vector<int16_t>(moveParams, moveParams + 3), (std::vector<int16_t>{0, 0, 0}));
    EXPECT_FALSE(Enabled(shot, Shot(kShotMoveParam1)));

    cEdCommand summon = New(kCmdSummonChara);
    ChangeField(summon, Shot(kShotFormation), 5);  // "包囲"
    EXPECT_EQ(summon.m_Shot->m_FormParam[0], 6);
    EXPECT_EQ(FormationNames()[5], text::Sjis("包囲"));
    EXPECT_EQ(ShotMoveTypeNames().Size(), 10u);
}

TEST_F(CommandParamsTest, SwordTimeFollowsTheSwordType) {
    SetSwordTimes({25, 40});
    cEdCommand sword = New(kCmdSword);
    sword.m_Shot->m_MoveParam[0] = 7;  // not a movement type here: nothing is reset
    // For a sword the same field is the sword type, so 1 picks the second time, 40, and the
    // movement parameters keep their values.
    ChangeField(sword, Shot(kShotMoveType), 1);
    EXPECT_EQ(sword.m_Shot->m_MoveType, 1);
    EXPECT_EQ(sword.m_Time, 40);
    EXPECT_EQ(sword.m_Shot->m_MoveParam[0], 7);
}

TEST_F(CommandParamsTest, FlipsAreClearedWhereTheyMeanNothing) {
    cEdCommand straight = New(kCmdStraightMove);
    // Only m_FlipY is set by hand: the sum of 2 below relies on a new straight move having m_FlipX
    // at 1 already.
    straight.m_Move->m_FlipY = 1;
    ChangeField(straight, Move(kMoveTargetType), 3);  // by direction: only disabled, kept
    EXPECT_EQ(straight.m_Move->m_FlipX + straight.m_Move->m_FlipY, 2);
    // The clear comes with this change, because target type 3 has no effect until the direction
    // type calls for a target.
    ChangeField(straight, Move(kMoveDirType), 1);  // to screen coordinates: cleared
    EXPECT_EQ(straight.m_Move->m_FlipX + straight.m_Move->m_FlipY, 0);

    cEdCommand warp = New(kCmdWarp);
    warp.m_Move->m_FlipX = 1;
    warp.m_Move->m_FlipY = 1;
    ChangeField(warp, Move(kMoveTargetType), 1);  // by direction: kept
    EXPECT_EQ(warp.m_Move->m_FlipX + warp.m_Move->m_FlipY, 2);
    // A warp turns to coordinates at direction type 2, not 1, so this is where its flips go.
    ChangeField(warp, Move(kMoveDirType), 2);  // to absolute coordinates: cleared
    EXPECT_EQ(warp.m_Move->m_FlipX + warp.m_Move->m_FlipY, 0);
}

TEST_F(CommandParamsTest, MessagePauseAndParallel) {
    // Parallel is the opposite of the pause in each case, and the pause asked for counts only at
    // display time 2.
    const struct {
        int displayTime;
        int pauseSet;
        int pause;
        int parallel;
    } cases[] = {
        {0, 0, 1, 0},  // until the advance key: always pauses
        {1, 1, 0, 1},  // until the stage ends: never pauses
        {2, 0, 0, 1},
        {2, 1, 1, 0},
    };
    for (const auto& c : cases) {
        cEdCommand message = New(kCmdMessage);
        ChangeField(message, Param(6), c.displayTime);
        ChangeField(message, Param(8), c.pauseSet);  // disabled unless timed: the rule wins
        EXPECT_EQ(message.m_Params[8], c.pause) << c.displayTime;
        // Confirming must succeed before m_Parallel is read, so the flag is checked as the dialog
        // would leave it.
        EXPECT_EQ(ConfirmCommand(message), std::nullopt);
        EXPECT_EQ(message.m_Parallel, c.parallel) << c.displayTime;
    }
}

TEST_F(CommandParamsTest, CodeIsCheckedOnConfirm) {
    cEdCommand code = New(kCmdRunCode);
    code.m_Text = "hp = hp + 10";
    EXPECT_EQ(ConfirmCommand(code), std::nullopt);
    // Without spaces the text is read as one constant named hp=10, which is why the message quotes
    // the whole of it.
    code.m_Text = "hp=10";
    EXPECT_EQ(ConfirmCommand(code), text::Sjis("定数 \"hp=10\" が認識できません！"));
    EXPECT_EQ(FindRow(kCmdRunCode, Cmd(kText))->control, eControl::kCodeText);
}

TEST_F(CommandParamsTest, NotesOfTheDialogs) {
    EXPECT_EQ(CommandNotes(New(kCmdCircleMove)).size(), 2u);
    EXPECT_EQ(CommandNotes(New(kCmdChangeDir)).at(0), text::Sjis("※このコマンドは向き固定時のみ有効"));
    EXPECT_TRUE(CommandNotes(New(kCmdWait)).empty());
    // The note on flows added by items is shown only in a character's flows.
    EXPECT_EQ(CommandNotes(New(kCmdObtainItem)).size(), 1u);
    // Number 9 in an item is the same command as kCmdObtainItem; the host alone removes the note.
    EXPECT_TRUE(CommandNotes(NewCommand(kHostItem, 9)).empty());
}

}  // namespace
