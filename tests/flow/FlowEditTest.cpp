/*
 * Exercises the editing operations behind the flow, command, condition and key-condition lists:
 * open, insert, copy, cut, paste and delete, along with the page state and the list lines. Copied
 * rows go into g_FlowClipboards, which is global and outlives a single list, so one list can be
 * pasted into another after the project has changed. Pasting repairs the copy for its destination:
 * palette numbers, host kind, flow IDs and stage references. Refused operations are recognised by
 * their status and by lists that stay as they were.
 */
#include <gtest/gtest.h>

#include "app/Project.h"
#include "flow/CommandDefaults.h"
#include "flow/CommandParamsLayout.h"
#include "flow/CondEdit.h"
#include "flow/FlowEdit.h"
#include "flow/FlowEditRows.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

// The clipboards are globals, so they are cleared on both sides of each test; otherwise rows
// copied by one test could be pasted by the next.
class FlowEditTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        g_FlowClipboards = {};
        // With 41 entries the numbers run from 0 to 40, which makes item 40 the last valid one
        // until a test shrinks the palette.
        g_Project.m_CommonPalette.m_Items.resize(41);
    }
    void TearDown() override {
        g_FlowClipboards = {};
        cTestProject::TearDown();
    }
};

// The two parameters are the palette and the item number, in that order; the tests below read the
// repaired number back from m_Params[1].
cEdCommand ObtainCommonItem(int item) {
    cEdCommand c = cmd::NewCommand(kHostFlow, kCmdObtainItem);
    c.m_Params = {kPaletteCommon, item};
    return c;
}

cEdFlow FlowWith(std::vector<cEdCommand> commands, uint8_t id = 0) {
    cEdFlow f;
    f.m_ID = id;
    f.m_Commands = std::move(commands);
    return f;
}

// This kind exists only for items, so its number goes through HostKindNumber. Operation 1 forces
// `id` on the command's flows, while operation 0 leaves their own IDs alone.
cEdCommand ChangeFlows(int operation, int id) {
    cEdCommand c = cmd::NewCommand(kHostItem, HostKindNumber(kHostItem, kCmdChangeFlows));
    c.m_Params = {operation, id};
    return c;
}

TEST_F(FlowEditTest, OpeningAnEmptyListShowsOneDefaultFlowThatStaysRequired) {
    std::vector<cEdFlow> flows = OpenFlowList({}, {});
    ASSERT_EQ(flows.size(), 1u);
    EXPECT_EQ(flows[0], cEdFlow());
    EXPECT_EQ(flows[0].m_KeyTolerance, 3);

    // The flow list never becomes empty, neither by delete nor by cut.
    EXPECT_EQ(DeleteRows(flows, cListSelection::One(0)).status, eEditStatus::kRefused);
    EXPECT_EQ(CutRows(flows, cListSelection::One(0)).status, eEditStatus::kRefused);
    // The refused cut must not have filled the clipboard either; a cut that copies before it
    // checks the minimum would fail here.
    EXPECT_TRUE(g_FlowClipboards.m_Flows.empty());
    EXPECT_EQ(flows.size(), 1u);

    // Left without conditions and commands, the owner drops it again.
    RemoveEmptyFlows(flows);
    EXPECT_TRUE(flows.empty());
}

TEST_F(FlowEditTest, CommandsCopiedInOneCharacterPasteIntoAnotherWithPaletteNumbersRepaired) {
    std::vector<cEdFlow> first = OpenFlowList({FlowWith({ObtainCommonItem(40), ObtainCommonItem(3)})}, {});
    ASSERT_TRUE(CopyRows(first[0].m_Commands, cListSelection{0, {0, 1}}).Done());

    // The other character's editor opens after the common palette shrank.
    g_Project.m_CommonPalette.m_Items.resize(12);
    std::vector<cEdFlow> second = OpenFlowList({FlowWith({cmd::NewCommand(kHostFlow, kCmdWait)})}, {});
    std::vector<cEdCommand>& commands = second[0].m_Commands;
    cEditResult r = PasteCommands(commands, cListSelection::One(1), {kHostFlow});
    ASSERT_TRUE(r.Done());
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].Kind(), kCmdWait);
    EXPECT_EQ(commands[1].m_Params, (std::vector<int32_t>{kPaletteCommon, 1}));
    EXPECT_EQ(commands[2].m_Params, (std::vector<int32_t>{kPaletteCommon, 3}));
    EXPECT_EQ(r.selection.m_Caret, 1);
    EXPECT_EQ(r.selection.m_Lines, (std::vector<int>{1, 2}));
}

TEST_F(FlowEditTest, PastedFlowsAreRepairedDownToTheirNestedCommands) {
    cEdCommand changeFlows = ChangeFlows(0, 0);
    changeFlows.m_Flows = {FlowWith({ObtainCommonItem(40)})};
    std::vector<cEdFlow> source = {FlowWith({ObtainCommonItem(40)})};
    std::vector<cEdCommand> effects = {changeFlows};
    // Flows and commands have separate clipboards, so the second copy does not replace the first
    // and both can be pasted below.
    ASSERT_TRUE(CopyRows(source, cListSelection::One(0)).Done());
    ASSERT_TRUE(CopyRows(effects, cListSelection::One(0)).Done());

    g_Project.m_CommonPalette.m_Items.resize(12);
    std::vector<cEdFlow> flows = OpenFlowList({}, {});
    cEditResult r = PasteFlows(flows, cListSelection::One(0), {});
    ASSERT_TRUE(r.Done());
    ASSERT_EQ(flows.size(), 2u);
    // The paste went in before the default flow, so the repaired flow is at index 0 and the
    // default one has moved to index 1.
    EXPECT_EQ(flows[0].m_Commands[0].m_Params[1], 1);

    std::vector<cEdCommand> itemEffects;
    ASSERT_TRUE(PasteCommands(itemEffects, cListSelection::One(0), {kHostItem}).Done());
    // Here the item number sits in a command, inside a flow, inside the pasted command. The repair
    // has to descend through the nested flows to turn 40 into 1.
    EXPECT_EQ(itemEffects[0].m_Flows[0].m_Commands[0].m_Params[1], 1);
    // The clipboard keeps what was copied.
    EXPECT_EQ(g_FlowClipboards.m_Flows[0].m_Commands[0].m_Params[1], 40);
}

TEST_F(FlowEditTest, CommandsPastedIntoTheOtherKindOfListKeepOnlyWhatItCanHold) {
    cEdCommand stageClear = cmd::NewCommand(kHostFlow, kCmdStageClear);
    std::vector<cEdCommand> flowCommands = {cmd::NewCommand(kHostFlow, kCmdStraightMove), stageClear,
                                            ObtainCommonItem(5)};
    ASSERT_TRUE(CopyRows(flowCommands, cListSelection{0, {0, 1, 2}}).Done());

    // Kinds are numbered separately for each host, so a paste across hosts rewrites m_Host and
    // m_Kind together and leaves the parameters as they are. Changing one without the other would
    // make Kind() name a different command.
    std::vector<cEdCommand> effects;
    ASSERT_TRUE(PasteCommands(effects, cListSelection::One(0), {kHostItem}).Done());
    ASSERT_EQ(effects.size(), 2u);  // the movement has no place in an item's effects
    EXPECT_EQ(effects[0].m_Host, kHostItem);
    EXPECT_EQ(effects[0].m_Kind, kCmdStageClear - kItemKindOffset);
    EXPECT_EQ(effects[0].m_Params, stageClear.m_Params);
    EXPECT_EQ(effects[1].Kind(), kCmdObtainItem);
    EXPECT_EQ(effects[1].m_Params[1], 5);

    // And back: the item-only kind has no place in a flow; nothing left refuses.
    effects.push_back(ChangeFlows(1, 3));
    ASSERT_TRUE(CopyRows(effects, cListSelection{2, {0, 2}}).Done());
    std::vector<cEdCommand> commands;
    ASSERT_TRUE(PasteCommands(commands, cListSelection::One(0), {kHostFlow}).Done());
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].m_Host, kHostFlow);
    EXPECT_EQ(commands[0].Kind(), kCmdStageClear);

    // Now the clipboard holds nothing but the item-only command. After filtering no command is
    // left, and that counts as a refusal rather than as a successful paste of zero rows.
    ASSERT_TRUE(CopyRows(effects, cListSelection::One(2)).Done());
    EXPECT_EQ(PasteCommands(commands, cListSelection::One(0), {kHostFlow}).status, eEditStatus::kRefused);
    EXPECT_EQ(commands.size(), 1u);
}

// A common-palette entry serves every stage, so what it is given names only
// the common palette.
TEST_F(FlowEditTest, PastedIntoACommonPaletteEntryNothingNamesTheStagePalette) {
    // Twenty entries make 12 and 7 valid stage numbers, so the changes expected below come from
    // the rule for common-palette entries and not from the range repair.
    g_Project.m_Stage.m_Palette.m_Charas.resize(20);
    g_Project.m_Stage.m_Palette.m_Items.resize(20);
    cEdCommand summon = cmd::NewCommand(kHostFlow, kCmdSummonChara);
    summon.m_Shot->m_Palette = kSummonStage;
    summon.m_Shot->m_Record = 12;
    cEdCommand shot = cmd::NewCommand(kHostFlow, kCmdShot);
    shot.m_Shot->m_ItemPalette = kItemPaletteStage;
    shot.m_Shot->m_Item = 7;
    cEdCommand obtain = ObtainCommonItem(9);
    obtain.m_Params[0] = kPaletteStage;
    g_FlowClipboards.m_Flows = {FlowWith({summon, shot, obtain})};
    cEdCommand changeFlows = ChangeFlows(0, 0);
    changeFlows.m_Flows = g_FlowClipboards.m_Flows;
    g_FlowClipboards.m_Commands = {changeFlows};

    // The summon and the obtained item move to the common palette at number 1, even though the
    // obtained item's 9 would be in range there too. A shot may go without an item, so its
    // reference becomes none with number 0.
    auto expectCommon = [](const std::vector<cEdCommand>& commands) {
        ASSERT_EQ(commands.size(), 3u);
        EXPECT_EQ(commands[0].m_Shot->m_Palette, kSummonCommon);
        EXPECT_EQ(commands[0].m_Shot->m_Record, 1);
        EXPECT_EQ(commands[1].m_Shot->m_ItemPalette, kItemPaletteNone);
        EXPECT_EQ(commands[1].m_Shot->m_Item, 0);
        EXPECT_EQ(commands[2].m_Params, (std::vector<int32_t>{kPaletteCommon, 1}));
    };
    cFlowListContext entry;
    entry.m_bCommonPaletteEntry = true;
    std::vector<cEdFlow> flows = OpenFlowList({}, entry);
    ASSERT_TRUE(PasteFlows(flows, cListSelection::One(0), entry).Done());
    expectCommon(flows[0].m_Commands);
    std::vector<cEdCommand> effects;
    // The second member of this context marks the effects of a common-palette entry, the same mark
    // that m_bCommonPaletteEntry gives a flow list. The rule has to reach the flows nested in the
    // pasted command.
    ASSERT_TRUE(PasteCommands(effects, cListSelection::One(0), {kHostItem, true}).Done());
    expectCommon(effects[0].m_Flows[0].m_Commands);

    // Elsewhere the stage palette stays.
    flows = OpenFlowList({}, {});
    ASSERT_TRUE(PasteFlows(flows, cListSelection::One(0), {}).Done());
    EXPECT_EQ(flows[0].m_Commands[0].m_Shot->m_Record, 12);
    EXPECT_EQ(flows[0].m_Commands[1].m_Shot->m_Item, 7);
    EXPECT_EQ(flows[0].m_Commands[2].m_Params[0], kPaletteStage);
}

TEST_F(FlowEditTest, DistanceConditionsArePastedOnlyWhereTheyMeanSomething) {
    std::vector<cEdCond> source = {cond::NewCond(kCondCommonVar), cond::NewCond(kCondDistance)};
    ASSERT_TRUE(CopyRows(source, cListSelection{0, {0, 1}}).Done());
    const std::string refusal = text::Sjis("「距離条件」の貼り付けはできません！");

    // One distance condition refuses the whole paste: the common-variable condition copied with it
    // is not inserted on its own, so the list keeps its single row.
    for (eCondOwner owner : {eCondOwner::kBlock, eCondOwner::kItem}) {
        std::vector<cEdCond> conds = {cond::NewCond(kCondSituation)};
        // Emptied for each owner, so that the one message counted below belongs to this pass.
        m_Shell.m_Shown.clear();
        cEditResult r = PasteConds(conds, cListSelection::One(0), owner);
        EXPECT_EQ(r.status, eEditStatus::kRefusedWithMessage);
        EXPECT_EQ(conds.size(), 1u);
        ASSERT_EQ(m_Shell.m_Shown.size(), 1u);
        EXPECT_EQ(m_Shell.m_Shown[0].text, refusal);
        EXPECT_EQ(InsertCond(conds, cListSelection::One(0), owner, cond::NewCond(kCondDistance)).status,
                  eEditStatus::kRefused);
    }
    for (eCondOwner owner : {eCondOwner::kFlow, eCondOwner::kChara}) {
        std::vector<cEdCond> conds;
        EXPECT_TRUE(PasteConds(conds, cListSelection::One(0), owner).Done());
        EXPECT_EQ(conds, source);
    }
    // Without a line to paste at it is an ordinary refusal, without a message.
    m_Shell.m_Shown.clear();
    std::vector<cEdCond> conds;
    EXPECT_EQ(PasteConds(conds, cListSelection{0, {}}, eCondOwner::kBlock).status, eEditStatus::kRefused);
    EXPECT_TRUE(m_Shell.m_Shown.empty());
}

TEST_F(FlowEditTest, ListsKeepTheirCountLimits) {
    // Conditions stop at 99 rows. From 98 rows, pasting two would make 100 and is refused as a
    // whole, while pasting one reaches exactly 99 and is accepted.
    std::vector<cEdCond> conds(99);
    EXPECT_FALSE(CanInsertRow(conds));
    EXPECT_EQ(InsertCond(conds, cListSelection::One(0), eCondOwner::kFlow, cond::NewCond(1)).status,
              eEditStatus::kRefused);
    conds.resize(98);
    g_FlowClipboards.m_Conds.resize(2);
    EXPECT_EQ(PasteConds(conds, cListSelection::One(0), eCondOwner::kFlow).status, eEditStatus::kRefused);
    g_FlowClipboards.m_Conds.resize(1);
    EXPECT_TRUE(PasteConds(conds, cListSelection::One(0), eCondOwner::kFlow).Done());

    std::vector<cEdKeyCond> keyConds(99);
    EXPECT_EQ(InsertKeyCond(keyConds, cListSelection::One(0), cEdKeyCond()).status, eEditStatus::kRefused);
    // Commands and flows have the higher limit of 999. A flow list of 998 still takes one more,
    // inserted here at its extra line, number 998.
    std::vector<cEdCommand> commands(999);
    EXPECT_EQ(InsertCommand(commands, cListSelection::One(0), cEdCommand()).status, eEditStatus::kRefused);
    std::vector<cEdFlow> flows(999);
    EXPECT_EQ(InsertFlow(flows, cListSelection::One(0), {}).status, eEditStatus::kRefused);
    flows.resize(998);
    EXPECT_TRUE(InsertFlow(flows, cListSelection::One(998), {}).Done());
}

TEST_F(FlowEditTest, ChangeFlowsWithChangeGivesEveryFlowTheCommandsId) {
    const uint8_t kC = 3;
    cEdCommand command = ChangeFlows(1, kC);
    command.m_Flows = {FlowWith({}, 1)};
    cFlowListContext context = ChangeFlowsContext(command);
    EXPECT_FALSE(context.IdSelectable());

    // Three ways into the list must all end with ID 3: the opened flow arrives with 1, the
    // inserted one is new, and the pasted one carries 9.
    std::vector<cEdFlow> flows = OpenFlowList(command.m_Flows, context);
    ASSERT_TRUE(InsertFlow(flows, cListSelection::One(1), context).Done());
    g_FlowClipboards.m_Flows = {FlowWith({}, 9)};
    ASSERT_TRUE(PasteFlows(flows, cListSelection::One(0), context).Done());
    ASSERT_EQ(flows.size(), 3u);
    for (const cEdFlow& f : flows) EXPECT_EQ(f.m_ID, kC);
    EXPECT_FALSE(FlowPageState(flows[0], context, false).bId);

    // The ID chosen last in the command's dialog wins when it is confirmed.
    command.m_Flows = flows;
    // The flows still carry 3 at this point. Confirming the command copies its current ID, 5, over
    // them, so changing the parameter alone leaves them out of step until then.
    command.m_Params[1] = 5;
    EXPECT_FALSE(cmd::ConfirmCommand(command));
    for (const cEdFlow& f : command.m_Flows) EXPECT_EQ(f.m_ID, 5);

    // "追加" keeps the IDs the user chose.
    cEdCommand add = ChangeFlows(0, kC);
    add.m_Flows = {FlowWith({}, 1)};
    EXPECT_TRUE(ChangeFlowsContext(add).IdSelectable());
    EXPECT_EQ(OpenFlowList(add.m_Flows, ChangeFlowsContext(add))[0].m_ID, 1);
    EXPECT_FALSE(cmd::ConfirmCommand(add));
    EXPECT_EQ(add.m_Flows[0].m_ID, 1);
}

TEST_F(FlowEditTest, PageFollowsTimingAndInheritance) {
    cEdFlow flow;
    // The group is set before the timing on purpose: SetTiming clears it to 0 for a timing other
    // than kTimingAlways, and the page then offers no group box.
    flow.m_Group = 2;
    flow.SetTiming(kTimingBeforeStageStart);
    cFlowPageState state = FlowPageState(flow, {}, false);
    EXPECT_EQ(text::SjisToUtf8(*state.timingNote), "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可");
    EXPECT_FALSE(state.bGroup);
    EXPECT_EQ(flow.m_Group, 0);

    flow.SetTiming(kTimingAlways);
    state = FlowPageState(flow, {}, false);
    // A timing without a note yields one space, not an empty string or a missing value.
    EXPECT_EQ(*state.timingNote, " ");
    EXPECT_TRUE(state.bGroup && state.bId && state.bControls);

    // With the last argument set, an inherited flow has its group, ID and controls all switched
    // off, although this timing would otherwise allow them.
    state = FlowPageState(flow, {}, true);
    EXPECT_FALSE(state.bGroup || state.bId || state.bControls);
}

TEST_F(FlowEditTest, ListLinesNumberTheFlowsAndEndWithTheExtraLine) {
    std::vector<cEdFlow> flows(10);
    flows[9].m_ID = 1;
    flows[9].m_Commands.resize(3);
    std::vector<std::string> lines = FlowListLines(flows);
    // Ten flows give eleven lines because the extra line is added at the end. The numbers are
    // padded to the same width, so the first reads "01" beside "10"; an ID of 0 reads "-" and 1
    // reads "A".
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(text::SjisToUtf8(lines[0]), "01 ×0 - -");
    EXPECT_EQ(text::SjisToUtf8(lines[9]), "10 ×3 - A");
    EXPECT_EQ(lines[10], std::string(64, '-'));

    cEdCond c = cond::NewCond(kCondCharaVar);
    c.m_Number = 3;
    c.m_Value = 10;
    c.m_Op = 2;
    lines = CondListLines({c}, kWordingChara);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(text::SjisToUtf8(lines[0]), "キャラ変数条件 ： キャラ変数 「3 キャラ変数-3」が 10 以上");
    // An empty list still shows the extra line, which gives the user a line to insert at.
    EXPECT_EQ(KeyCondListLines({}), std::vector<std::string>{ExtraLine()});
    EXPECT_EQ(text::SjisToUtf8(CommandListLines({cmd::NewCommand(kHostFlow, kCmdWait)})[0]), "1 ◆ ウエイト ◆");
}

}  // namespace
