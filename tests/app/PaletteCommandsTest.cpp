/*
 * Runs the palette desk's commands on a common and a stage item list, each filled with five named
 * entries, and compares the lists by their joined names. A command works through the desk, whose
 * clipboard refers to an entry by palette and index, so inserts, deletes and moves must keep that
 * reference, the selection, the brush and the inheriting entries in step. Documents announce their
 * changes through notices and modified flags, which the tests check as well. Entry editing uses a
 * fake dialog that is installed for the length of a test, and questions are answered from a queue
 * in the test shell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/PaletteCommands.h"
#include "app/Project.h"
#include "platform/Installed.h"
#include "stage/CharaGroups.h"
#include "stage/Inheritance.h"
#include "stage/PaletteEntryEditor.h"
#include "support/HeardNotices.h"
#include "support/TestProject.h"

namespace {

// The inherit check with which the tests tie a stage item to a common one; they then look at the
// item's m_Name alone.
const std::vector<uint8_t> kNameOnly = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Item lists named by palette and index: common "c1".."cN", stage "s1".."sN".
class PaletteCommandsTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        g_Project.m_bStageOpen = true;
        // The brush and the desk's selection belong to the current layer, so the items layer has
        // to be current for the checks on them.
        g_Project.m_EditState.SetLayer(kPaletteItems);
        Fill(Common(), "c", 5);
        Fill(Stage(), "s", 5);
    }

    static std::vector<cEdItem>& Common() { return g_Project.m_CommonPalette.m_Items; }
    static std::vector<cEdItem>& Stage() { return g_Project.m_Stage.m_Palette.m_Items; }
    static void Fill(std::vector<cEdItem>& list, const std::string& prefix, int count) {
        // Keeps entry 0, which stands before the real entries. A count of 5 therefore gives a list
        // of size 6, with "c1" at index 1.
        list.resize(1);
        for (int i = 1; i <= count; ++i) {
            cEdItem& item = list.emplace_back();
            item.graphic = static_cast<uint16_t>(i);
            item.m_Name = prefix + std::to_string(i);
        }
    }
    // Joins the names from entry 1 on. An unnamed entry still adds its separator, so a list that
    // begins with one gives " c1 c2".
    static std::string Names(const std::vector<cEdItem>& list) {
        std::string names;
        for (std::size_t i = 1; i < list.size(); ++i) names += (i > 1 ? " " : "") + list[i].m_Name;
        return names;
    }
    // The result tells whether the command changed a list: a cut or a cancelled edit gives false.
    bool Run(ePaletteCommand command, ePaletteKind palette, std::size_t entry) {
        return m_Desk.Run(command, kPaletteItems, palette, entry);
    }
    bool Enabled(ePaletteCommand command, std::size_t entry) const {
        return m_Desk.Enabled(command, kPaletteItems, entry);
    }
    std::string Brush() const { return g_Project.m_EditState.Brush().m_Items.at(0).m_Name; }

    cPaletteDesk m_Desk;
};

// An entry dialog that renames the entry and answers as told: OK or
// キャンセル, or the queued ends ("←", "→") first.
class cRenamingEditor : public cPaletteEntryEditor {
public:
    // The tests edit items only, so blocks and characters simply cancel.
    eEntryEditEnd Edit(cEdBlock&, ePaletteKind, std::size_t) override { return eEntryEditEnd::kCancel; }
    eEntryEditEnd Edit(cEdChara&, ePaletteKind, std::size_t) override { return eEntryEditEnd::kCancel; }
    eEntryEditEnd Edit(cEdItem& entry, ePaletteKind palette, std::size_t index) override {
        seenPalette = palette;
        seenEntries.push_back(index);
        // Renamed before the answer is chosen, so that after a cancel a test can tell whether the
        // edit reached the list.
        entry.m_Name = "edited";
        // Queued ends are used up first; after them `ok` decides.
        if (!ends.empty()) {
            const eEntryEditEnd end = ends.front();
            ends.erase(ends.begin());
            return end;
        }
        return ok ? eEntryEditEnd::kOk : eEntryEditEnd::kCancel;
    }
    bool ok = true;
    std::vector<eEntryEditEnd> ends;
    ePaletteKind seenPalette = kPaletteCommon;
    std::vector<std::size_t> seenEntries;
};

TEST_F(PaletteCommandsTest, EntryZeroIsOnlyABrush) {
    cRenamingEditor editor;
    const platform::cInstalled<cPaletteEntryEditor> installed(editor);
    // With an editor installed and the clipboard filled, entry 0 itself is the only reason left
    // for a command to be disabled.
    Run(ePaletteCommand::kCopy, kPaletteStage, 2);
    ASSERT_TRUE(m_Desk.Clipboard().Holds(kPaletteItems));
    for (ePaletteCommand command : kPaletteMenu) {
        // Appending goes to the end of the list and needs no chosen entry, so these two stay
        // enabled on entry 0.
        const bool atEnd = command == ePaletteCommand::kAppendCopied || command == ePaletteCommand::kAppendNew;
        EXPECT_EQ(Enabled(command, 0), atEnd) << static_cast<int>(command);
        if (!atEnd) {
            EXPECT_FALSE(Run(command, kPaletteStage, 0)) << static_cast<int>(command);
        }
    }
    EXPECT_EQ(Names(Stage()), "s1 s2 s3 s4 s5");
    EXPECT_TRUE(Stage()[0].IsEmpty());
    EXPECT_EQ(m_Desk.Clipboard().Index(), 2u);  // copying entry 0 did not replace the clipboard

    // Selecting entry 0 is allowed and gives an empty brush.
    ASSERT_TRUE(m_Desk.Select(kPaletteItems, kPaletteStage, 0));
    EXPECT_EQ(g_Project.m_EditState.BrushSource(), 0);
    EXPECT_TRUE(g_Project.m_EditState.Brush().m_Items.at(0).IsEmpty());
    EXPECT_FALSE(m_Desk.Select(kPaletteItems, kPaletteStage, 6));  // beyond the list
}

TEST_F(PaletteCommandsTest, MenuEnablingFollowsTheClipboard) {
    using C = ePaletteCommand;
    struct cCase {
        const char* state;
        bool edit, paste, insertCopied, appendCopied;
    };
    // A copied entry can be pasted over another or inserted. A cut entry can only be inserted or
    // appended, since it is to be moved.
    const cCase cases[] = {
        {"empty", false, false, false, false},
        {"copied", false, true, true, true},
        {"cut", false, false, true, true},
        {"editor", true, false, false, false},
    };
    cRenamingEditor editor;
    for (const cCase& t : cases) {
        SCOPED_TRACE(t.state);
        // A new desk for each case, so no clipboard carries over. The cut changes no list, so all
        // cases see the same entries.
        cPaletteDesk desk;
        const std::string state = t.state;
        if (state == "copied" || state == "cut")
            desk.Run(state == "cut" ? C::kCut : C::kCopy, kPaletteItems, kPaletteCommon, 4);
        // Goes out of scope with each turn of the loop, so the editor is installed for its own
        // case only.
        std::optional<platform::cInstalled<cPaletteEntryEditor>> installed;
        if (state == "editor") installed.emplace(editor);
        EXPECT_EQ(desk.Enabled(C::kEdit, kPaletteItems, 2), t.edit);
        EXPECT_EQ(desk.Enabled(C::kPaste, kPaletteItems, 2), t.paste);
        EXPECT_EQ(desk.Enabled(C::kInsertCopied, kPaletteItems, 2), t.insertCopied);
        EXPECT_EQ(desk.Enabled(C::kAppendCopied, kPaletteItems, 2), t.appendCopied);
        // These need neither the clipboard nor an editor, so they are enabled in every state.
        for (C always : {C::kCut, C::kCopy, C::kInsertNew, C::kDelete, C::kAppendNew})
            EXPECT_TRUE(desk.Enabled(always, kPaletteItems, 2));
        // The clipboard never serves a list of another kind.
        EXPECT_FALSE(desk.Enabled(C::kPaste, kPaletteBlocks, 2));
    }
}

TEST_F(PaletteCommandsTest, CutAndInsertMovesAnEntry) {
    // A cut only notes the entry in the clipboard; no list changes, hence the false.
    ASSERT_FALSE(Run(ePaletteCommand::kCut, kPaletteStage, 3));  // the entry stays until the insert
    EXPECT_EQ(Names(Stage()), "s1 s2 s3 s4 s5");
    ASSERT_TRUE(Run(ePaletteCommand::kInsertCopied, kPaletteStage, 1));
    EXPECT_EQ(Names(Stage()), "s3 s1 s2 s4 s5");
    // The move uses the clipboard up, so a second insert cannot move the entry again.
    EXPECT_FALSE(m_Desk.Clipboard().Holds(kPaletteItems));
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocStage));
    // Both ends of the move were in the stage palette, so the common palette stays unmodified.
    EXPECT_FALSE(g_Project.m_Docs.Modified(kDocCommonPalette));

    // From the common palette to the end of the stage palette: both change.
    Run(ePaletteCommand::kCut, kPaletteCommon, 2);
    ASSERT_TRUE(Run(ePaletteCommand::kAppendCopied, kPaletteStage, 1));
    EXPECT_EQ(Names(Common()), "c1 c3 c4 c5");
    EXPECT_EQ(Names(Stage()), "s3 s1 s2 s4 s5 c2");
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocCommonPalette));

    // A copy inserted leaves its source in place and stays in the clipboard.
    Run(ePaletteCommand::kCopy, kPaletteStage, 6);
    ASSERT_TRUE(Run(ePaletteCommand::kInsertCopied, kPaletteCommon, 1));
    EXPECT_EQ(Names(Common()), "c2 c1 c3 c4 c5");
    EXPECT_EQ(Names(Stage()), "s3 s1 s2 s4 s5 c2");
    EXPECT_TRUE(m_Desk.Clipboard().Holds(kPaletteItems));
}

TEST_F(PaletteCommandsTest, TheClipboardFollowsInsertsAndDeletesInItsList) {
    Run(ePaletteCommand::kCopy, kPaletteStage, 3);
    ASSERT_TRUE(Run(ePaletteCommand::kInsertNew, kPaletteStage, 2));
    // "s3" was copied from index 3; the new entry at 2 pushed it to 4, and the reference moved
    // with it.
    EXPECT_EQ(m_Desk.Clipboard().Index(), 4u);
    ASSERT_TRUE(Run(ePaletteCommand::kInsertNew, kPaletteCommon, 1));  // another list
    // The insert at 5 comes after index 4, and the one before it went into the common list, so
    // neither shifts the reference.
    ASSERT_TRUE(Run(ePaletteCommand::kInsertNew, kPaletteStage, 5));   // after it
    EXPECT_EQ(m_Desk.Clipboard().Index(), 4u);
    ASSERT_TRUE(Run(ePaletteCommand::kDelete, kPaletteStage, 1));
    // Removing entry 1 moves "s3" back from 4 to 3.
    EXPECT_EQ(m_Desk.Clipboard().Index(), 3u);
    EXPECT_EQ(Stage()[3].m_Name, "s3");

    // This deletes the copied entry itself. Nothing is left to refer to, so the clipboard empties
    // and its commands turn off.
    ASSERT_TRUE(Run(ePaletteCommand::kDelete, kPaletteStage, 3));
    EXPECT_FALSE(m_Desk.Clipboard().Holds(kPaletteItems));
    EXPECT_FALSE(Enabled(ePaletteCommand::kPaste, 2));
    EXPECT_FALSE(Enabled(ePaletteCommand::kAppendCopied, 2));

    // A cut whose insert lands in front of it deletes the moved original.
    ASSERT_EQ(Names(Common()), " c1 c2 c3 c4 c5");
    // The unnamed entry put in earlier is number 1, so "c2" is number 3. Inserting at 2 pushes the
    // cut entry to 4; deleting at the old index 3 would remove "c1" instead.
    Run(ePaletteCommand::kCut, kPaletteCommon, 3);
    ASSERT_TRUE(Run(ePaletteCommand::kInsertCopied, kPaletteCommon, 2));
    EXPECT_EQ(Names(Common()), " c2 c1 c3 c4 c5");
}

TEST_F(PaletteCommandsTest, PasteOverwritesAndNewEntriesAreDefaults) {
    Run(ePaletteCommand::kCopy, kPaletteCommon, 4);
    // Paste replaces the entry in place: the list keeps its length and the numbers of the others.
    ASSERT_TRUE(Run(ePaletteCommand::kPaste, kPaletteStage, 2));
    EXPECT_EQ(Names(Stage()), "s1 c4 s3 s4 s5");
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocStage));

    // New entries are copied from the project's item template. One appended to the common palette
    // has no source to inherit from.
    g_Project.m_ProjectOption.m_TemplateItem.m_Name = "template";
    g_Project.m_ProjectOption.m_TemplateItem.graphic = 9;
    ASSERT_TRUE(Run(ePaletteCommand::kAppendNew, kPaletteCommon, 0));
    EXPECT_EQ(Common().back().m_Name, "template");
    EXPECT_EQ(Common().back().inheritSource, kInheritNone);
}

TEST_F(PaletteCommandsTest, ChangingTheCommonListReResolvesItsHeirs) {
    // Stage entry 2 takes its name from common entry 2.
    AssignSource(Stage()[2], kInheritCommon, 2, kNameOnly, g_Project.m_CommonPalette, g_Project.m_Stage.m_Palette);
    ASSERT_EQ(Stage()[2].m_Name, "c2");
    ASSERT_TRUE(Run(ePaletteCommand::kDelete, kPaletteCommon, 1));
    // The heir stores a number, not an entry. After entry 1 is deleted its source number 2 means
    // "c3", and the name is resolved again at once.
    EXPECT_EQ(Stage()[2].m_Name, "c3");
    // A source that no longer exists is dropped by the validation pass.
    g_Project.m_Stage.m_Palette.m_Items[2].paletteIndex = 4;
    m_Shell.m_Answers.push_back(platform::eAnswer::kNo);  // dropping entries is asked first
    EXPECT_FALSE(m_Desk.ChangeCount(kPaletteItems, kPaletteCommon, 2));
    // After the No all four entries and entry 0 are still there.
    EXPECT_EQ(Common().size(), 5u);
    m_Shell.m_Answers.push_back(platform::eAnswer::kYes);
    ASSERT_TRUE(m_Desk.ChangeCount(kPaletteItems, kPaletteCommon, 2));
    // The heir of a vanished entry becomes an ordinary entry instead of keeping a dangling number.
    EXPECT_EQ(Stage()[2].inheritSource, kInheritNone);
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocCommonPalette));
}

TEST_F(PaletteCommandsTest, ALargerStageCountInheritsFromTheCommonEntries) {
    // Sets the project's defaults for new stage entries: inherit from the common palette, with the
    // given check.
    g_Project.m_ProjectOption.m_DefPalette[kCaseNewStageEntry][kPaletteItems] = kInheritCommon;
    g_Project.m_ProjectOption.m_DefInheritCheck[kCaseNewStageEntry][kPaletteItems] = kNameOnly;
    // The common list must reach past 8, so that each new stage entry finds a source with its own
    // number.
    Fill(Common(), "c", 9);
    Run(ePaletteCommand::kCopy, kPaletteStage, 1);
    ASSERT_TRUE(m_Desk.ChangeCount(kPaletteItems, kPaletteStage, 8));
    ASSERT_EQ(Stage().size(), 9u);
    // The stage grew from 5 to 8 entries, so just these three are new; entry 6 inherits from
    // common entry 6, and so on.
    for (std::size_t i : {6u, 7u, 8u}) {
        EXPECT_EQ(Stage()[i].inheritSource, kInheritCommon);
        EXPECT_EQ(Stage()[i].paletteIndex, i);
        EXPECT_EQ(Stage()[i].m_Name, "c" + std::to_string(i));
    }
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocStage));
    EXPECT_FALSE(g_Project.m_Docs.Modified(kDocCommonPalette));
    // Changing the count empties the clipboard, even though entry 1 is still in its place.
    EXPECT_FALSE(m_Desk.Clipboard().Holds(kPaletteItems));
    EXPECT_FALSE(m_Desk.ChangeCount(kPaletteItems, kPaletteStage, 1000));
}

// Placed objects keep their entry numbers while "データの移動" renumbers the
// entries, so a step recorded before the move would restore cells against
// other entries: a move that changes a list empties the history, and edits
// after it are recorded again.
TEST_F(PaletteCommandsTest, MovingARangeEmptiesTheUndoHistory) {
    cEdEditState& state = g_Project.m_EditState;
    cEditTarget target = g_Project.EditTarget();
    // Puts an item on the stage so that there is something to clear, and queues the Yes that Clear
    // asks for. The clear is what records the step.
    const auto recordStep = [&] {
        g_Project.m_Stage.ItemAt(1, 1).graphic = 2;
        m_Shell.m_Answers.push_back(platform::eAnswer::kYes);
        ASSERT_TRUE(state.Clear(target, kClearItems));
    };
    // Starts the history from the stage as it stands, before the first step is recorded.
    state.RebuildHistory(g_Project.m_Stage);
    recordStep();
    ASSERT_TRUE(state.CanUndo(target));

    // The target 3 lies inside the moved range 2 to 3. No entry changes its number, so the
    // recorded step still fits and is kept.
    EXPECT_FALSE(m_Desk.MoveRange(kPaletteItems, kPaletteStage, {ctl::eRangeOp::kMove, 2, 3, 3}));  // onto itself
    EXPECT_TRUE(state.CanUndo(target));
    for (ePaletteKind palette : {kPaletteStage, kPaletteCommon}) {
        // Moving entries 4 and 5 to 1 gives the order 4 5 1 2 3. A move in either palette has to
        // empty the history, so each turn records a new step for the next one to drop.
        ASSERT_TRUE(m_Desk.MoveRange(kPaletteItems, palette, {ctl::eRangeOp::kMove, 4, 5, 1}));
        EXPECT_FALSE(state.CanUndo(target));
        recordStep();
        EXPECT_TRUE(state.CanUndo(target));
    }
    EXPECT_EQ(Names(Stage()), "s4 s5 s1 s2 s3");
    EXPECT_EQ(Names(Common()), "c4 c5 c1 c2 c3");
}

TEST_F(PaletteCommandsTest, CommandsAnnounceTheListsTheyChangedAndTheBrushFollowsBeforeTheViewsHear) {
    ASSERT_TRUE(m_Desk.Select(kPaletteItems, kPaletteStage, 2));
    std::vector<std::string> brushes;  // the brush each view notice finds
    cHeardNotices heard([&](const cDocNotice&) {
        // Reads the brush while the notice is being delivered, which shows whether it was renewed
        // before the views hear of the change.
        brushes.push_back(Brush());
        return true;
    });
    ASSERT_FALSE(Run(ePaletteCommand::kCut, kPaletteCommon, 3));
    ASSERT_TRUE(Run(ePaletteCommand::kDelete, kPaletteStage, 1));
    // The cut entry leaves the common list as it enters the stage's.
    ASSERT_TRUE(Run(ePaletteCommand::kInsertCopied, kPaletteStage, 2));
    // The cut announces nothing. The delete gives the first notice and the insert the other two,
    // source list before target list.
    EXPECT_EQ(heard.Take(),
              (std::vector<std::string>{"stagePalette list items", "common list items", "stagePalette list items"}));
    // The selection stays on stage entry 2. Deleting entry 1 brings "s3" there, then the insert
    // puts "c3" there. Both notices of the insert find "c3", so the two lists and the brush are
    // finished before the first is sent.
    EXPECT_EQ(brushes, (std::vector<std::string>{"s3", "c3", "c3"}));
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocCommonPalette));
}

TEST_F(PaletteCommandsTest, EditWritesBackAndRetakesTheBrush) {
    cRenamingEditor editor;
    const platform::cInstalled<cPaletteEntryEditor> installed(editor);
    ASSERT_TRUE(m_Desk.Select(kPaletteItems, kPaletteCommon, 3));
    EXPECT_EQ(Brush(), "c3");
    Run(ePaletteCommand::kCopy, kPaletteCommon, 1);
    editor.ok = false;
    EXPECT_FALSE(Run(ePaletteCommand::kEdit, kPaletteCommon, 3));
    // The dialog renamed its entry before it was cancelled, and that name must not reach the list.
    EXPECT_EQ(Common()[3].m_Name, "c3");
    EXPECT_FALSE(m_Desk.Clipboard().Holds(kPaletteItems));  // emptied even so
    EXPECT_FALSE(g_Project.m_Docs.Modified(kDocCommonPalette));

    editor.ok = true;
    ASSERT_TRUE(Run(ePaletteCommand::kEdit, kPaletteCommon, 3));
    EXPECT_EQ(editor.seenPalette, kPaletteCommon);
    EXPECT_EQ(Common()[3].m_Name, "edited");
    // The brush was taken from this entry, so it has to be taken again after OK or it would keep
    // painting the old item.
    EXPECT_EQ(Brush(), "edited");
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocCommonPalette));
    EXPECT_FALSE(g_Project.m_Docs.Modified(kDocStage));
    // Editing leaves the selection on the entry that was edited.
    EXPECT_EQ(m_Desk.Selection(kPaletteItems), (cPaletteSelection{kPaletteCommon, 3}));
    EXPECT_EQ(m_Desk.Selection(kPaletteBlocks), std::nullopt);  // not the current layer
}

// "←" and "→" keep each entry's edit and open its neighbour, never entry 0
// and never beyond the end; the selection follows.
TEST_F(PaletteCommandsTest, EditSteppingKeepsEachEditAndStopsAtTheEnds) {
    cRenamingEditor editor;
    const platform::cInstalled<cPaletteEntryEditor> installed(editor);
    using E = eEntryEditEnd;
    // The first step keeps entry 4 and opens 5. The second keeps 5, finds no entry 6 and ends the
    // edit, so the dialog opens twice.
    editor.ends = {E::kNext, E::kNext};  // from 4 to 5, then past the end
    ASSERT_TRUE(Run(ePaletteCommand::kEdit, kPaletteStage, 4));
    EXPECT_EQ(editor.seenEntries, (std::vector<std::size_t>{4, 5}));
    EXPECT_EQ(Names(Stage()), "s1 s2 s3 edited edited");
    EXPECT_EQ(m_Desk.Selection(kPaletteItems), (cPaletteSelection{kPaletteStage, 5}));

    editor.seenEntries.clear();
    // The same downwards: 2, then 1, and the edit ends there because entry 0 is never opened.
    editor.ends = {E::kPrevious, E::kPrevious};  // from 2 to 1, then never to entry 0
    ASSERT_TRUE(Run(ePaletteCommand::kEdit, kPaletteCommon, 2));
    EXPECT_EQ(editor.seenEntries, (std::vector<std::size_t>{2, 1}));
    EXPECT_EQ(Names(Common()), "edited edited c3 c4 c5");
}

TEST_F(PaletteCommandsTest, TheRightClickModeAndTheLayerEmptyTheClipboard) {
    Run(ePaletteCommand::kCopy, kPaletteStage, 1);
    m_Desk.SetRightClickMode(kRightClickMenu);
    EXPECT_FALSE(m_Desk.Clipboard().Holds(kPaletteItems));
    Run(ePaletteCommand::kCopy, kPaletteStage, 1);
    m_Desk.LayerChanged();
    EXPECT_FALSE(m_Desk.Clipboard().Holds(kPaletteItems));
    // Changing the layer empties the clipboard but leaves the right-click mode as it was set.
    EXPECT_EQ(m_Desk.RightClickMode(), kRightClickMenu);
}

TEST_F(PaletteCommandsTest, GroupsInUseComeFromTheCharacterLayer) {
    cEdStage& stage = g_Project.m_Stage;
    cEdChara& chara = stage.CharaAt(3, 4);
    chara.graphic = 1;
    chara.m_GroupNumber = 31;
    // The result is indexed by group number. A character counts only with m_HasGroup set, so the
    // leftover number 31 alone marks nothing.
    EXPECT_FALSE(UsedCharaGroups(stage)[31]);  // a number without the flag
    chara.m_HasGroup = 1;
    std::array<bool, kCharaGroupNumbers> used = UsedCharaGroups(stage);
    EXPECT_TRUE(used[31]);
    // Just one number is in use, so the other characters of the stage add none.
    EXPECT_EQ(std::count(used.begin(), used.end(), true), 1);
    // The groups are read from the stage at each call, so clearing the character frees its number
    // at once.
    chara = cEdChara();
    EXPECT_FALSE(UsedCharaGroups(stage)[31]);
}

}  // namespace
