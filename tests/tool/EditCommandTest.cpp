/*
 * Feeds scripts of editor actions to the tool's edit command and checks the stage it writes, its
 * messages and its exit code. The fixture saves a small stage as in.stg4_576, Edit passes a script
 * to the tool on standard input, and Written loads out.stg4_576 and draws part of one layer as
 * text. Each run starts again from the same input file, so edits do not carry over from one run to
 * the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/Project.h"
#include "support/RunTool.h"
#include "support/TestProject.h"

namespace {

class EditCommandTest : public cTestProject {
protected:
    // A 20 × 15 stage whose palette holds block 1, character 2 and item 3 as entries 1.
    void SetUp() override {
        cTestProject::SetUp();
        cEdStage& s = g_Project.m_Stage;
        // Entry 0 keeps its default value; "brush stage 1" in the scripts picks entry 1.
        s.m_Palette.m_Blocks.resize(2);
        s.m_Palette.m_Blocks[1].graphic = 1;
        s.m_Palette.m_Charas.resize(2);
        s.m_Palette.m_Charas[1].graphic = 2;
        s.m_Palette.m_Items.resize(2);
        s.m_Palette.m_Items[1].graphic = 3;
        // One block in the last column of the top row, outside the picture the drawing test
        // compares, for the clear test to remove and bring back.
        s.BlockAt(19, 0).graphic = 7;
        ASSERT_EQ(s.SaveFile("in.stg4_576"), 1);
    }

    cToolRun Edit(const std::string& script) {
        // The temporary stream is closed at the end of the statement, so the script is complete on
        // disk before the tool reads it.
        std::ofstream("script.txt") << script;
        return RunToolCaptured("edit in.stg4_576 out.stg4_576 <script.txt");
    }

    // Layer T of the written stage, a row per line ('.' empty, else the graphic's last digit).
    template <class T>
    std::string Written(int x, int y, int w, int h) {
        cEdStage s;
        // No picture can equal this word, so a missing or damaged output shows up as such in the
        // failed comparison.
        if (s.LoadFile("out.stg4_576") != 1) return "unreadable";
        std::string picture;
        for (int row = y; row < y + h; ++row) {
            for (int column = x; column < x + w; ++column) {
                const T& cell = s.Layer<T>()[s.CellIndex(column, row)];
                // Only the last digit fits in a cell: graphic 17 would be drawn as 7.
                picture += cell.IsEmpty() ? '.' : static_cast<char>('0' + cell.graphic % 10);
            }
            picture += '\n';
        }
        return picture;
    }
};

TEST_F(EditCommandTest, BuildsALevelWithTheCanvasTools) {
    cToolRun run = Edit(
        "# a floor, a post, and a wall cut out of the floor\n"
        "brush stage 1\n"
        "tool rect\n"
        "down 0 5\n"
        "move 9 5\n"
        "up 9 5\n"
        "tool line\n"
        "down 2 4\n"
        "up 2 1\n"
        "rdown 6 5\n"
        "rmove 7 5\n"
        "key D\n"
        "rup 7 5\n"
        "tool pen\n"
        "down 8 2\n"
        "up 8 2\n"
        "\n"
        "layer charas\n"
        "brush stage 1\n"
        "down 4 4\n"
        "up 4 4\n"
        "layer items\n"
        "brush stage 1\n"
        "undocount 2\n"
        "tool fill\n"
        "down 0 0\n"
        "undo\n"
        "redo\n"
        "undo\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The stage has no player: saved all the same, with the editor's warning.
    EXPECT_EQ(run.err, "quorvan4-tool: note: まだプレイヤーが配置されていないので遊ぶことはできません！\n");
    // The rectangle fills row 5 from column 0 to 9 and the line fills column 2 from row 4 up to
    // row 1. The right drag takes columns 6 and 7 of the floor, and key D cuts them out and leaves
    // them as the brush. That brush is two cells wide, so one pen click at 8 2 sets columns 8 and
    // 9.
    EXPECT_EQ(Written<cEdBlock>(0, 0, 10, 6),
              "..........\n"
              "..1.......\n"
              "..1.....11\n"
              "..1.......\n"
              "..1.......\n"
              "111111..11\n");
    // The picture starts at column 3, so the character placed at 4 4 is its middle cell.
    EXPECT_EQ(Written<cEdChara>(3, 4, 3, 1), ".2.\n");
    // The fill is undone, redone and undone again, which leaves the item layer empty.
    EXPECT_EQ(Written<cEdItem>(0, 0, 3, 1), "...\n");
}

TEST_F(EditCommandTest, ClearsAreAnsweredYesAndUndone) {
    // The undo brings block 7 back before everything is cleared, so this result shows only the
    // last clear. The second script ends with its undo and so proves that undo restores the block.
    cToolRun run = Edit("clear blocks\nundo\nclear all\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Written<cEdBlock>(19, 0, 1, 1), ".\n");
    run = Edit("clear blocks\nundo\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Written<cEdBlock>(19, 0, 1, 1), "7\n");
}

TEST_F(EditCommandTest, ALineNotUnderstoodStopsTheRunAndWritesNothing) {
    struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"jump 1 2\n", "line 1: unknown command 'jump'"},
        {"tool pen\n\ndown 1\n", "line 3: down takes X Y"},
        {"down 1 2 shift now\n", "line 1: down takes X Y"},
        {"layer walls\n", "line 1: layer takes"},
        {"tool params\n", "line 1: tool takes"},
        {"brush common -1\n", "line 1: brush takes"},
        {"key X\n", "line 1: key takes"},
        {"undocount 10\n", "line 1: undocount takes"},
        {"undo now\n", "line 1: undo takes nothing"},
        {"clear\n", "line 1: clear takes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        cToolRun run = Edit(c.script);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Exactly one line is expected, so a refused script must not add further notes or errors.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        EXPECT_FALSE(Exists("out.stg4_576"));
    }
    // The empty script has nothing to reject, which leaves the unreadable stage as the cause of
    // the failure.
    cToolRun missing = RunToolCaptured("edit nosuch.stg4_576 out.stg4_576 </dev/null");
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

}  // namespace
