#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

#include "platform/Installed.h"
#include "stage/EditFixture.h"
#include "text/Sjis.h"

namespace {

class EditToolsTest : public cEditFixture {};

TEST(LineWalk, PlacesTheCellsOfTheWalkWithTheBrushColumns) {
    const std::vector<cPlacement> expected{{0, 0, 0}, {1, 0, 1}, {2, 1, 2}, {3, 1, 0}, {4, 2, 1}, {5, 2, 2}};
    EXPECT_EQ(WalkLine(0, 0, 5, 2, 3), expected);
    // Backwards and steep lines end on their end cell too.
    for (auto [x0, y0, x1, y1] : {std::array{5, 2, 0, 0}, {3, 9, 4, 0}, {7, 7, 7, 1}}) {
        auto cells = WalkLine(x0, y0, x1, y1, 1);
        EXPECT_EQ(cells.front(), (cPlacement{x0, y0, 0}));
        EXPECT_EQ(cells.back(), (cPlacement{x1, y1, 0}));
        EXPECT_EQ(static_cast<int>(cells.size()), std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1);
    }
    // A line to its own start covers that cell alone; a long one stops after 200 cells.
    auto self = WalkLine(4, 4, 4, 4, 1);
    EXPECT_TRUE(std::all_of(self.begin(), self.end(), [](cPlacement p) { return p.x == 4 && p.y == 4; }));
    auto cut = WalkLine(0, 0, 300, 0, 1);
    EXPECT_EQ(cut.size(), 200u);
    EXPECT_EQ(cut.back().x, 199);
}

TEST_F(EditToolsTest, LineTakesTheBrushesFirstRowAndPreviewsItsCells) {
    PictureBrush<cEdBlock>(10, 10, "123\n456", 3, 2);
    State().SetTool(kToolLine);
    At(ePointer::kLeftDown, 0, 0);
    At(ePointer::kMove, 7, 0);
    const cToolPreview preview = State().Preview(Stage());
    EXPECT_EQ(preview.kind, cToolPreview::kLine);
    EXPECT_EQ(preview.cells.size(), 8u);
    EXPECT_EQ(preview.cells[4], (cPlacement{4, 0, 1}));
    EXPECT_EQ(Blocks(0, 0, 8, 1), "........\n");  // nothing placed before the button is released
    At(ePointer::kLeftUp, 7, 0);
    EXPECT_EQ(Blocks(0, 0, 8, 2), "12312312\n........\n");
    EXPECT_FALSE(State().Dragging());
}

TEST_F(EditToolsTest, RectangleTilesTheBrushFromItsTopLeftCorner) {
    PictureBrush<cEdBlock>(10, 10, "12\n34", 2, 2);
    State().SetTool(kToolRect);
    At(ePointer::kLeftDown, 5, 5);
    At(ePointer::kMove, 2, 3);
    EXPECT_EQ(State().Preview(Stage()).rect, (cCellRect{2, 3, 4, 3}));
    At(ePointer::kLeftUp, 2, 3);
    EXPECT_EQ(Blocks(1, 2, 6, 5),
              "......\n"
              ".1212.\n"
              ".3434.\n"
              ".1212.\n"
              "......\n");
}

TEST_F(EditToolsTest, FillTilesAClosedAreaAlignedToTheClickedCell) {
    Put<cEdBlock>(0, 0,
                  "999999999999\n"
                  "9..........9\n"
                  "9..........9\n"
                  "9..........9\n"
                  "9..........9\n"
                  "9..........9\n"
                  "9..........9\n"
                  "9..........9\n"
                  "9..........9\n"
                  "9..........9\n"
                  "9..........9\n"
                  "999999999999");
    PictureBrush<cEdBlock>(15, 0, "12\n34", 2, 2);
    State().SetTool(kToolFill);
    Click(4, 5);
    std::string expected = "999999999999\n";
    for (int y = 1; y <= 10; ++y) {
        expected += '9';
        // The clicked cell (4, 5) takes the brush's top-left cell.
        for (int x = 1; x <= 10; ++x) expected += "1234"[x % 2 + (y + 1) % 2 * 2];
        expected += "9\n";
    }
    expected += "999999999999\n";
    EXPECT_EQ(Blocks(0, 0, 12, 12), expected);
    std::string outside;
    for (int y = 0; y < 12; ++y) outside += ".\n";
    EXPECT_EQ(Blocks(12, 0, 1, 12), outside);
}

TEST_F(EditToolsTest, FillReachesExactlyTheConnectedRegionOfAnyShape) {
    // Random walls, checked against a plain search of the region: pockets,
    // spirals and regions that turn back along both sides of a wall.
    const int width = Stage().Geometry().width, height = Stage().Geometry().height;
    EntryBrush<cEdBlock>(7);
    State().SetTool(kToolFill);
    std::mt19937 random(4);
    for (int map = 0; map < 30; ++map) {
        std::vector<char> cells(static_cast<std::size_t>(width * height));
        for (char& c : cells) c = random() % 100 < 42 ? '9' : '.';
        const int startX = static_cast<int>(random() % static_cast<unsigned>(width));
        const int startY = static_cast<int>(random() % static_cast<unsigned>(height));
        cells[static_cast<std::size_t>(startY * width + startX)] = '.';
        std::string picture;
        for (int y = 0; y < height; ++y) picture += std::string(&cells[y * width], width) + "\n";
        Put<cEdBlock>(0, 0, picture);

        std::vector<int> pending{startY * width + startX};
        cells[static_cast<std::size_t>(pending.back())] = '7';
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            const int x = at % width, y = at / width;
            for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                char& c = cells[static_cast<std::size_t>(ny * width + nx)];
                if (c != '.') continue;
                c = '7';
                pending.push_back(ny * width + nx);
            }
        }
        std::string expected;
        for (int y = 0; y < height; ++y) expected += std::string(&cells[y * width], width) + "\n";
        Click(startX, startY);
        ASSERT_EQ(Blocks(0, 0, width, height), expected) << "map " << map;
    }
}

TEST_F(EditToolsTest, FillMatchesRecordsAsTheyCompare) {
    // Five equal blocks in a row that differ only in the cell they were saved
    // from, then one that inherits with other flags: it stops the fill.
    for (int x = 0; x < 7; ++x) {
        cEdBlock& b = Stage().BlockAt(x, 0);
        b.graphic = 5;
        b.cellX = static_cast<uint16_t>(x * 3);
    }
    Stage().BlockAt(5, 0).m_bbInherit[2] = 1;
    EntryBrush<cEdBlock>(7);
    State().SetTool(kToolFill);
    Click(0, 0);
    EXPECT_EQ(Blocks(0, 0, 7, 2), "7777755\n.......\n");
}

TEST_F(EditToolsTest, FillReachesEveryCellOfTheLargestStageAndKeepsOnePlayer) {
    ASSERT_EQ(Stage().SetSize(512, 512, 0, 0), 1);
    State().RebuildHistory(Stage());
    EntryBrush<cEdBlock>(4);
    State().SetTool(kToolFill);
    Click(300, 200);
    EXPECT_TRUE(std::all_of(Stage().m_Blocks.begin(), Stage().m_Blocks.begin() + 512 * 512,
                            [](const cEdBlock& b) { return b.graphic == 4; }));

    // Characters: a player brush over a 3 × 2 pocket leaves the last player only.
    ASSERT_EQ(Stage().SetSize(20, 15, 0, 0), 1);
    State().RebuildHistory(Stage());
    State().SetLayer(kPaletteCharas);
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 15; ++y) Stage().CharaAt(x, y).graphic = (x < 3 && y < 2) ? 0 : 9;
    }
    auto& entries = Stage().m_Palette.m_Charas;
    entries.emplace_back().graphic = 2;
    entries.back().m_Control = kControlPlayer;
    State().TakeBrush<cEdChara>(g_Project.EditTarget(), kPaletteStage, 1);
    Click(1, 1);
    EXPECT_EQ(Stage().PlayerCells(), std::vector<std::size_t>{Stage().CellIndex(2, 1)});
    EXPECT_EQ(Picture<cEdChara>(0, 0, 4, 3), "...9\n..29\n9999\n");
    // The step restores every player the fill cleared.
    EXPECT_TRUE(Undo());
    EXPECT_EQ(Picture<cEdChara>(0, 0, 4, 3), "...9\n...9\n9999\n");
}

TEST_F(EditToolsTest, RegionKeysCutDeleteAndReverse) {
    Put<cEdBlock>(0, 3, "12345\n67891");
    // D: the 3 × 2 region from (3, 3) to (1, 4) becomes the brush and is cleared;
    // releasing the button afterwards does nothing more.
    At(ePointer::kRightDown, 3, 3);
    At(ePointer::kMove, 1, 4);
    EXPECT_EQ(State().Preview(Stage()).rect, (cCellRect{1, 3, 3, 2}));
    Key(eEditKey::kCut);
    EXPECT_EQ(Blocks(0, 3, 5, 2), "1...5\n6...1\n");
    EXPECT_EQ(State().Mode(), kModePen);
    At(ePointer::kRightUp, 1, 4);
    EXPECT_EQ(State().BrushSource(), -1);
    EXPECT_EQ(State().BrushWidth(), 3);
    Click(10, 10);
    EXPECT_EQ(Blocks(10, 10, 3, 2), "234\n789\n");

    // Q clears without taking the brush until the button comes up.
    At(ePointer::kRightDown, 10, 10);
    At(ePointer::kMove, 11, 10);
    Key(eEditKey::kDelete);
    EXPECT_EQ(Blocks(10, 10, 3, 2), "..4\n789\n");
    At(ePointer::kRightUp, 11, 10);
    EXPECT_EQ(State().BrushWidth(), 2);

    // R turns the characters of the region around, except those that take
    // their facing from their palette entry; on the block layer only with Shift.
    Put<cEdChara>(0, 0, "111");
    Stage().CharaAt(2, 0).m_bbInherit[5] = 1;
    Stage().CharaAt(1, 0).m_FacingRight = 1;
    At(ePointer::kRightDown, 0, 0);
    At(ePointer::kMove, 2, 0);
    Key(eEditKey::kReverse);
    EXPECT_EQ(Stage().CharaAt(0, 0).m_FacingRight, 0);
    Key(eEditKey::kReverse, true);
    EXPECT_EQ(Stage().CharaAt(0, 0).m_FacingRight, 1);
    EXPECT_EQ(Stage().CharaAt(1, 0).m_FacingRight, 0);
    EXPECT_EQ(Stage().CharaAt(2, 0).m_FacingRight, 0);
    At(ePointer::kRightUp, 2, 0);
}

TEST_F(EditToolsTest, ShiftReachesEveryLayer) {
    Put<cEdBlock>(0, 0, "12");
    Put<cEdChara>(0, 0, "3.");
    Put<cEdItem>(0, 0, ".4");
    At(ePointer::kRightDown, 0, 0);
    At(ePointer::kMove, 1, 0, true);
    At(ePointer::kRightUp, 1, 0, true);
    Click(5, 5);  // without Shift: the block layer only
    EXPECT_EQ(Blocks(5, 5, 2, 1) + Picture<cEdChara>(5, 5, 2, 1), "12\n..\n");
    Click(5, 7, true);
    EXPECT_EQ(Blocks(5, 7, 2, 1) + Picture<cEdChara>(5, 7, 2, 1) + Picture<cEdItem>(5, 7, 2, 1), "12\n3.\n.4\n");
    // Each layer keeps the shape of its picked brush.
    Key(eEditKey::kSpace);
    EXPECT_EQ(State().Layer(), kPaletteCharas);
    EXPECT_EQ(State().BrushWidth(), 2);
}

TEST_F(EditToolsTest, EachLayerKeepsItsBrush) {
    EntryBrush<cEdBlock>(3);
    const int entry = static_cast<int>(Stage().m_Palette.m_Blocks.size()) - 1;
    Key(eEditKey::kSpace);
    PictureBrush<cEdChara>(10, 10, "56\n78", 2, 2);
    Key(eEditKey::kSpace);
    EXPECT_EQ(State().Layer(), kPaletteItems);
    EXPECT_EQ(State().BrushWidth(), 1);
    EXPECT_EQ(State().BrushSource(), 0);
    Key(eEditKey::kSpace);
    EXPECT_EQ(State().Layer(), kPaletteBlocks);
    EXPECT_EQ(State().BrushSource(), entry);
    Key(eEditKey::kSpace);
    EXPECT_EQ(State().BrushWidth(), 2);
    EXPECT_EQ(State().BrushSource(), -1);
}

TEST_F(EditToolsTest, PointerToCell) {
    ASSERT_EQ(Stage().SetSize(40, 30, 0, 0), 1);
    cEditTarget target = g_Project.EditTarget();
    const cCanvasView view{10, 5, 640, 480};
    State().Pointer(target, view, ePointer::kMove, 100, 70, false);
    EXPECT_EQ(std::pair(State().CursorX(), State().CursorY()), std::pair(13, 7));
    EXPECT_EQ(std::pair(State().CursorFrameX(), State().CursorFrameY()), std::pair(96, 64));
    // Past the stage's last column the cell stays; outside the canvas without
    // a drag nothing counts.
    const cCanvasView past{35, 0, 640, 480};
    State().Pointer(target, past, ePointer::kMove, 200, 10, false);
    EXPECT_EQ(State().CursorX(), 13);
    State().Pointer(target, view, ePointer::kMove, -50, 700, false);
    EXPECT_EQ(State().CursorX(), 13);
    // During a drag the pointer is clamped to the canvas, then the cell to the stage.
    State().SetTool(kToolLine);
    State().Pointer(target, view, ePointer::kLeftDown, 0, 0, false);
    State().Pointer(target, view, ePointer::kMove, -50, 700, false);
    EXPECT_EQ(std::pair(State().CursorX(), State().CursorY()), std::pair(10, 19));
    State().Pointer(target, past, ePointer::kMove, 900, 10, false);
    EXPECT_EQ(State().CursorX(), 39);
}

TEST_F(EditToolsTest, DragBeyondTheCanvasScrollsWithTheTicks) {
    ASSERT_EQ(Stage().SetSize(100, 100, 0, 0), 1);
    cEditTarget target = g_Project.EditTarget();
    cCanvasView view{10, 10, 640, 480};
    State().SetTool(kToolRect);
    State().Pointer(target, view, ePointer::kLeftDown, 320, 240, false);
    // Just past the right edge: one block every eighth update; far below: every update.
    for (int tick = 0; tick < 16; ++tick) State().DragTick(target, view, 650, 240, true, false, false);
    EXPECT_EQ(view.scrollX, 12);
    EXPECT_EQ(State().CursorX(), 30);  // mapped with the scroll of the update before
    for (int tick = 0; tick < 5; ++tick) State().DragTick(target, view, 300, 480 + 40, true, false, false);
    EXPECT_EQ(view.scrollY, 15);
    // Released outside: the drag ends with the rectangle drawn to the clamped cell.
    EntryBrush<cEdBlock>(1);
    State().DragTick(target, view, 300, 600, false, false, false);
    EXPECT_FALSE(State().Dragging());
    EXPECT_EQ(Stage().BlockAt(20, 17).graphic, 1);
    EXPECT_EQ(Stage().BlockAt(21, 29).graphic, 1);
    EXPECT_EQ(Stage().BlockAt(22, 29).graphic, 0);
    // The scroll stops at the stage's edge.
    view = {0, 0, 640, 480};
    State().Pointer(target, view, ePointer::kLeftDown, 10, 10, false);
    State().DragTick(target, view, -100, 10, true, false, false);
    EXPECT_EQ(view.scrollX, 0);
}

TEST_F(EditToolsTest, ClearCommandsAskFirst) {
    Put<cEdBlock>(0, 0, "12");
    Put<cEdItem>(0, 0, "34");
    cEditTarget target = g_Project.EditTarget();
    EXPECT_FALSE(State().Clear(target, kClearBlocks));  // declined
    m_Shell.m_Answers.push_back(platform::eAnswer::kYes);
    EXPECT_TRUE(State().Clear(target, kClearBlocks));
    ASSERT_EQ(m_Shell.m_Shown.size(), 2u);
    EXPECT_EQ(m_Shell.m_Shown[1].text, text::Sjis("全てのブロックをクリアしますか？"));
    EXPECT_EQ(m_Shell.m_Shown[1].caption, text::Sjis("データクリアの確認"));
    EXPECT_EQ(Blocks(0, 0, 2, 1) + Picture<cEdItem>(0, 0, 2, 1), "..\n34\n");
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocStage));
    EXPECT_TRUE(Undo());
    EXPECT_EQ(Blocks(0, 0, 2, 1), "12\n");
    m_Shell.m_Answers.push_back(platform::eAnswer::kYes);
    EXPECT_TRUE(State().Clear(target, kClearAll));
    EXPECT_EQ(Blocks(0, 0, 2, 1) + Picture<cEdItem>(0, 0, 2, 1), "..\n..\n");
}

// Answers the data dialog of a placed object by renaming it.
class cRenamingEditor : public cPlacedObjectEditor {
public:
    bool Edit(cEdBlock& r) override { return Rename(r, kPaletteBlocks); }
    bool Edit(cEdChara& r) override { return Rename(r, kPaletteCharas); }
    bool Edit(cEdItem& r) override { return Rename(r, kPaletteItems); }
    bool m_Ok = true;
    std::vector<int> m_Layers;  // the layer current while each dialog was open

private:
    template <class T>
    bool Rename(T& r, int layer) {
        m_Layers.push_back(g_Project.m_EditState.Layer());
        EXPECT_EQ(layer, m_Layers.back());
        r.m_Name += "+";
        return m_Ok;
    }
};

TEST_F(EditToolsTest, ParameterEditingFindsTheObjectUnderTheCursor) {
    cRenamingEditor editor;
    const platform::cInstalled<cPlacedObjectEditor> installed(editor);
    Put<cEdItem>(2, 2, "5");
    Put<cEdBlock>(3, 2, "6");
    Put<cEdChara>(3, 2, "7");
    State().SetTool(kToolParams);
    Click(2, 2);  // no block there: the item
    Click(3, 2);  // the block itself
    Click(9, 9);  // nothing anywhere
    State().SetLayer(kPaletteItems);
    Click(3, 2);  // from the item layer characters come first
    At(ePointer::kRightDouble, 2, 2);
    EXPECT_EQ(editor.m_Layers, (std::vector<int>{kPaletteItems, kPaletteBlocks, kPaletteCharas, kPaletteItems}));
    EXPECT_EQ(State().Layer(), kPaletteItems);
    EXPECT_EQ(Stage().ItemAt(2, 2).m_Name, "++");
    EXPECT_EQ(Stage().CharaAt(3, 2).m_Name, "+");
    // Each OK is a step of that object's layer; Cancel changes nothing.
    editor.m_Ok = false;
    Click(3, 2);
    EXPECT_EQ(Stage().CharaAt(3, 2).m_Name, "+");
    EXPECT_TRUE(Undo());
    EXPECT_EQ(Stage().ItemAt(2, 2).m_Name, "+");
}

// What the dialog returns is written as it will be read back: the flagged
// groups come from the source, a source its palette no longer holds is gone.
TEST_F(EditToolsTest, ParameterEditingResolvesWhatTheDialogReturns) {
    cRenamingEditor editor;
    const platform::cInstalled<cPlacedObjectEditor> installed(editor);
    auto& entries = Stage().m_Palette.m_Charas;
    entries.resize(2);
    entries[1].graphic = 7;
    entries[1].m_Name = "source";
    cEdChara placed;
    placed.graphic = 3;
    placed.inheritSource = kInheritStage;
    placed.paletteIndex = 1;
    placed.m_bbInherit[9] = 1;  // the graphic
    Stage().CharaAt(4, 4) = placed;
    State().SetLayer(kPaletteCharas);
    At(ePointer::kRightDouble, 4, 4);
    EXPECT_EQ(Stage().CharaAt(4, 4).m_Name, "+");  // its own group
    EXPECT_EQ(Stage().CharaAt(4, 4).graphic, 7);   // the source's

    placed.paletteIndex = 5;  // beyond the stage list
    Stage().CharaAt(5, 4) = placed;
    At(ePointer::kRightDouble, 5, 4);
    EXPECT_EQ(Stage().CharaAt(5, 4).inheritSource, kInheritNone);
    EXPECT_EQ(Stage().CharaAt(5, 4).paletteIndex, 0);
    EXPECT_EQ(Stage().CharaAt(5, 4).graphic, 3);
}

}  // namespace
