#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "stage/EditFixture.h"
#include "text/Sjis.h"

namespace {

class UndoHistoryTest : public cEditFixture {
protected:
    static bool SetCount(int count) {
        cEditTarget target = g_Project.EditTarget();
        return State().ChangeUndoCount(target, count);
    }
    static bool CanUndo() { return State().CanUndo(g_Project.EditTarget()); }
    static bool CanRedo() { return State().CanRedo(g_Project.EditTarget()); }
};

TEST_F(UndoHistoryTest, WithACountOfOneOnlyTheLastStrokeIsUndone) {
    ASSERT_EQ(Stage().m_UndoCount, 1);
    EntryBrush<cEdBlock>(1);
    Click(0, 0);
    LeftDrag(1, 0, 3, 0);                     // one stroke over three cells
    EXPECT_EQ(Blocks(0, 0, 4, 1), "11.1\n");  // the pen places where the pointer was reported
    EXPECT_TRUE(CanUndo());
    EXPECT_FALSE(CanRedo());
    EXPECT_TRUE(Undo());
    EXPECT_EQ(Blocks(0, 0, 4, 1), "1...\n");
    EXPECT_FALSE(CanUndo());
    EXPECT_TRUE(CanRedo());
    EXPECT_FALSE(Undo());
    EXPECT_EQ(Blocks(0, 0, 4, 1), "1...\n");
}

TEST_F(UndoHistoryTest, UndoOfAnItemFillLeavesTheOtherLayersAndRedoBringsItBack) {
    ASSERT_TRUE(SetCount(3));
    State().SetLayer(kPaletteItems);
    EntryBrush<cEdItem>(4);
    State().SetTool(kToolFill);
    Click(0, 0);
    // Placed while a test play runs: edited, but not recorded.
    g_Project.m_bTestPlaying = true;
    State().SetTool(kToolPen);
    State().SetLayer(kPaletteBlocks);
    EntryBrush<cEdBlock>(2);
    Click(5, 5);
    g_Project.m_bTestPlaying = false;
    EXPECT_EQ(State().History().UndoDepth(), 1);

    std::string empty, filled;
    for (int y = 0; y < 15; ++y) {
        empty += std::string(20, '.') + "\n";
        filled += std::string(20, '4') + "\n";
    }
    EXPECT_TRUE(Undo());
    EXPECT_EQ(Picture<cEdItem>(0, 0, 20, 15), empty);
    EXPECT_EQ(Stage().BlockAt(5, 5).graphic, 2);
    EXPECT_TRUE(Redo());
    EXPECT_EQ(Picture<cEdItem>(0, 0, 20, 15), filled);
    EXPECT_EQ(Stage().BlockAt(5, 5).graphic, 2);
}

TEST_F(UndoHistoryTest, AnEditAfterUndoEmptiesTheRedoStack) {
    ASSERT_TRUE(SetCount(3));
    EntryBrush<cEdBlock>(1);
    Click(0, 0);
    Click(1, 0);
    EXPECT_TRUE(Undo());
    EXPECT_TRUE(Redo());
    EXPECT_EQ(Blocks(0, 0, 3, 1), "11.\n");
    EXPECT_TRUE(Undo());
    Click(2, 0);
    EXPECT_FALSE(CanRedo());
    EXPECT_FALSE(Redo());
    EXPECT_EQ(Blocks(0, 0, 3, 1), "1.1\n");
    EXPECT_TRUE(Undo());
    EXPECT_TRUE(Undo());
    EXPECT_EQ(Blocks(0, 0, 3, 1), "...\n");
}

TEST_F(UndoHistoryTest, UndoResolvesRestoredObjectsAgainstThePaletteOfNow) {
    EntryBrush<cEdBlock>(3);
    const std::size_t entry = Stage().m_Palette.m_Blocks.size() - 1;
    Click(0, 0);
    Stage().BlockAt(1, 0) = Stage().BlockAt(0, 0);
    Stage().BlockAt(1, 0).inheritSource = kInheritNone;  // keeps its own values
    m_Shell.m_Answers.push_back(platform::eAnswer::kYes);
    cEditTarget target = g_Project.EditTarget();
    ASSERT_TRUE(State().Clear(target, kClearBlocks));
    Stage().m_Palette.m_Blocks[entry].graphic = 8;
    EXPECT_TRUE(Undo());
    EXPECT_EQ(Blocks(0, 0, 2, 1), "83\n");
}

TEST_F(UndoHistoryTest, AStepHoldsOnlyTheCellsItChanged) {
    ASSERT_EQ(Stage().SetSize(512, 512, 0, 0), 1);
    ASSERT_TRUE(SetCount(2));
    Put<cEdBlock>(0, 0, "5555566555");
    EntryBrush<cEdBlock>(1);
    auto stroke = [](std::initializer_list<std::pair<int, int>> cells) {
        At(ePointer::kLeftDown, cells.begin()->first, cells.begin()->second);
        for (auto [x, y] : cells) At(ePointer::kMove, x, y);
        At(ePointer::kLeftUp, (cells.end() - 1)->first, (cells.end() - 1)->second);
    };
    stroke({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    // Over the first five again: they end as they began and leave the second step.
    // The empty cell is remembered with its index alone.
    stroke({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {9, 1}});
    // Cells met one after another with equal records keep the record once:
    // the first step holds one run of five, the second runs of two and three.
    const std::size_t records = 3 * sizeof(std::pair<cEdBlock, uint32_t>) + 11 * sizeof(uint32_t);
    EXPECT_GE(State().History().Bytes(), records);
    EXPECT_LE(State().History().Bytes(), records + 64);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Blocks(0, 0, 10, 2), "1111166555\n..........\n");
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Blocks(0, 0, 10, 2), "5555566555\n..........\n");
    ASSERT_TRUE(Redo());
    ASSERT_TRUE(Redo());
    EXPECT_EQ(Blocks(0, 0, 10, 2), "1111111111\n.........1\n");
}

TEST_F(UndoHistoryTest, ShortMemoryDropsTheOldestStepsButNeverTheStageOrTheCount) {
    ASSERT_TRUE(SetCount(3));
    EntryBrush<cEdBlock>(1);
    Click(0, 0);
    Click(1, 0);
    // Room for the newest step only once both older ones are gone.
    m_Shell.m_FreeMemory = kUndoReserveBytes - 1;
    Click(2, 0);
    EXPECT_EQ(State().History().UndoDepth(), 1);
    // No room at all: the edit happens, unrecorded.
    m_Shell.m_FreeMemory = 0;
    Click(3, 0);
    EXPECT_EQ(State().History().UndoDepth(), 0);
    EXPECT_EQ(Blocks(0, 0, 4, 1), "1111\n");
    EXPECT_EQ(Stage().m_UndoCount, 3);
    EXPECT_TRUE(m_Shell.m_Shown.empty());
}

TEST_F(UndoHistoryTest, ChangingTheCountEmptiesTheHistoryOrIsRefused) {
    EntryBrush<cEdBlock>(1);
    Click(0, 0);
    g_Project.m_Docs.Saved(kDocStage);
    m_Shell.m_FreeMemory = kUndoReserveBytes - 1;
    EXPECT_FALSE(SetCount(9));
    EXPECT_EQ(Stage().m_UndoCount, 1);
    ASSERT_EQ(m_Shell.m_Shown.size(), 1u);
    EXPECT_EQ(m_Shell.m_Shown[0].text, text::Sjis("メモリ不足により、「元に戻せる回数」が変更できませんでした！"));
    EXPECT_TRUE(CanUndo());
    EXPECT_FALSE(g_Project.m_Docs.Modified(kDocStage));
    // Lowering needs no memory; either way the steps are gone.
    EXPECT_TRUE(SetCount(0));
    EXPECT_EQ(Stage().m_UndoCount, 0);
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocStage));
    Click(1, 0);
    EXPECT_FALSE(CanUndo());
    m_Shell.m_FreeMemory = 16ull << 30;
    EXPECT_TRUE(SetCount(2));
    Click(2, 0);
    EXPECT_TRUE(CanUndo());
}

}  // namespace
