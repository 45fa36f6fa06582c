/*
 * Checks the operations that change palette entry lists: inserting a stage entry, raising an entry
 * count, pasting a record over an entry and taking an entry as the brush. Each test fills a common
 * and a stage list with telltale names and graphics, runs the operation and reads the list or the
 * returned copy. Two rules recur: entry 0 stays the empty entry, and an entry gets an inheritance
 * source only where its palette allows one and the source entry exists. The brush is the
 * exception, as it may also name the stage palette as its source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/PaletteOps.h"
#include "support/TestProject.h"

namespace {

class PaletteOpsTest : public cTestProject {};

// Item entries named by their palette and index, with graphics 10 + i (stage)
// and 20 + i (common).
void FillItems(cPaletteLists& common, cPaletteLists& stage, std::size_t count) {
    // Starts at 1 because a fresh list already holds the empty entry 0. A count of 4 therefore
    // adds three entries and gives a list of size 4.
    for (std::size_t i = 1; i < count; ++i) {
        cEdItem item;
        item.graphic = static_cast<uint16_t>(10 + i);
        item.m_Name = "s" + std::to_string(i);
        stage.m_Items.push_back(item);
        item.graphic = static_cast<uint16_t>(20 + i);
        item.m_Name = "c" + std::to_string(i);
        common.m_Items.push_back(item);
    }
}

// Only flag 0 is set, the one for the name. An inheriting entry thus takes the source's name but
// keeps its own graphic, which lets the tests tell the two apart.
const std::vector<uint8_t> kNameOnly = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

TEST_F(PaletteOpsTest, NewStageEntryInheritsFromTheSameIndex) {
    struct cCase {
        std::size_t position;
        int source;
        std::size_t wantPosition;
        uint8_t wantSource;
        std::string wantName;
    };
    const cCase cases[] = {
        {2, kInheritCommon, 2, kInheritCommon, "c2"},
        {9, kInheritCommon, 4, kInheritNone, "new"},   // at the end; common has no entry 4
        {0, kInheritCommon, 1, kInheritCommon, "c1"},  // entry 0 stays the empty entry
        {2, kInheritNone, 2, kInheritNone, "new"},
        {2, kInheritStage, 2, kInheritNone, "new"},  // a stage entry never inherits from its own palette
    };
    for (const cCase& t : cases) {
        SCOPED_TRACE(testing::Message() << t.position << " " << t.source);
        cPaletteLists common, stage;
        FillItems(common, stage, 4);
        cEdItem defaultItem;
        defaultItem.graphic = 7;
        defaultItem.m_Name = "new";
        // The returned index can differ from the requested one: with four entries, position 9
        // lands at 4 and position 0 at 1. The checks below must therefore read the entry through
        // the result, not through t.position.
        std::size_t at = InsertStageEntry(stage, common, t.position, defaultItem, {t.source, kNameOnly});
        EXPECT_EQ(at, t.wantPosition);
        ASSERT_EQ(stage.m_Items.size(), 5u);
        const cEdItem& entry = stage.m_Items[at];
        EXPECT_EQ(entry.inheritSource, t.wantSource);
        EXPECT_EQ(entry.m_Name, t.wantName);
        EXPECT_EQ(entry.graphic, 7);
        EXPECT_TRUE(stage.m_Items[0].IsEmpty());
    }
}

TEST_F(PaletteOpsTest, ALargerCountGivesNewStageEntriesTheCommonEntryOfTheirIndex) {
    cPaletteLists common, stage;
    FillItems(common, stage, 9);  // eight entries each
    stage.m_Items.resize(6);      // the stage list shows 5
    cEdItem defaultItem;
    defaultItem.m_Name = "new";
    ctl::cListSelection sel = ctl::cListSelection::Line(4);
    // The count 9 leaves out entry 0, so the list ends with ten records. Entries 1 to 5 are kept,
    // and 6 to 9 come from the callback, which is given the index of each new entry.
    ASSERT_TRUE(
        ctl::SetRecordCount(kPaletteListShape, stage.m_Items, sel, 9,
                            NewPaletteEntries(kPaletteStage, defaultItem, {kInheritCommon, kNameOnly}, common, stage)));
    ASSERT_EQ(stage.m_Items.size(), 10u);
    EXPECT_EQ(stage.m_Items[5].m_Name, "s5");
    for (std::size_t i : {6u, 7u, 8u}) {
        EXPECT_EQ(stage.m_Items[i].inheritSource, kInheritCommon);
        EXPECT_EQ(stage.m_Items[i].paletteIndex, static_cast<uint16_t>(i));
        EXPECT_EQ(stage.m_Items[i].m_Name, "c" + std::to_string(i));
    }
    EXPECT_EQ(stage.m_Items[9].inheritSource, kInheritNone);  // common has no entry 9
    EXPECT_EQ(stage.m_Items[9].m_Name, "new");

    // The common palette's new entries are plain copies of the default record.
    ctl::cNewRecord<cEdItem> commonEntries =
        NewPaletteEntries(kPaletteCommon, defaultItem, {kInheritCommon, kNameOnly}, common, stage);
    // Common entry 3 exists and is named "c3", so getting "new" shows that the common palette's
    // callback ignores the inheritance default it was given.
    EXPECT_EQ(commonEntries(3).inheritSource, kInheritNone);
    EXPECT_EQ(commonEntries(3).m_Name, "new");
    EXPECT_FALSE(ctl::SetRecordCount(kPaletteListShape, stage.m_Items, sel, 1000));
}

TEST_F(PaletteOpsTest, PastedEntriesKeepOnlyTheSourcesTheirPaletteAllows) {
    struct cCase {
        ePaletteKind palette;
        uint8_t source;
        std::size_t position, wantPosition;
        uint8_t wantSource;
    };
    const cCase cases[] = {
        {kPaletteStage, kInheritCommon, 2, 2, kInheritCommon}, {kPaletteStage, kInheritStage, 2, 2, kInheritNone},
        {kPaletteCommon, kInheritCommon, 1, 1, kInheritNone},  {kPaletteCommon, kInheritStage, 3, 3, kInheritNone},
        {kPaletteStage, kInheritCommon, 8, 3, kInheritCommon},  // clamped to the last entry
        {kPaletteStage, kInheritNone, 0, 1, kInheritNone},      // entry 0 stays empty
    };
    for (const cCase& t : cases) {
        SCOPED_TRACE(testing::Message() << t.palette << " " << int(t.source) << " " << t.position);
        cPaletteLists common, stage;
        FillItems(common, stage, 4);
        cEdItem record;
        record.graphic = 5;
        record.inheritSource = t.source;
        record.paletteIndex = 1;
        // A reference, so the paste changes the list of the palette under test, whose size must
        // stay 4 because the record replaces an entry.
        cPaletteLists& lists = t.palette == kPaletteCommon ? common : stage;
        EXPECT_EQ(PasteEntry(lists, t.palette, t.position, record), t.wantPosition);
        ASSERT_EQ(lists.m_Items.size(), 4u);
        EXPECT_EQ(lists.m_Items[t.wantPosition].graphic, 5);
        EXPECT_EQ(lists.m_Items[t.wantPosition].inheritSource, t.wantSource);
        // The index survives even where the source was reset to kInheritNone; only the source is
        // filtered.
        EXPECT_EQ(lists.m_Items[t.wantPosition].paletteIndex, 1);
        EXPECT_TRUE(lists.m_Items[0].IsEmpty());
    }

    cPaletteLists only0;  // a list holding only the empty entry gets the record as entry 1
    cEdItem record;
    record.graphic = 5;
    // There is no entry 1 to overwrite here, so this paste grows the list from one record to two.
    EXPECT_EQ(PasteEntry(only0, kPaletteStage, 0, record), 1u);
    ASSERT_EQ(only0.m_Items.size(), 2u);
    EXPECT_EQ(only0.m_Items[1].graphic, 5);
}

TEST_F(PaletteOpsTest, BrushIsACopyWithThePlacementDefault) {
    cPaletteLists common, stage;
    FillItems(common, stage, 4);
    stage.m_Items[2].m_Name = "own";

    // The content comes from the stage entry (graphic 10 + 2), while source, palette index and
    // flags are set for placing: the brush points back at the entry it was taken from.
    cEdItem brush = TakeAsBrush<cEdItem>(kPaletteStage, 2, {kInheritStage, kNameOnly}, common, stage);
    EXPECT_EQ(brush.graphic, 12);
    EXPECT_EQ(brush.inheritSource, kInheritStage);
    EXPECT_EQ(brush.paletteIndex, 2);
    EXPECT_EQ(brush.m_Name, "own");
    EXPECT_TRUE(brush.m_bbInherit.IsSet(0));

    cEdItem fromCommon = TakeAsBrush<cEdItem>(kPaletteCommon, 3, {kInheritCommon, kNameOnly}, common, stage);
    EXPECT_EQ(fromCommon.graphic, 23);
    EXPECT_EQ(fromCommon.inheritSource, kInheritCommon);
    EXPECT_EQ(fromCommon.m_Name, "c3");

    // Without inheritance the brush still remembers which entry it came from.
    cEdItem none = TakeAsBrush<cEdItem>(kPaletteCommon, 3, {kInheritNone, kNameOnly}, common, stage);
    EXPECT_EQ(none.inheritSource, kInheritNone);
    EXPECT_EQ(none.paletteIndex, 3);

    // Valid indices are 0 to 3, so these are the nearest misses on both sides. The result is an
    // empty record to which the placement default is not applied, although kInheritStage was asked
    // for.
    for (long long outside : {-1LL, 4LL}) {
        cEdItem empty = TakeAsBrush<cEdItem>(kPaletteStage, outside, {kInheritStage, kNameOnly}, common, stage);
        EXPECT_TRUE(empty.IsEmpty());
        EXPECT_EQ(empty.inheritSource, kInheritNone);
        EXPECT_FALSE(empty.m_bbInherit.IsSet(0));
    }
}

}  // namespace
