#include <gtest/gtest.h>

#include <algorithm>

#include "app/Project.h"
#include "objects/ObjectOwners.h"
#include "objects/ObjectRows.h"
#include "objects/SheetPick.h"
#include "stage/PaletteEntryEditor.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using text::Sjis;

class ObjectDialogRowsTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        Name(g_Project.m_CommonPalette.m_Blocks, {"c1", "c2"});
        Name(g_Project.m_Stage.m_Palette.m_Blocks, {"s1", "s2", "s3"});
    }
    template <class T>
    static void Name(std::vector<T>& list, std::vector<std::string> names) {
        list.resize(1);
        for (const std::string& name : names) {
            T& entry = list.emplace_back();
            entry.graphic = 5;
            entry.m_Name = name;
        }
    }
    // Every row of a page's boxes, in order.
    template <class T>
    static std::vector<const tObjectRow<T>*> Rows(const tObjectPage<T>& page) {
        std::vector<const tObjectRow<T>*> rows;
        for (const cObjectBox<T>& box : page)
            for (const tObjectRow<T>& row : box.rows) rows.push_back(&row);
        return rows;
    }
    template <class T>
    static const tObjectRow<T>& Row(const tObjectPage<T>& page, std::string_view labelUtf8, int nth = 0) {
        for (const tObjectRow<T>* row : Rows(page)) {
            if (row->label == Sjis(labelUtf8) && nth-- == 0) return *row;
        }
        throw std::logic_error("no such row");
    }
};

// What each edit context offers of inheritance and of the entry strip.
TEST_F(ObjectDialogRowsTest, TheContextDecidesTheSourcesAndTheEntryStrip) {
    struct cCase {
        eObjectContext context;
        std::size_t words;
        bool inherits;
        bool number;
    };
    const cCase cases[] = {{eObjectContext::kPlaced, 3, true, false},
                           {eObjectContext::kStageEntry, 2, true, true},
                           {eObjectContext::kCommonEntry, 1, false, true},
                           {eObjectContext::kDefault, 1, false, false}};
    const auto& source = Row(BlockPage(), "継承パレット");
    const auto& entry = Row(BlockPage(), "継承データ");
    const auto& check = Row(BlockPage(), "継承→");
    for (const cCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.context));
        cObjectDraft<cEdBlock> draft(cEdBlock(), c.context, 2);
        ASSERT_EQ(ctl::ChoiceTexts(source, draft).size(), c.words);
        EXPECT_EQ(ctl::ChoiceTexts(source, draft).back(), Sjis(c.words == 3   ? "ステージパレット"
                                                               : c.words == 2 ? "コモンパレット"
                                                                              : "継承しない"));
        EXPECT_EQ(ctl::RowEnabled(source, draft), c.inherits);
        EXPECT_EQ(ctl::RowEnabled(check, draft), c.inherits);
        EXPECT_FALSE(ctl::RowEnabled(entry, draft));  // no source chosen yet
        EXPECT_EQ(ShowsEntryNumber(c.context), c.number);

        // A stage source, which only placed objects may have, lists the stage entries from entry 1.
        draft.inheritSource = kInheritStage;
        const std::vector<std::string> lines = ctl::ChoiceTexts(entry, draft);
        if (c.words == 3) {
            EXPECT_EQ(lines, (std::vector<std::string>{"001 s1", "002 s2", "003 s3"}));
            draft.paletteIndex = 2;
            EXPECT_EQ(ctl::LoadRow(entry, draft).choice, 1);
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
    EXPECT_EQ(EntryNumberText(12), "No.12");
}

// A flagged group shows the source's values and cannot be edited; other
// groups, and every group without a source, stay the record's own.
TEST_F(ObjectDialogRowsTest, AFlaggedGroupShowsTheSourceAndIsDisabled) {
    const auto& name = Row(BlockPage(), "ブロック名");
    const auto& type = Row(BlockPage(), "ブロックタイプ");
    cEdBlock record;
    record.graphic = 3;
    record.m_Name = "own";
    record.m_bbInherit[0] = 1;
    cObjectDraft<cEdBlock> draft(record, eObjectContext::kPlaced, 0);
    EXPECT_TRUE(ctl::RowEnabled(name, draft));  // flagged, but no source: nothing is copied

    draft.inheritSource = kInheritCommon;
    draft.paletteIndex = 2;
    EXPECT_FALSE(ctl::RowEnabled(name, draft));
    EXPECT_TRUE(ctl::RowEnabled(type, draft));
    ShowInherited(draft);
    EXPECT_EQ(draft.m_Name, "c2");
    EXPECT_EQ(draft.graphic, 3);  // not flagged

    // An entry the palette does not hold copies nothing and keeps the choice for OK to settle.
    draft.paletteIndex = 9;
    draft.m_Name = "own";
    ShowInherited(draft);
    EXPECT_EQ(draft.m_Name, "own");
    EXPECT_EQ(draft.inheritSource, kInheritCommon);

    // A stage entry may not take from its own palette: a stored stage source copies nothing.
    cObjectDraft<cEdBlock> entry(record, eObjectContext::kStageEntry, 1);
    entry.inheritSource = kInheritStage;
    entry.paletteIndex = 1;
    EXPECT_TRUE(ctl::RowEnabled(name, entry));
    ShowInherited(entry);
    EXPECT_EQ(entry.m_Name, "own");
}

// Each page shows its groups' check boxes in group order, each exactly once,
// and each check box reads and writes its own flag.
template <class T>
void ExpectGroupsInOrder(const std::vector<const tObjectPage<T>*>& pages, std::size_t groups) {
    std::size_t next = 0;
    for (const tObjectPage<T>* page : pages) {
        for (const cObjectBox<T>& box : *page) {
            for (const tObjectRow<T>& row : box.rows) {
                if (row.label != Sjis("継承→") && row.label != Sjis("継承") && row.label != Sjis("継承↓")) continue;
                cObjectDraft<T> draft;
                draft.m_bbInherit[next] = 1;
                EXPECT_EQ(row.get(draft), 1) << next;
                row.set(draft, 0);
                EXPECT_EQ(draft.m_bbInherit[next], 0) << next;
                ++next;
            }
        }
    }
    EXPECT_EQ(next, groups);
}

TEST_F(ObjectDialogRowsTest, EveryInheritanceGroupHasOneCheckBoxInOrder) {
    ExpectGroupsInOrder<cEdBlock>({&BlockPage()}, kBlockGroupCount);
    ExpectGroupsInOrder<cEdChara>({&CharaPage(0), &CharaPage(1), &CharaPage(2), &CharaFlowPage()}, kCharaGroupCount);
    ExpectGroupsInOrder<cEdItem>({&ItemPage(0), &ItemPage(1)}, kItemGroupCount);

    // A flag vector shorter than the groups (an old file) grows only when a flag is set.
    const auto& last = Row(BlockPage(), "継承→", 10);
    cObjectDraft<cEdBlock> draft;
    draft.m_bbInherit.resize(4);
    EXPECT_EQ(last.get(draft), 0);
    last.set(draft, 0);
    EXPECT_EQ(draft.m_bbInherit.size(), 4u);
    last.set(draft, 1);
    EXPECT_EQ(draft.m_bbInherit.size(), 11u);
    EXPECT_EQ(draft.m_bbInherit[10], 1);
}

// Choices that do not store their position, and the ranges that matter.
TEST_F(ObjectDialogRowsTest, ChoicesStoreTheirValuesAndNumbersKeepTheirRanges) {
    cObjectDraft<cEdBlock> block;
    const auto& faction = Row(BlockPage(), "無効勢力");
    EXPECT_EQ(ctl::LoadRow(faction, block).choice, 0);  // "なし" is 255
    ctl::cRowContent c;
    c.choice = 1;
    ctl::ApplyRow(faction, c, block);
    EXPECT_EQ(block.m_ImmuneFaction, 0);  // faction 0 is a real faction

    const auto& actionX = Row(BlockPage(), "X = ");
    EXPECT_EQ(actionX.valueRange.min, -999);
    EXPECT_EQ(actionX.valueRange.max, 999);

    cObjectDraft<cEdChara> chara;
    const auto& giant = Row(CharaPage(1), "巨大化");
    EXPECT_EQ(ctl::LoadRow(giant, chara).choice, 0);  // "しない" is scale 1
    c.choice = 9;
    ctl::ApplyRow(giant, c, chara);
    EXPECT_EQ(chara.m_Giant, 10);
    EXPECT_EQ(ctl::ChoiceTexts(giant, chara)[1], Sjis("×4"));
    EXPECT_EQ(Row(CharaPage(2), "HP").valueRange.min, 1);
    EXPECT_EQ(Row(CharaPage(0), "＋分身値×", 1).valueRange.min, -640);

    // The block's obtained item lists the chosen palette's items from entry 1.
    Name(g_Project.m_Stage.m_Palette.m_Items, {"key"});
    const auto& item = Row(BlockPage(), "アイテム");
    block.m_ItemSource = kInheritStage;
    block.m_ItemIndex = 1;
    EXPECT_EQ(ctl::ChoiceTexts(item, block), (std::vector<std::string>{"001 key"}));
    EXPECT_EQ(ctl::LoadRow(item, block).choice, 0);
}

// Loading every row and applying it back changes no record.
TEST_F(ObjectDialogRowsTest, LoadingAndApplyingTheRowsKeepsTheRecord) {
    cObjectDraft<cEdChara> chara;
    chara.graphic = 17;
    chara.m_Name = Sjis("勇者");
    chara.m_BodyImpact = -20;
    chara.m_Score = -5;
    chara.m_Invincible = 2;
    chara.m_FrameOffset = -999;
    const cEdChara before = chara;
    for (int page = 0; page < kCharaRowPages; ++page)
        for (const cObjectBox<cEdChara>& box : CharaPage(page))
            ctl::ApplyRows(box.rows, ctl::LoadRows(box.rows, chara), chara);
    EXPECT_TRUE(chara.Record() == before);
    EXPECT_EQ(chara.m_Name, before.m_Name);

    cObjectDraft<cEdItem> item;
    item.graphic = 4;
    item.m_OffsetY = -640;
    item.m_Giant = 3;
    const cEdItem itemBefore = item;
    for (int page = 0; page < kItemPages; ++page)
        for (const cObjectBox<cEdItem>& box : ItemPage(page))
            ctl::ApplyRows(box.rows, ctl::LoadRows(box.rows, item), item);
    EXPECT_TRUE(item.Record() == itemBefore);
}

TEST(SheetPick, NumbersRunDownColumnsOfFifteen) {
    struct cCase {
        int x, y, number;
    };
    for (const cCase& c : {cCase{0, 0, 0}, {31, 31, 0}, {0, 32, 1}, {32, 0, 15}, {255, 479, 119}}) {
        EXPECT_EQ(SheetNumberAt(c.x, c.y), c.number) << c.x << "," << c.y;
        const cPartRect cell = SheetNumberCell(c.number);
        EXPECT_TRUE(c.x >= cell.x && c.x < cell.x + cell.width && c.y >= cell.y && c.y < cell.y + cell.height);
    }
    EXPECT_EQ(SheetNumberAt(256, 0), std::nullopt);
    EXPECT_EQ(SheetNumberAt(0, 480), std::nullopt);
    EXPECT_EQ(SheetNumberAt(-1, 0), std::nullopt);
    EXPECT_EQ(GraphicSheetImage(kSheetShot), kImageShotPalette);
    EXPECT_EQ(GraphicSheetImage(kSheetCharaBmp), std::nullopt);
}

TEST(SteppedEntry, NeverReachesEntryZeroOrPassesTheEnd) {
    EXPECT_EQ(SteppedEntry(2, -1, 5), 1u);
    EXPECT_EQ(SteppedEntry(1, -1, 5), std::nullopt);
    EXPECT_EQ(SteppedEntry(3, 1, 5), 4u);
    EXPECT_EQ(SteppedEntry(4, 1, 5), std::nullopt);
    EXPECT_EQ(SteppedEntry(1, 1, 2), std::nullopt);
}

// Whose conditions an object's are, and which palette its entry steps through.
TEST(ObjectOwners, KindGivesTheConditionOwnerAndContextThePalette) {
    EXPECT_EQ(CondOwnerOf(kPaletteBlocks), eCondOwner::kBlock);
    EXPECT_EQ(CondOwnerOf(kPaletteCharas), eCondOwner::kChara);
    EXPECT_EQ(CondOwnerOf(kPaletteItems), eCondOwner::kItem);
    EXPECT_EQ(EntryPalette(eObjectContext::kStageEntry), kPaletteStage);
    EXPECT_EQ(EntryPalette(eObjectContext::kCommonEntry), kPaletteCommon);
    EXPECT_EQ(EntryPalette(eObjectContext::kPlaced), kPaletteCommon);
}

// Each page as one table: a group per box, and the names the window reaches
// (the number rows with their pictures, the lists' slots) once each.
TEST(ObjectPageRows, EachBoxIsAGroupAndEveryNameIsReachable) {
    struct cCase {
        const char* what;
        std::vector<std::string> rowIds;  // of the whole page, in order
        std::size_t boxes;
        std::string repeated;
        std::vector<std::string_view> wanted;
    };
    const auto ids = [](const auto& rows) {
        std::vector<std::string> named;
        std::size_t groups = 0;
        for (const auto& row : rows) {
            if (!row.id.empty()) named.push_back(row.id);
            if (row.control == ctl::eRowControl::kGroup) ++groups;
        }
        return std::pair{named, groups};
    };
    const auto page = [&](const char* what, const auto& table, std::vector<std::string_view> wanted) {
        const auto rows = ObjectPageRows(table);
        auto [named, groups] = ids(rows);
        return cCase{what, named, groups, ctl::RepeatedRowId(rows), std::move(wanted)};
    };
    const cCase cases[] = {
        page("block", BlockPage(), {kGraphicRowId, kMarkRowId, kCondsSlotId, "inherit0", "inherit10"}),
        page("chara 1", CharaPage(0), {kCondsSlotId, "name", "faction", "inherit8"}),
        page("chara 2", CharaPage(1), {kGraphicRowId, kMarkRowId, "inherit22"}),
        page("chara 3", CharaPage(2), {"hp", "inherit35"}),
        page("chara 4", CharaFlowPage(), {kFlowsSlotId}),
        page("item 1", ItemPage(0), {kGraphicRowId, kMarkRowId, kCondsSlotId}),
        page("item 2", ItemPage(1), {kEffectsSlotId}),
    };
    const std::size_t boxes[] = {BlockPage().size(),     CharaPage(0).size(), CharaPage(1).size(), CharaPage(2).size(),
                                 CharaFlowPage().size(), ItemPage(0).size(),  ItemPage(1).size()};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const cCase& c = cases[i];
        EXPECT_EQ(c.boxes, boxes[i]) << c.what;
        EXPECT_EQ(c.repeated, "") << c.what;
        for (std::string_view id : c.wanted) {
            EXPECT_NE(std::find(c.rowIds.begin(), c.rowIds.end(), id), c.rowIds.end()) << c.what << " " << id;
        }
    }
}

}  // namespace
