// data\WorldMap.dat: layout, round trips, the version-208 pages, damaged grids
// and the project load.
#include <gtest/gtest.h>

#include <cstring>

#include "base/Log.h"
#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "persist/ProjectFiles.h"
#include "support/Bytes.h"
#include "support/RunTool.h"
#include "support/TestProject.h"
#include "text/Sjis.h"
#include "worldmap/WorldMap.h"

namespace {

using text::Sjis;

// Holds just the page fields the tests vary; AppendPage writes the others as 0. A cPage left at
// its defaults is the page of a new map's template.
struct cPage {
    int32_t type = 0, graphic = 0, worldNumber = 0, needScore = 0;
    std::string worldName, startStage;
};

// A page stream; versions before 209 have no score condition.
void AppendPage(cBytes& b, int version, const cPage& p) {
    // Each group of values is preceded by its count. Three fields here and seven zeros make 10,
    // and the score condition makes 11, so the count and the condition below must depend on the
    // same version.
    b.U32(version >= 209 ? 11 : 10).I32(p.type).I32(p.graphic).I32(p.worldNumber);
    b.I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0);  // pass, play after clear, game clear, need world, condition
    if (version >= 209) b.I32(p.needScore);
    b.U32(2).Str(p.worldName).Str(p.startStage);
}

void AppendEvent(cBytes& b, int version, int32_t x, int32_t y, const std::string& name,
                 const std::vector<cPage>& pages) {
    // Two integers for the position, one string for the name, then the page count. An event
    // without pages ends right after a count of 0.
    b.U32(2).I32(x).I32(y).U32(1).Str(name).U32(static_cast<uint32_t>(pages.size()));
    for (const cPage& p : pages) AppendPage(b, version, p);
}

// Head of a map file: fields, strings, the ten chip types of a new map and
// `cells` (pitch x height values).
cBytes MapHead(int version, int32_t width, int32_t height, int32_t pitch, int32_t shift,
               const std::vector<int32_t>& cells, int32_t startX = 9, int32_t startY = 7) {
    cBytes b;
    // Eight integers follow the version. A pitch of 32 goes with a shift of 5, since 1 << 5 is 32.
    b.I32(version).U32(8).I32(width).I32(height).I32(pitch).I32(shift).I32(startX).I32(startY).I32(16).I32(0);
    b.U32(2).Str(Sjis("ワールド")).Str("");
    b.U32(10);
    // Each type is three integers and two strings. Types 0 to 4 carry a 1 and the name for
    // impassable, types 5 to 9 a 0 and the name for passable.
    for (int i = 0; i < 10; ++i)
        b.U32(3).I32(0).I32(i < 5 ? 1 : 0).I32(i).U32(2).Str("").Str(Sjis(i < 5 ? "通行不可" : "通行可"));
    // The cell count comes last before the cells. With no cells it forms the final four bytes of
    // the head, which the damaged-grid test relies on.
    b.U32(static_cast<uint32_t>(cells.size()));
    for (int32_t c : cells) b.I32(c);
    return b;
}

cBytes NewMapFile() {
    // Rows are stored a full pitch wide, so a 20 x 15 map has 32 x 15 = 480 cells and not 300.
    cBytes b = MapHead(576, 20, 15, 32, 5, std::vector<int32_t>(32 * 15, 0));
    b.U32(0);  // no events
    b.U32(1);
    AppendEvent(b, 576, 0, 0, Sjis("デフォルト"), {cPage{}});
    return b;
}

class WorldMapFileTest : public cTestProject {};

TEST_F(WorldMapFileTest, NewMapIsWrittenByteForByte) {
    cEdWorldMap map;
    ASSERT_EQ(map.SaveFile("WorldMap.dat"), 1);
    EXPECT_EQ(ReadFile("WorldMap.dat"), NewMapFile().Get());
}

TEST_F(WorldMapFileTest, MapsRoundTripByteForByte) {
    std::vector<int32_t> cells(32 * 15, 0);
    // Row 3, column 19: index 3 x 32 + 19 = 115, in the last column that belongs to the map.
    cells[(3 << 5) + 19] = 7;
    cBytes file = MapHead(576, 20, 15, 32, 5, cells, 19, 14);
    file.U32(2);
    AppendEvent(file, 576, 19, 14, "e1",
                {cPage{0, 2, 5, -10, "w", "data\\stg4\\a.stg4_576"}, cPage{2, 1, 0, 0, "", ""}});
    // An event with no name and no pages has to survive the round trip too.
    AppendEvent(file, 576, 0, 0, "", {});
    file.U32(0);
    WriteFile("in.dat", file.Get());
    cEdWorldMap map;
    ASSERT_EQ(map.LoadFile("in.dat"), 1);
    ASSERT_EQ(map.SaveFile("out.dat"), 1);
    EXPECT_EQ(ReadFile("out.dat"), file.Get());
    EXPECT_EQ(RunTool("resave in.dat tool.dat --type worldmap"), 0);
    EXPECT_EQ(ReadFile("tool.dat"), file.Get());
}

TEST_F(WorldMapFileTest, Version208PagesGetNoScoreCondition) {
    cBytes old = MapHead(208, 20, 15, 32, 5, std::vector<int32_t>(32 * 15, 1));
    old.U32(1);
    AppendEvent(old, 208, 2, 3, "e", {cPage{0, 1, 4, 0, "w", ""}, cPage{1, 0, 0, 0, "", ""}});
    old.U32(1);
    AppendEvent(old, 208, 0, 0, "t", {cPage{}});
    WriteFile("WorldMap.dat", old.Get());

    cEdWorldMap map;
    map.m_Events.resize(1);
    map.m_Events[0].m_Pages[0].m_NeedScore = 55;  // what the map held before is not kept
    ASSERT_EQ(map.LoadFile("WorldMap.dat"), 1);
    ASSERT_EQ(map.m_Events.size(), 1u);
    ASSERT_EQ(map.m_Events[0].m_Pages.size(), 2u);
    for (const cEdEventPage& page : map.m_Events[0].m_Pages) EXPECT_EQ(page.m_NeedScore, 0);
    EXPECT_EQ(map.m_Events[0].m_Pages[0].m_WorldNumber, 4);
    EXPECT_EQ(map.m_Events[0].m_Pages[0].m_WorldName, "w");

    // Saving writes the present version, 576, whatever was loaded: pages of both the placed event
    // and the template grow from 10 to 11 integers, with a score of 0.
    cBytes current = MapHead(576, 20, 15, 32, 5, std::vector<int32_t>(32 * 15, 1));
    current.U32(1);
    AppendEvent(current, 576, 2, 3, "e", {cPage{0, 1, 4, 0, "w", ""}, cPage{1, 0, 0, 0, "", ""}});
    current.U32(1);
    AppendEvent(current, 576, 0, 0, "t", {cPage{}});
    ASSERT_EQ(map.SaveFile("new.dat"), 1);
    EXPECT_EQ(ReadFile("new.dat"), current.Get());
}

TEST_F(WorldMapFileTest, LoadingDropsEventsOutsideAndClampsTheStart) {
    cBytes file = MapHead(576, 20, 15, 32, 5, std::vector<int32_t>(32 * 15, 0), 25, -3);
    file.U32(4);
    // Only the first event lies on the 20 x 15 map; the others are one cell past its right, lower
    // and left edge. The start (25, -3) is not dropped but moved to the nearest cell, (19, 0).
    AppendEvent(file, 576, 19, 14, "in", {});
    AppendEvent(file, 576, 20, 0, "right", {});
    AppendEvent(file, 576, 0, 15, "below", {});
    AppendEvent(file, 576, -1, 0, "left", {});
    file.U32(0);
    WriteFile("WorldMap.dat", file.Get());
    cEdWorldMap map;
    ASSERT_EQ(map.LoadFile("WorldMap.dat"), 1);
    ASSERT_EQ(map.m_Events.size(), 1u);
    EXPECT_EQ(map.m_Events[0].m_Name, "in");
    EXPECT_EQ(map.m_StartX, 19);
    EXPECT_EQ(map.m_StartY, 0);
}

TEST_F(WorldMapFileTest, DamagedGridsAreRefusedWithoutChangingTheMap) {
    struct cCase {
        const char* what;
        cBytes file;
        const char* logged;
    };
    // Ends a file with two empty lists, events and templates, so that each case using it fails for
    // its grid and not for a missing end.
    auto tail = [](cBytes b) { return b.U32(0).U32(0); };
    std::vector<cCase> cases = {
        {"width 0", tail(MapHead(576, 0, 15, 1, 0, {})), "out of range"},
        {"pitch not fitting the width", tail(MapHead(576, 40, 15, 32, 5, std::vector<int32_t>(32 * 15))),
         "does not fit its width"},
        {"too few cells", tail(MapHead(576, 20, 15, 32, 5, std::vector<int32_t>(20 * 15))), "cells instead of 480"},
        {"no event lists", MapHead(576, 20, 15, 32, 5, std::vector<int32_t>(32 * 15)), "the file ends here"},
    };
    // A cell count far beyond the file.
    cBytes huge = MapHead(576, 20, 15, 32, 5, {});
    std::vector<char> hugeBytes = huge.Get();
    uint32_t absurd = 0x40000000;
    // Overwrites the last four bytes, the cell count, with 1073741824. The count has to be refused
    // before anything is read or reserved for it.
    std::memcpy(hugeBytes.data() + hugeBytes.size() - 4, &absurd, 4);
    cases.push_back({"cell count beyond the file", cBytes().Raw(hugeBytes.data(), hugeBytes.size()),
                     "a list of 1073741824 entries where the editor makes at most"});

    ASSERT_EQ(CreateReportLog((m_Folder / "report.txt").string()), 1);
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("bad.dat", c.file.Get());
        cEdWorldMap map;
        // Differs from the 9 in the damaged files and in a new map, so a 3 afterwards shows that
        // the failed load did not assign the start or reset the map.
        map.m_StartX = 3;
        EXPECT_EQ(map.LoadFile("bad.dat"), 0);
        EXPECT_EQ(map.m_StartX, 3);
        EXPECT_EQ(map.m_Cells.size(), 480u);
        auto log = ReadFile("report.txt");
        EXPECT_NE(std::string(log.begin(), log.end()).find(c.logged), std::string::npos);
    }
    CreateReportLog("");
}

TEST_F(WorldMapFileTest, ProjectLoadWritesANewMapWhenNeitherCopyReads) {
    CreateProjectFolders();
    WriteFile("default/WorldMap.dat", {1, 0, 0});  // too short to be a data file
    ASSERT_EQ(LoadProject(), 1);
    EXPECT_EQ(ReadFile("data/WorldMap.dat"), NewMapFile().Get());

    // The next start reads the project's own copy.
    g_Project.m_WorldMap.m_StartX = 0;
    cEdWorldMap placed;
    placed.PlaceEvent(cEdWorldEvent(), 4, 4);
    ASSERT_EQ(placed.SaveFile("data\\WorldMap.dat"), 1);
    ASSERT_EQ(LoadProject(), 1);
    EXPECT_EQ(g_Project.m_WorldMap.m_Events.size(), 1u);
    EXPECT_EQ(g_Project.m_WorldMap.m_StartX, 9);
}

}  // namespace
