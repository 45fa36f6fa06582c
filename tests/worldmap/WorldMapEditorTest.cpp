// The world map window's editing: chip brush, event placement, the event
// menu, clear commands, settings and the three-step history.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/Project.h"
#include "persist/ProjectFiles.h"
#include "platform/Installed.h"
#include "support/TestProject.h"
#include "text/Sjis.h"
#include "worldmap/WorldEventDialog.h"
#include "worldmap/WorldMapEditState.h"
#include "worldmap/WorldMapSettings.h"

using platform::eAnswer;

namespace {

// Stands in for the event dialog: records what it was shown and renames the
// event when it answers OK.
class cFakeEventDialog : public cWorldEventDialog {
public:
    // Stores the event before renaming it, so m_Shown holds what the caller passed in and not the
    // edited result. With m_bConfirm false the event is left as it came and the false result
    // stands for Cancel.
    bool Edit(cEdWorldEvent& event) override {
        m_Shown.push_back(event);
        if (m_bConfirm) event.m_Name = "edited";
        return m_bConfirm;
    }
    bool m_bConfirm = true;
    std::vector<cEdWorldEvent> m_Shown;
};

// Relies on a default event already having one page, since the world number goes straight into
// m_Pages[0].
cEdWorldEvent Event(const char* name, int worldNumber = 0) {
    cEdWorldEvent e;
    e.m_Name = name;
    e.m_Pages[0].m_WorldNumber = worldNumber;
    return e;
}

class WorldMapEditorTest : public cTestProject {
protected:
    // The fake dialog goes in after the base set-up and comes out before the base tear-down. The
    // optional lets the installation start and end at those points instead of with the fixture
    // object.
    void SetUp() override {
        cTestProject::SetUp();
        m_InstalledDialog.emplace(m_Dialog);
    }
    void TearDown() override {
        m_InstalledDialog.reset();
        cTestProject::TearDown();
    }

    // Returns the cell itself, so a test can also write through it. Such a write bypasses m_Edit
    // and leaves no history step. The index comes from the map's present geometry, so it stays
    // right after a resize, but x and y must lie on the map.
    int32_t& Chip(int x, int y) { return m_Map.m_Cells[m_Map.Geometry().Index(x, y)]; }
    // An empty cell reads as "-", which lets a test compare for "no event" without handling a null
    // pointer.
    std::string NameAt(int x, int y) {
        cEdWorldEvent* e = m_Map.EventAt(x, y);
        return e ? e->m_Name : "-";
    }
    // Names in list order, not by position: the undo tests check that order as well as the
    // contents.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const cEdWorldEvent& e : m_Map.m_Events) names.push_back(e.m_Name);
        return names;
    }
    // Turns a chip number into the palette's column and row, five chips a row: chip 8 is column 3,
    // row 1. One call is one press of the left button and so one history step. The chosen chip and
    // the chip palette stay in force afterwards.
    void PaintChip(int chip, cMapCell at) {
        m_Edit.m_Palette = kPaletteChips;
        m_Edit.ChooseChip(chip % 5, chip / 5);
        m_Edit.LeftDown(at);
    }
    // The event palette has to be current first, because with the chip palette a right press
    // starts picking a brush. The Menu calls that follow act on the cell pressed here.
    void RightClick(cMapCell at) {
        m_Edit.m_Palette = kPaletteEvents;
        m_Edit.RightDown(at);
    }

    // Declared before m_InstalledDialog, so it is destroyed after it and the installed dialog
    // cannot outlive its object.
    cFakeEventDialog m_Dialog;
    std::optional<platform::cInstalled<cWorldEventDialog>> m_InstalledDialog;
    // These refer to members of g_Project. Several tests call g_Project.Reset() and go on using
    // them, so Reset has to refill the objects in place.
    cEdWorldMap& m_Map = g_Project.m_WorldMap;
    cWorldMapEditState& m_Edit = g_Project.m_WorldMapEdit;
};

TEST_F(WorldMapEditorTest, AfterFourEditsThreeCanBeUndoneAndRedone) {
    // Paints chips 5, 6, 7 and 8 at x = 0 to 3. The history holds three steps, so the fourth edit
    // pushes out the first: three undos take back 8, 7 and 6, and chip 5 stays at (0, 0) for good.
    for (int i = 0; i < 4; ++i) PaintChip(5 + i, {i, 0});
    EXPECT_TRUE(m_Edit.Undo());
    EXPECT_TRUE(m_Edit.Undo());
    EXPECT_TRUE(m_Edit.Undo());
    EXPECT_FALSE(m_Edit.CanUndo());
    EXPECT_FALSE(m_Edit.Undo());
    EXPECT_EQ(Chip(0, 0), 5);
    EXPECT_EQ(Chip(1, 0), 0);
    EXPECT_EQ(Chip(3, 0), 0);

    EXPECT_TRUE(m_Edit.Redo());
    EXPECT_TRUE(m_Edit.Redo());
    EXPECT_TRUE(m_Edit.Redo());
    EXPECT_FALSE(m_Edit.Redo());
    EXPECT_EQ(Chip(3, 0), 8);

    // An edit after an undo drops what could be redone.
    m_Edit.Undo();
    // The undo just before took chip 8 off (3, 0). This new edit discards that redo step, so the
    // cell stays 0 below.
    PaintChip(9, {5, 5});
    EXPECT_FALSE(m_Edit.CanRedo());
    EXPECT_FALSE(m_Edit.Redo());
    EXPECT_EQ(Chip(3, 0), 0);
}

TEST_F(WorldMapEditorTest, AStrokeIsOneStep) {
    PaintChip(6, {0, 0});
    // Move's flag says whether the left button is held. While it is, the cells reached are added
    // to the step the press began, so one undo clears (0, 0) and (2, 0) together.
    m_Edit.Move({1, 0}, true);
    m_Edit.Move({2, 0}, true);
    m_Edit.Move({3, 0}, false);  // button released: hovering paints nothing
    EXPECT_EQ(Chip(2, 0), 6);
    EXPECT_EQ(Chip(3, 0), 0);
    ASSERT_TRUE(m_Edit.Undo());
    EXPECT_EQ(Chip(0, 0), 0);
    EXPECT_EQ(Chip(2, 0), 0);
    EXPECT_FALSE(m_Edit.CanUndo());
}

TEST_F(WorldMapEditorTest, UndoRestoresTheEventListInItsOrder) {
    m_Map.m_Events = {Event("a"), Event("b"), Event("c")};
    // Puts a, b and c side by side at x = 1, 2 and 3. The list is filled directly, so the history
    // is still empty when the menu commands start.
    for (int i = 0; i < 3; ++i) m_Map.m_Events[static_cast<std::size_t>(i)].m_X = i + 1;

    // Cutting b leaves a, c. Pasting on a's cell removes a and adds b at the end, which gives c,
    // b.
    RightClick({2, 0});
    m_Edit.MenuCut();
    RightClick({1, 0});
    m_Edit.MenuPaste();  // replaces a with b
    EXPECT_EQ(Names(), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(NameAt(1, 0), "b");

    ASSERT_TRUE(m_Edit.Undo());
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "c"}));
    // The second undo has to put b back between a and c. Merely adding it again would give a, c,
    // b.
    ASSERT_TRUE(m_Edit.Undo());
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(NameAt(2, 0), "b");
    ASSERT_TRUE(m_Edit.Redo());
    ASSERT_TRUE(m_Edit.Redo());
    EXPECT_EQ(Names(), (std::vector<std::string>{"c", "b"}));

    // Clearing and painting are steps of the same history.
    m_Shell.m_Answers = {eAnswer::kYes};
    ASSERT_TRUE(m_Edit.ClearAllEvents());
    // This is the fourth step after cut, paste and clear, so the cut drops out of the history. The
    // two undos take back the painting and then the clearing, which brings back c, b.
    PaintChip(7, {4, 4});
    ASSERT_TRUE(m_Edit.Undo());
    ASSERT_TRUE(m_Edit.Undo());
    EXPECT_EQ(Names(), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(Chip(4, 4), 0);
}

TEST_F(WorldMapEditorTest, MemoryShortageEmptiesTheHistoryButTheEditRuns) {
    PaintChip(5, {0, 0});
    PaintChip(6, {1, 0});
    // Free memory exactly equal to the estimate is still too little, and one byte more is enough,
    // as the second half shows. The shortage also throws away the two steps already kept, so
    // CanUndo turns false although the paintings themselves remain.
    m_Shell.m_FreeMemory = cWorldMapHistory::EstimateBytes(m_Map.m_Cells.size(), m_Map.m_Events);
    PaintChip(7, {2, 0});
    EXPECT_EQ(Chip(2, 0), 7);
    EXPECT_FALSE(m_Edit.CanUndo());
    EXPECT_FALSE(m_Edit.Undo());
    EXPECT_EQ(Chip(1, 0), 6);

    m_Shell.m_FreeMemory += 1;  // just enough again
    PaintChip(8, {3, 0});
    EXPECT_TRUE(m_Edit.Undo());
    EXPECT_EQ(Chip(3, 0), 0);
    // Only the step for (3, 0) was there to undo. The steps lost in the shortage do not come back
    // when memory does.
    EXPECT_FALSE(m_Edit.CanUndo());

    // A kept step costs the cells it changed, not the whole map: with far less
    // memory than a copy of the map, undoing a one-cell edit can still be redone.
    m_Shell.m_FreeMemory = 100;
    EXPECT_TRUE(m_Edit.Redo());
    EXPECT_EQ(Chip(3, 0), 8);
    EXPECT_TRUE(m_Edit.Undo());
    EXPECT_TRUE(m_Edit.CanRedo());
}

TEST_F(WorldMapEditorTest, BrushIsPickedFromTheMapAndStampedAlongTheStroke) {
    for (int y = 0; y < m_Map.m_Height; ++y) {
        // Gives neighbouring cells different values, so a brush entry tells which cell it came
        // from: (1, 3) holds 4 and (3, 4) holds 7.
        for (int x = 0; x < m_Map.m_Width; ++x) Chip(x, y) = (x + y) % 10;
    }
    Chip(2, 4) = 12;  // no such chip type: never painted
    // A template is selected first so that the check for -1 below shows that picking a brush
    // deselects it.
    m_Edit.SelectTemplate(0);
    // The drag runs right to left, from (3, 3) to (1, 4). The frame is put in order whichever way
    // the pointer went: top left (1, 3), three wide, two high. Move gets false because its flag is
    // for the left button.
    m_Edit.RightDown({3, 3});
    m_Edit.Move({1, 4}, false);
    cMapFrame frame = m_Edit.CursorFrame();
    EXPECT_TRUE(frame.selecting);
    EXPECT_EQ(frame.topLeft, (cMapCell{1, 3}));
    EXPECT_EQ(frame.width, 3);
    m_Edit.RightUp({1, 4});
    EXPECT_EQ(m_Edit.m_Template, -1);
    ASSERT_EQ(m_Edit.BrushWidth(), 3);
    ASSERT_EQ(m_Edit.BrushHeight(), 2);
    EXPECT_EQ(m_Edit.BrushAt(0, 0), 4);
    EXPECT_EQ(m_Edit.BrushAt(2, 1), 7);
    EXPECT_FALSE(m_Edit.CursorFrame().selecting);

    // With every cell at 9, a 9 left after the stroke marks a cell that was not painted.
    std::fill(m_Map.m_Cells.begin(), m_Map.m_Cells.end(), 9);
    // The brush rows are 4 5 6 and 5 12 7. It is stamped at x = 0 and again at x = 3, while x = 6
    // keeps its 9. The 12 is skipped, so x = 1 and x = 4 of the lower row keep theirs. A stamp at
    // x = 1 or 2 on the way would have left a 4 there in the upper row.
    m_Edit.LeftDown({0, 0});
    m_Edit.Move({3, 0}, true);
    std::vector<int> top, bottom;
    for (int x = 0; x < 7; ++x) {
        top.push_back(Chip(x, 0));
        bottom.push_back(Chip(x, 1));
    }
    EXPECT_EQ(top, (std::vector<int>{4, 5, 6, 4, 5, 6, 9}));
    EXPECT_EQ(bottom, (std::vector<int>{5, 9, 7, 5, 9, 7, 9}));

    // Only two columns and one row of the 3 x 2 brush fit here. Unclipped, its second row would
    // start at index 15 x 32 + 18 = 498, past the 480 cells of the map.
    m_Edit.LeftDown({18, 14});  // clipped at the map's edges
    EXPECT_EQ(Chip(18, 14), 4);
    EXPECT_EQ(Chip(19, 14), 5);
    EXPECT_EQ(Chip(19, 13), 9);

    // The chip palette makes 1 x 1 brushes, five chips a row.
    EXPECT_TRUE(m_Edit.ChooseChip(2, 1));
    EXPECT_EQ(m_Edit.BrushWidth(), 1);
    EXPECT_EQ(m_Edit.BrushAt(0, 0), 7);
    EXPECT_EQ(m_Edit.ChipStatusText(7), "7 : " + text::Sjis("通行可"));
    // Column 0, row 2 would be chip 10, one past the ten types. Column 5 does not exist either and
    // must not be taken as chip 5 of the next row. A refused choice leaves the brush at 7.
    EXPECT_FALSE(m_Edit.ChooseChip(0, 2));
    EXPECT_FALSE(m_Edit.ChooseChip(5, 0));
    EXPECT_EQ(m_Edit.BrushAt(0, 0), 7);
}

TEST_F(WorldMapEditorTest, TheLargestBrushIsTheWholeLargestMap) {
    cWorldMapSettings settings = cWorldMapSettings::Of(m_Map);
    settings.width = 200;
    settings.height = 150;
    // The map has to grow before the next line, since cell (199, 149) does not exist on the new 20
    // x 15 map.
    ApplyWorldMapSettings(settings, m_Edit);
    Chip(199, 149) = 3;
    m_Edit.RightDown({199, 149});
    m_Edit.RightUp({-5, -5});  // pulled to the map's corner
    ASSERT_EQ(m_Edit.BrushWidth(), 200);
    ASSERT_EQ(m_Edit.BrushHeight(), 150);
    EXPECT_EQ(m_Edit.BrushAt(199, 149), 3);
}

TEST_F(WorldMapEditorTest, PointerToCell) {
    // The view starts at cell (2, 1) and a cell is 32 pixels, so pixel (95, 33) is two columns and
    // one row further on, at (4, 2). Pixel 639 lies in the view but would be column 21, which
    // gives no cell.
    struct Case {
        int px, py;
        std::optional<cMapCell> cell;
    } cases[] = {
        {0, 0, cMapCell{2, 1}},    {95, 33, cMapCell{4, 2}},
        {639, 0, std::nullopt},  // beyond the map's column 19
        {-40, 10, cMapCell{2, 1}}, {5000, 5000, cMapCell{19, 14}},
    };
    for (const Case& c : cases) {
        // A pointer outside the 640 x 480 view is pulled back instead of giving no cell: -40
        // becomes the view's first column, 2, and (5000, 5000) the map's last cell, (19, 14).
        EXPECT_EQ(m_Edit.PointerCell({2, 1}, c.px, c.py, 640, 480), c.cell) << c.px << "," << c.py;
    }
}

TEST_F(WorldMapEditorTest, PlacementModes) {
    // The table's rules: with editPlaced an occupied cell opens the event already there, even when
    // editBefore is set too; on an empty cell editPlaced changes nothing. With editBefore alone
    // the template is shown first and a cancel places nothing. Otherwise the template goes down at
    // once, replacing what was there.
    struct Case {
        bool editPlaced, editBefore, occupied, confirm;
        const char* shown;  // what the dialog was shown; null when it was not opened
        const char* result;
        std::size_t steps;
    } cases[] = {
        {false, false, false, true, nullptr, "tmpl", 1}, {false, false, true, true, nullptr, "tmpl", 1},
        {true, false, true, true, "old", "edited", 1},   {true, false, true, false, "old", "old", 0},
        {true, false, false, true, nullptr, "tmpl", 1},  {false, true, false, true, "tmpl", "edited", 1},
        {false, true, true, false, "tmpl", "old", 0},    {true, true, true, true, "old", "edited", 1},
        {false, true, false, false, "tmpl", "-", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.editPlaced << c.editBefore << c.occupied << c.confirm);
        g_Project.Reset();
        m_Dialog = cFakeEventDialog();
        m_Dialog.m_bConfirm = c.confirm;
        m_Map.m_Templates = {Event("tmpl")};
        // Placed on the map directly and not by a click, so the CanUndo check below concerns the
        // click under test alone.
        if (c.occupied) m_Map.PlaceEvent(Event("old"), 4, 4);
        m_Edit.SetOption(kOptionEditPlaced, c.editPlaced);
        m_Edit.SetOption(kOptionEditBeforePlacing, c.editBefore);
        m_Edit.m_Palette = kPaletteEvents;
        m_Edit.SelectTemplate(0);

        m_Edit.LeftDown({4, 4});
        ASSERT_EQ(m_Dialog.m_Shown.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(m_Dialog.m_Shown[0].m_Name, c.shown);
        }
        EXPECT_EQ(NameAt(4, 4), c.result);
        // Placing on an occupied cell must replace the event, not leave two on one cell.
        EXPECT_LE(m_Map.m_Events.size(), 1u);
        EXPECT_EQ(m_Edit.CanUndo(), c.steps == 1);
        if (c.steps) {
            ASSERT_TRUE(m_Edit.Undo());
            EXPECT_EQ(NameAt(4, 4), c.occupied ? "old" : "-");
        }
    }

    // With no template chosen a click places nothing.
    g_Project.Reset();
    m_Edit.m_Palette = kPaletteEvents;
    m_Edit.SelectTemplate(5);
    m_Edit.LeftDown({1, 1});
    EXPECT_TRUE(m_Map.m_Events.empty());
}

TEST_F(WorldMapEditorTest, WorldNumbersOnPaste) {
    // Numbers 1, 2 and 4 are in use when w1 is copied. Pasted on an empty cell it gets 3, the
    // lowest free number. Pasted over w2 it gets 2, because the number of the replaced event
    // counts as free. Without automatic numbering it keeps 1.
    struct Case {
        bool autoNumber;
        cMapCell target;
        int number;
    } cases[] = {{true, {5, 5}, 3}, {true, {1, 0}, 2}, {false, {5, 5}, 1}};
    for (const Case& c : cases) {
        g_Project.Reset();
        m_Map.PlaceEvent(Event("w1", 1), 0, 0);
        m_Map.PlaceEvent(Event("w2", 2), 1, 0);
        m_Map.PlaceEvent(Event("w4", 4), 2, 0);
        m_Edit.SetOption(kOptionAutoNumber, c.autoNumber);
        RightClick({0, 0});
        m_Edit.MenuCopy();
        RightClick(c.target);
        m_Edit.MenuPaste();
        ASSERT_NE(m_Map.EventAt(c.target.x, c.target.y), nullptr);
        EXPECT_EQ(m_Map.EventAt(c.target.x, c.target.y)->m_Pages[0].m_WorldNumber, c.number);
        // Only the pasted copy is renumbered; the event it was copied from keeps its number.
        EXPECT_EQ(m_Map.EventAt(0, 0)->m_Pages[0].m_WorldNumber, 1);
    }

    // A template placed with automatic numbering is numbered the same way,
    // and so is a new event before the dialog shows it.
    m_Edit.SetOption(kOptionAutoNumber, true);
    // Keeps the dialog closed for the template, so that the one event counted in m_Shown below is
    // the new one.
    m_Edit.SetOption(kOptionEditBeforePlacing, false);
    m_Map.m_Templates = {Event("tmpl", 0)};
    m_Edit.SelectTemplate(0);
    // The last case left 1, 2, 4 and a second 1 on the map, so the template takes 3 and the new
    // event after it takes 5.
    m_Edit.LeftDown({6, 6});
    EXPECT_EQ(m_Map.EventAt(6, 6)->m_Pages[0].m_WorldNumber, 3);
    RightClick({7, 7});
    m_Edit.MenuNew();
    ASSERT_EQ(m_Dialog.m_Shown.size(), 1u);
    EXPECT_EQ(m_Dialog.m_Shown[0].m_Pages.size(), 1u);
    EXPECT_EQ(m_Dialog.m_Shown[0].m_Pages[0].m_WorldNumber, 5);
    EXPECT_EQ(NameAt(7, 7), "edited");
}

TEST_F(WorldMapEditorTest, EventMenu) {
    m_Map.PlaceEvent(Event("a"), 3, 3);
    RightClick({4, 4});
    EXPECT_FALSE(m_Edit.MenuState().hasEvent);
    EXPECT_FALSE(m_Edit.MenuState().canPaste);
    // On an empty cell both commands do nothing, and neither may leave a step behind.
    m_Edit.MenuCut();
    m_Edit.MenuDelete();
    EXPECT_FALSE(m_Edit.CanUndo());

    RightClick({3, 3});
    EXPECT_TRUE(m_Edit.MenuState().hasEvent);
    m_Dialog.m_bConfirm = false;
    m_Edit.MenuEdit();
    EXPECT_EQ(NameAt(3, 3), "a");
    m_Dialog.m_bConfirm = true;
    m_Edit.MenuEdit();
    EXPECT_EQ(NameAt(3, 3), "edited");
    m_Edit.MenuCopy();
    EXPECT_TRUE(m_Edit.MenuState().canPaste);
    // Deleting the original does not touch what was copied, so the paste below still yields
    // "edited".
    m_Edit.MenuDelete();
    EXPECT_TRUE(m_Map.m_Events.empty());
    RightClick({0, 0});
    m_Edit.MenuPaste();
    EXPECT_EQ(NameAt(0, 0), "edited");
    // The confirmed edit, the delete and the paste are the three steps. Copying is not one: if it
    // were, three undos would stop at "edited" and not reach "a".
    EXPECT_TRUE(m_Edit.Undo());
    EXPECT_TRUE(m_Edit.Undo());
    EXPECT_TRUE(m_Edit.Undo());
    EXPECT_EQ(NameAt(3, 3), "a");
    EXPECT_EQ(NameAt(0, 0), "-");
}

TEST_F(WorldMapEditorTest, ClearCommandsAskFirst) {
    for (bool chips : {true, false}) {
        auto clear = [&] { return chips ? m_Edit.ClearAllChips() : m_Edit.ClearAllEvents(); };
        const char* question = chips ? "全てのマップチップをクリアしますか？" : "全てのイベントをクリアしますか？";
        g_Project.Reset();
        m_Shell.m_Shown.clear();
        // The chip and the event are set without the editor, so refusing the question has to leave
        // both CanUndo and Modified false.
        Chip(1, 1) = 6;
        m_Map.PlaceEvent(Event("a"), 1, 1);

        m_Shell.m_Answers = {eAnswer::kNo};
        EXPECT_FALSE(clear());
        EXPECT_EQ(Chip(1, 1), 6);
        EXPECT_EQ(m_Map.m_Events.size(), 1u);
        EXPECT_FALSE(m_Edit.CanUndo());
        EXPECT_FALSE(m_Edit.Modified());

        m_Shell.m_Answers = {eAnswer::kYes};
        EXPECT_TRUE(clear());
        EXPECT_EQ(Chip(1, 1), chips ? 0 : 6);
        EXPECT_EQ(m_Map.m_Events.size(), chips ? 1u : 0u);
        EXPECT_TRUE(m_Edit.Modified());
        // One question was shown for No and one for Yes, so index 1 is the second. The list was
        // emptied at the start of each round to keep that index right.
        ASSERT_EQ(m_Shell.m_Shown.size(), 2u);
        EXPECT_EQ(m_Shell.m_Shown[1].text, text::Sjis(question));
        EXPECT_EQ(m_Shell.m_Shown[1].caption, text::Sjis("データクリアの確認"));
        EXPECT_EQ(m_Shell.m_Shown[1].buttons, platform::eButtons::kYesNo);

        ASSERT_TRUE(m_Edit.Undo());
        EXPECT_EQ(Chip(1, 1), 6);
        EXPECT_EQ(m_Map.m_Events.size(), 1u);
    }
}

TEST_F(WorldMapEditorTest, SettingsResizeWithoutShifting) {
    cWorldMapSettings settings = cWorldMapSettings::Of(m_Map);
    EXPECT_EQ(settings.width, 20);
    EXPECT_EQ(settings.startX, 9);
    settings.width = 40;
    settings.height = 30;
    ApplyWorldMapSettings(settings, m_Edit);
    ASSERT_EQ(m_Map.m_Width, 40);
    Chip(5, 5) = 6;
    Chip(19, 14) = 7;
    Chip(30, 20) = 8;
    // (19, 14) is the last cell that survives the shrinking to 20 x 15. The other two events stand
    // one column and one row beyond it and have to go.
    m_Map.PlaceEvent(Event("in"), 19, 14);
    m_Map.PlaceEvent(Event("right"), 20, 3);
    m_Map.PlaceEvent(Event("below"), 3, 15);
    m_Map.m_StartX = 35;
    m_Map.m_StartY = 25;
    // Gives the history a step, so that CanUndo turning false below shows that applying settings
    // empties it.
    PaintChip(9, {0, 0});
    ASSERT_TRUE(m_Edit.CanUndo());

    settings = cWorldMapSettings::Of(m_Map);
    settings.width = 20;
    settings.height = 15;
    settings.backColour = 300;
    settings.useBackImage = true;
    settings.backImage = "bmp\\sky.bmp";
    ApplyWorldMapSettings(settings, m_Edit);
    // With a pitch of 32, cell (5, 5) lies at index 5 x 32 + 5 = 165. The chips have to be moved
    // to their new index by row and column, not just cut off at the end of the array.
    EXPECT_EQ(m_Map.m_Pitch, 32);
    EXPECT_EQ(Chip(5, 5), 6);
    EXPECT_EQ(Chip(19, 14), 7);
    EXPECT_EQ(Names(), std::vector<std::string>{"in"});
    EXPECT_EQ(m_Map.m_StartX, 19);
    EXPECT_EQ(m_Map.m_StartY, 14);
    // A colour of 300 is brought down to 207, just as the start position was brought from (35, 25)
    // to the last cell.
    EXPECT_EQ(m_Map.m_BackColour, 207);
    EXPECT_EQ(m_Map.m_UseBackImage, 1);
    EXPECT_EQ(m_Map.m_BackImage, "bmp\\sky.bmp");
    EXPECT_FALSE(m_Edit.CanUndo());
    EXPECT_TRUE(m_Edit.Modified());

    settings.width = 1;  // below the dialog's range
    ApplyWorldMapSettings(settings, m_Edit);
    EXPECT_EQ(m_Map.m_Width, 20);
}

TEST_F(WorldMapEditorTest, EventPages) {
    cEdWorldEvent e = Event("e", 7);
    // A new page goes in behind the given one, and -1 means at the end. The result is the new
    // page's index, for the caller to select.
    EXPECT_EQ(InsertEventPage(e, 0), 1);
    EXPECT_EQ(InsertEventPage(e, -1), 2);
    e.m_Pages[1].m_WorldNumber = 8;
    // Inserting behind page 0 again pushes the page numbered 8 from index 1 to 2.
    EXPECT_EQ(InsertEventPage(e, 0), 1);
    ASSERT_EQ(e.m_Pages.size(), 4u);
    EXPECT_EQ(e.m_Pages[2].m_WorldNumber, 8);
    EXPECT_EQ(EventPageLabel(e.m_Pages[2]), text::Sjis("ワールド番号 8"));

    EXPECT_EQ(DeleteEventPage(e, 3), 2);  // the last page: the one before is selected
    EXPECT_EQ(DeleteEventPage(e, 0), 0);
    EXPECT_EQ(e.m_Pages[1].m_WorldNumber, 8);
    // A result of -1 means there is no page to select: here because page 5 does not exist and
    // nothing is deleted, further down because the last page has gone.
    EXPECT_EQ(DeleteEventPage(e, 5), -1);
    EXPECT_EQ(e.m_Pages.size(), 2u);
    EXPECT_EQ(DeleteEventPage(e, 1), 0);
    EXPECT_EQ(DeleteEventPage(e, 0), -1);
    EXPECT_TRUE(e.m_Pages.empty());
    EXPECT_EQ(InsertEventPage(e, -1), 0);
}

TEST_F(WorldMapEditorTest, ChosenFilesAreKeptRelativeToTheProject) {
    cEdEventPage page;
    // The answers are used up in order. The nullopt is a cancelled dialog, which must return false
    // and leave the stage chosen before.
    m_Shell.m_FileAnswers = {(m_Folder / "data/stg4/a.stg4_576").string(), std::nullopt};
    ASSERT_TRUE(ChooseStartStage(page));
    EXPECT_EQ(page.m_StartStage, ".\\data\\stg4\\a.stg4_576");
    EXPECT_FALSE(ChooseStartStage(page));
    EXPECT_EQ(page.m_StartStage, ".\\data\\stg4\\a.stg4_576");
    ASSERT_EQ(m_Shell.m_FileDialogs.size(), 2u);
    EXPECT_EQ(m_Shell.m_FileDialogs[0].title, text::Sjis("ステージファイルの選択"));
    EXPECT_EQ(m_Shell.m_FileDialogs[0].filterPattern, "*.stg4_*");

    cWorldMapSettings settings;
    m_Shell.m_FileAnswers = {(m_Folder / "bmp/sky.bmp").string()};
    ASSERT_TRUE(ChooseBackImage(settings));
    EXPECT_EQ(settings.backImage, ".\\bmp\\sky.bmp");
    // Index 2, because the two stage dialogs above were recorded in the same list.
    EXPECT_EQ(m_Shell.m_FileDialogs[2].filterText, "BitmapFile ( *.bmp )");
}

TEST_F(WorldMapEditorTest, ClosingAsksToSaveAndDropsWhatWasNotSaved) {
    std::filesystem::create_directories(m_Folder / "data");
    // Needs the data folder made above. It also fixes the saved state, with 0 at (2, 2), that
    // answering No goes back to.
    ASSERT_TRUE(m_Edit.Save());
    PaintChip(6, {2, 2});
    ASSERT_TRUE(m_Edit.Modified());

    m_Shell.m_Answers = {eAnswer::kCancel};
    EXPECT_FALSE(m_Edit.Close());
    EXPECT_EQ(Chip(2, 2), 6);
    EXPECT_EQ(m_Shell.m_Shown.back().caption, text::Sjis("保存確認"));

    m_Shell.m_Answers = {eAnswer::kNo};
    EXPECT_TRUE(m_Edit.Close());
    // Answering No restores the map as last saved and empties the history, so the dropped edit
    // cannot be brought back by an undo or redo.
    EXPECT_EQ(Chip(2, 2), 0);
    EXPECT_FALSE(m_Edit.Modified());
    EXPECT_FALSE(m_Edit.CanUndo());

    PaintChip(7, {2, 2});
    m_Shell.m_Answers = {eAnswer::kYes};
    EXPECT_TRUE(m_Edit.Close());
    EXPECT_EQ(Chip(2, 2), 7);
    EXPECT_FALSE(m_Edit.Modified());

    // A save that fails keeps the window open and the edits in it.
    std::filesystem::remove_all(m_Folder / "data");
    PaintChip(8, {2, 2});
    m_Shell.m_Answers = {eAnswer::kYes};
    // m_Shown keeps growing over the whole test, so the messages of the failed save are counted
    // from here.
    std::size_t shown = m_Shell.m_Shown.size();
    EXPECT_FALSE(m_Edit.Close());
    EXPECT_EQ(Chip(2, 2), 8);
    EXPECT_TRUE(m_Edit.Modified());
    EXPECT_EQ(m_Shell.m_Shown.size(), shown + 2);  // the question and the error
}

}  // namespace
