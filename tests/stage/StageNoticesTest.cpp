/*
 * Checks which change notices stage edits send and whether they mark the stage document as
 * modified. Each table case starts from a fresh stage, marks the document saved, begins listening
 * and only then runs its input, so the lines heard belong to that input. A line names the changed
 * layers by letter, then a rectangle of cells or "all". Input that changes no cell must give no
 * line and leave the document unmodified.
 */
#include <functional>
#include <string>
#include <vector>

#include "stage/EditFixture.h"
#include "support/HeardNotices.h"

namespace {

using cLines = std::vector<std::string>;

class StageNoticesTest : public cEditFixture {
protected:
    void SetUp() override {
        cEditFixture::SetUp();
        Fresh();
    }
    // A new empty stage, open, with a block entry of graphic 5 as the brush.
    static void Fresh() {
        // The project is global, so each case has to drop what the one before left. Reset comes
        // first because the lines after it set up the stage it leaves.
        g_Project.Reset();
        g_Project.m_bStageOpen = true;
        State().RebuildHistory(Stage());
        EntryBrush<cEdBlock>(5);
    }
    static void Clear(eClearCommand command) {
        cEditTarget target = g_Project.EditTarget();
        State().Clear(target, command);
    }
};

TEST_F(StageNoticesTest, AnEditAnnouncesTheLayersAndCellsItChangedAndMarksTheStage) {
    struct cCase {
        const char* what;
        std::function<void()> edit;
        cLines heard;
    };
    const cCase cases[] = {
        {"pen click", [] { Click(2, 1); }, {"stage cells b (2,1)-(2,1)"}},
        {"pen drag: each input its own cells",
         [] { LeftDrag(0, 0, 3, 0); },
         {"stage cells b (0,0)-(0,0)", "stage cells b (3,0)-(3,0)"}},
        {"rectangle",
         [] {
             // Dragged from the lower right to the upper left, yet the notice gives the corners in
             // ascending order.
             State().SetTool(kToolRect);
             LeftDrag(3, 2, 1, 1);
         },
         {"stage cells b (1,1)-(3,2)"}},
        {"Q on a region: only the cells that held something",
         [] {
             // The region spans columns 4 to 6, but "12." fills only 4 and 5, so the notice ends
             // at column 5.
             Put<cEdBlock>(4, 4, "12.");
             At(ePointer::kRightDown, 4, 4);
             At(ePointer::kMove, 6, 4);
             Key(eEditKey::kDelete);
         },
         {"stage cells b (4,4)-(5,4)"}},
        {"clear all: the layers that held something",
         [this] {
             // Put runs while notices are already being heard; the expected list shows that it
             // adds no line of its own. The answer must be queued before Clear asks for it. The
             // chara layer is empty and so is missing from "bi".
             Put<cEdBlock>(0, 0, "1");
             Put<cEdItem>(3, 3, "2");
             m_Shell.m_Answers.push_back(platform::eAnswer::kYes);
             Clear(kClearAll);
         },
         {"stage cells bi all"}},
    };
    for (const cCase& c : cases) {
        Fresh();
        // Clears the modified mark, so that the check at the end sees only what the edit did.
        g_Project.m_Docs.Saved(kDocStage);
        cHeardNotices heard;
        c.edit();
        EXPECT_EQ(heard.Take(), c.heard) << c.what;
        EXPECT_TRUE(g_Project.m_Docs.Modified(kDocStage)) << c.what;
    }
}

TEST_F(StageNoticesTest, InputThatChangesNoCellAnnouncesNothingAndLeavesTheStageUnmodified) {
    struct cCase {
        const char* what;
        std::function<void()> before, input;
    };
    const cCase cases[] = {
        {"pen on a cell that holds the brush", [] { Click(2, 1); }, [] { Click(2, 1); }},
        {"fill of a region that is the brush already",
         [] {
             Click(2, 1);
             State().SetTool(kToolFill);
         },
         [] { Click(2, 1); }},
        {"right-button region pick", [] {}, [] { PictureBrush<cEdBlock>(0, 0, "", 2, 2); }},
        {"Q on an empty region", [] {},
         [] {
             // The key is pressed while the right button is still down, with the region open over
             // empty cells.
             At(ePointer::kRightDown, 4, 4);
             At(ePointer::kMove, 6, 5);
             Key(eEditKey::kDelete);
             At(ePointer::kRightUp, 6, 5);
         }},
        {"clearing an empty layer", [] {},
         [this] {
             m_Shell.m_Answers.push_back(platform::eAnswer::kYes);
             Clear(kClearCharas);
         }},
        {"undo of a press that changed nothing", [] { Click(2, 1); },
         [] {
             // The second click paints nothing, and undoing it must not take back the first click:
             // that would announce cell (2,1).
             Click(2, 1);
             EXPECT_TRUE(Undo());
         }},
    };
    for (const cCase& c : cases) {
        Fresh();
        // Runs before the document is marked saved and before listening starts, so its own edits
        // are not counted.
        c.before();
        g_Project.m_Docs.Saved(kDocStage);
        cHeardNotices heard;
        c.input();
        EXPECT_EQ(heard.Take(), cLines{}) << c.what;
        EXPECT_FALSE(g_Project.m_Docs.Modified(kDocStage)) << c.what;
    }
}

TEST_F(StageNoticesTest, UndoAndRedoAnnounceTheCellsTheyRestore) {
    // Set before the history is rebuilt from the stage; the test then steps back over two edits.
    Stage().m_UndoCount = 2;
    State().RebuildHistory(Stage());
    Click(2, 1);
    State().SetTool(kToolRect);
    LeftDrag(5, 3, 7, 4);
    // Marks both edits as saved, so the modified mark seen later comes from the undo.
    g_Project.m_Docs.Saved(kDocStage);
    cHeardNotices heard;
    EXPECT_TRUE(Undo());
    EXPECT_EQ(heard.Take(), cLines{"stage cells b (5,3)-(7,4)"});
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocStage));
    EXPECT_TRUE(Undo());
    EXPECT_TRUE(Redo());
    // Undo and redo of the click each announce the same cell, hence two equal lines. The extra
    // parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(heard.Take(), (cLines{"stage cells b (2,1)-(2,1)", "stage cells b (2,1)-(2,1)"}));
}

}  // namespace
