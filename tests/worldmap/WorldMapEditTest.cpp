// Operations on the world map: resizing, placing and removing events, world numbers.
#include <gtest/gtest.h>

#include "support/TestProject.h"
#include "worldmap/WorldMap.h"

namespace {

// Builds an event with exactly the given pages; the list is cleared first so that a page a new
// event may already have does not count.
cEdWorldEvent WorldEvent(std::initializer_list<std::pair<int32_t, int32_t>> pages) {  // (type, world number)
    cEdWorldEvent e;
    e.m_Pages.clear();
    for (auto [type, number] : pages) {
        cEdEventPage& page = e.m_Pages.emplace_back();
        page.m_Type = type;
        page.m_WorldNumber = number;
    }
    return e;
}

class WorldMapEditTest : public cTestProject {};

TEST_F(WorldMapEditTest, SetSizeKeepsTheTopLeftPartOnTheNewPitch) {
    cEdWorldMap map;
    // Asks for the geometry on every call, so the same coordinates are still found after SetSize()
    // has changed the pitch.
    auto cell = [&map](int x, int y) { return map.m_Cells[map.Geometry().Index(x, y)]; };
    map.m_Cells[map.Geometry().Index(19, 14)] = 4;
    map.m_Cells[map.Geometry().Index(5, 2)] = 3;

    ASSERT_TRUE(map.SetSize(40, 20));
    // The width of 40 is rounded up to 64, which is 1 << 6, so every row has moved and the old
    // cells must be found at new indices.
    EXPECT_EQ(map.m_Pitch, 64);
    EXPECT_EQ(map.m_PitchShift, 6);
    EXPECT_EQ(map.m_Cells.size(), 64u * 20u);
    EXPECT_EQ(cell(19, 14), 4);
    EXPECT_EQ(cell(5, 2), 3);
    EXPECT_EQ(cell(39, 19), 0);

    ASSERT_TRUE(map.SetSize(20, 15));
    EXPECT_EQ(map.m_Cells.size(), 32u * 15u);
    EXPECT_EQ(cell(19, 14), 4);

    ASSERT_TRUE(map.SetSize(6, 3));
    EXPECT_EQ(map.m_Pitch, 8);
    EXPECT_EQ(cell(5, 2), 3);

    // A refused size must leave the map as it was: still 6 wide, with 3 rows at a pitch of 8.
    for (auto [w, h] : {std::pair{0, 15}, {20, 0}, {-1, 5}}) {
        EXPECT_FALSE(map.SetSize(w, h));
        EXPECT_EQ(map.m_Width, 6);
        EXPECT_EQ(map.m_Cells.size(), 8u * 3u);
    }
}

TEST_F(WorldMapEditTest, ShrinkingThenNormalisingDropsEventsAndClampsTheStart) {
    cEdWorldMap map;
    ASSERT_TRUE(map.SetSize(40, 30));
    map.m_StartX = 30;
    map.m_StartY = 20;
    // On a 20 by 15 map the last cell is (19, 14), so this event stays; the next lies one column
    // too far and the third one row too low.
    map.PlaceEvent(cEdWorldEvent(), 19, 14);
    map.PlaceEvent(cEdWorldEvent(), 20, 3);
    map.PlaceEvent(cEdWorldEvent(), 3, 15);
    ASSERT_TRUE(map.SetSize(20, 15));
    // The results are checked after this call, which drops the events outside and pulls the start
    // from (30, 20) to (19, 14).
    map.Normalise();
    ASSERT_EQ(map.m_Events.size(), 1u);
    EXPECT_EQ(map.m_Events[0].m_X, 19);
    EXPECT_EQ(map.m_StartX, 19);
    EXPECT_EQ(map.m_StartY, 14);
}

TEST_F(WorldMapEditTest, PlacingReplacesAndRemovingFindsTheRightEvents) {
    cEdWorldMap map;
    cEdWorldEvent a, b, c;
    a.m_Name = "a";
    b.m_Name = "b";
    c.m_Name = "c";
    map.PlaceEvent(a, 1, 1);
    map.PlaceEvent(b, 2, 1);
    EXPECT_EQ(map.EventAt(3, 3), nullptr);
    ASSERT_NE(map.EventAt(1, 1), nullptr);
    EXPECT_EQ(map.EventAt(1, 1)->m_Name, "a");

    // A cell holds one event, so the count stays at 2.
    map.PlaceEvent(c, 1, 1);  // replaces a
    ASSERT_EQ(map.m_Events.size(), 2u);
    EXPECT_EQ(map.EventAt(1, 1)->m_Name, "c");

    // The argument is the very event that the call replaces, so its contents have to survive the
    // replacement.
    map.PlaceEvent(*map.EventAt(1, 1), 1, 1);  // placing an event onto its own cell keeps it
    ASSERT_EQ(map.m_Events.size(), 2u);
    EXPECT_EQ(map.EventAt(1, 1)->m_Name, "c");

    map.RemoveEvent(map.EventAt(2, 1));
    ASSERT_EQ(map.m_Events.size(), 1u);
    EXPECT_EQ(map.m_Events[0].m_Name, "c");
    // Null, which EventAt() returns for an empty cell, is accepted here.
    map.RemoveEvent(nullptr);
    map.RemoveEventsAt(1, 1);
    EXPECT_TRUE(map.m_Events.empty());
}

TEST_F(WorldMapEditTest, WorldNumbersSkipThoseOfOtherWorldPages) {
    cEdWorldMap map;
    map.PlaceEvent(WorldEvent({{kEventWorld, 1}, {kEventRoad, 3}}), 0, 0);
    map.PlaceEvent(WorldEvent({{kEventWorld, 2}}), 1, 0);
    map.PlaceEvent(WorldEvent({{kEventWorld, 4}, {kEventWall, 5}}), 2, 0);
    // World pages hold 1, 2 and 4. The 3 belongs to a road page and does not count as taken, so it
    // is the lowest free number.
    EXPECT_EQ(map.NextFreeWorldNumber(nullptr), 3);
    // The event passed in is left out of the search, so its own 2 counts as free.
    EXPECT_EQ(map.NextFreeWorldNumber(map.EventAt(1, 0)), 2);

    // Pasting onto the cell of world 2 may take its number.
    cEdWorldEvent pasted = WorldEvent({{kEventWorld, 0}, {kEventRoad, 9}, {kEventWorld, 7}});
    // Both world pages get the same number, 2, whatever they held before; the road page keeps its
    // 9.
    map.AssignWorldNumbers(pasted, map.EventAt(1, 0));
    EXPECT_EQ(pasted.m_Pages[0].m_WorldNumber, 2);
    EXPECT_EQ(pasted.m_Pages[1].m_WorldNumber, 9);
    EXPECT_EQ(pasted.m_Pages[2].m_WorldNumber, 2);
    // With no event left out, 2 is taken again and the next free number is 3.
    map.AssignWorldNumbers(pasted, nullptr);
    EXPECT_EQ(pasted.m_Pages[0].m_WorldNumber, 3);

    cEdWorldMap full;
    // The events are added directly because PlaceEvent() would replace those that share a cell.
    for (int n = 1; n <= 999; ++n) full.m_Events.push_back(WorldEvent({{kEventWorld, n}}));
    // 0 means that no number from 1 to 999 is free.
    EXPECT_EQ(full.NextFreeWorldNumber(nullptr), 0);
    // Numbers start at 1, so the event at index 499 holds 500, and leaving it out frees just that
    // one.
    EXPECT_EQ(full.NextFreeWorldNumber(&full.m_Events[499]), 500);
}

}  // namespace
