// The three pages of the stage settings as rows: what they load and apply,
// their enabling rules, the ranges they settle values into, the collision
// labels and the texts the basic page derives.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Project.h"
#include "app/StageSettingsApply.h"
#include "persist/JsonWriter.h"
#include "persist/RecordDump.h"
#include "stage/StageAdvancedRows.h"
#include "stage/StageBasicRows.h"
#include "stage/StageCollisionRows.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using namespace ctl;
using text::Sjis;
using Rows = std::vector<cDialogRow<cEdStage>>;

const std::vector<const Rows*>& Pages() {
    static const std::vector<const Rows*> pages = {&StageBasicRows(), &StageAdvancedRows(), &StageCollisionRows()};
    return pages;
}

// Returns the index of the nth row with this label, counted from 0, because labels such as "×"
// occur many times on a page. nth is lowered only on a label match, since && skips it otherwise. A
// missing label records a failure and yields 0, so the caller goes on with the first row.
template <class R>
std::size_t Find(const std::vector<cDialogRow<R>>& rows, const char* labelUtf8, int nth = 0) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].label == Sjis(labelUtf8) && nth-- == 0) return i;
    }
    ADD_FAILURE() << labelUtf8;
    return 0;
}

// The whole record as text, so that one string comparison covers every dumped field of two stages.
std::string Dump(cEdStage& stage) {
    cJsonWriter out;
    DumpRecord(stage, out);
    return out.Result();
}

class StageSettingsRowsTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        // The BGM combo lists the database, so its size decides which indices can be chosen: here
        // 0 to 299.
        g_Project.m_Database.m_Bgms.resize(300);
    }
};

// Every row is given a value of its own through its binding; the value must
// read back (no two rows share a member) and the pages must carry the whole
// lot onto a new stage.
TEST_F(StageSettingsRowsTest, ThePagesCarryEveryFieldTheyShowOntoAnotherStage) {
    cEdStage edited;
    int n = 0;
    std::vector<std::pair<const cDialogRow<cEdStage>*, double>> given;
    for (const Rows* page : Pages()) {
        for (const auto& row : *page) {
            double v = 0;
            switch (row.control) {
                case eRowControl::kCheck:
                    // Flips the box, so the value always differs from the one the stage started
                    // with.
                    v = row.get(edited) == 0 ? 1 : 0;
                    break;
                case eRowControl::kValue: {
                    const cValueRange& s = row.valueRange;
                    // Rounded, because dividing by a fractional step can land just under a whole
                    // number and a plain cast would lose a step.
                    const int steps = static_cast<int>(std::lround((s.max - s.min) / s.step));
                    // Spreads the values over the range without leaving its steps. For a range of
                    // 1 to 120 in steps of 1 there are 119 steps, so n = 4 gives 1 + 153 % 120 =
                    // 34.
                    v = s.min + ((n * 37 + 5) % (steps + 1)) * s.step;
                    break;
                }
                case eRowControl::kChoice:
                    // Picks a position in the word list and converts it, since the binding stores
                    // the data value and not the position.
                    v = row.choiceMap.PosToData(static_cast<int>((n * 5 + 1) % row.words->Size()));
                    break;
                case eRowControl::kDataChoice:
                    // The last index of the 300 entries set up by the fixture.
                    v = 299;
                    break;
                case eRowControl::kText:
                    // Text has its own setter and is not recorded in `given`; it is checked
                    // further down through m_Name.
                    row.setText(edited, "stage 7");
                    continue;
                case eRowControl::kVariable:
                    v = 1 + n % 8;
                    break;
                case eRowControl::kNote:
                case eRowControl::kGroup:
                case eRowControl::kSlot:
                case eRowControl::kButton:
                    continue;
            }
            ++n;
            row.set(edited, v);
            // Records what the binding returns, not v, so a member that stores the value in a
            // coarser type still passes.
            given.emplace_back(&row, row.get(edited));
        }
    }
    // Read only after every row has been written: if two rows shared a member, the later write
    // would show up here as a wrong value in the earlier row.
    for (const auto& [row, v] : given) EXPECT_EQ(row->get(edited), v) << Sjis(row->label);

    cEdStage other;
    const std::string fresh = Dump(other);
    // Each page is loaded from the edited stage and applied to the new one in turn, so a field
    // that no page carries would leave the dumps different.
    for (const Rows* page : Pages()) ApplyRows(*page, LoadRows(*page, edited), other);
    EXPECT_EQ(Dump(other), Dump(edited));
    // Guards against a trivial match, where the edited stage would equal a new one.
    EXPECT_NE(Dump(other), fresh);
    EXPECT_EQ(other.m_Name, "stage 7");
    EXPECT_EQ(other.m_Bgm, 299);

    // Loading and applying leaves a stage as it was, also one whose ranking
    // list is short.
    edited.m_Ranking = {1, 0};
    const std::string before = Dump(edited);
    for (const Rows* page : Pages()) ApplyRows(*page, LoadRows(*page, edited), edited);
    EXPECT_EQ(Dump(edited), before);
}

TEST_F(StageSettingsRowsTest, TheBgmComboListsTheDatabaseAndKeepsAnIndexItDoesNotList) {
    const Rows& rows = StageBasicRows();
    const auto& bgm = rows[Find(rows, "BGM")];
    cEdStage stage;
    EXPECT_EQ(ChoiceTexts(bgm, stage).size(), 300u);
    EXPECT_EQ(ChoiceTexts(bgm, stage)[0], Sjis("なし"));
    // One past the last listed index. The combo then has no selection (-1), and applying that must
    // keep the stored 300 and not replace it with a listed entry.
    stage.m_Bgm = 300;
    cRowContent c = LoadRow(bgm, stage);
    EXPECT_EQ(c.choice, -1);
    ApplyRow(bgm, c, stage);
    EXPECT_EQ(stage.m_Bgm, 300);
    // Needs more than eight bits: cut to a byte, 256 would come back as 0.
    c.choice = 256;
    ApplyRow(bgm, c, stage);
    EXPECT_EQ(stage.m_Bgm, 256);
}

// Which box switches which rows: every other row of the three pages is
// always enabled.
TEST_F(StageSettingsRowsTest, BoxesEnableTheirValuesAndSkippingTheClearWaitClosesTheRankings) {
    const Rows& rows = StageBasicRows();
    struct cCase {
        const char* switchLabel;
        std::vector<std::size_t> ruled;
        bool enabledWhenOn;
    };
    // A box and the value it switches are neighbours, and the value is found by its position after
    // the box.
    auto next = [&](const char* label) { return Find(rows, label) + 1; };
    const std::vector<cCase> cases = {
        {"横スクロールの最小値（左端）を設定 →", {next("横スクロールの最小値（左端）を設定 →")}, true},
        {"横スクロールの最大値（右端）を設定 →", {next("横スクロールの最大値（右端）を設定 →")}, true},
        {"縦スクロールの最小値（上端）を設定 →", {next("縦スクロールの最小値（上端）を設定 →")}, true},
        {"縦スクロールの最大値（下端）を設定 →", {next("縦スクロールの最大値（下端）を設定 →")}, true},
        {"制限時間あり →", {next("制限時間あり →"), Find(rows, "警告音の開始時間")}, true},
        {"ステージクリアの後、決定キーの入力を待たずにシーンの切り替えを行う　※ただし、ランキングへ登録できなくなる",
         {Find(rows, "スコア"), Find(rows, "残り時間"), Find(rows, "クリア時間"), Find(rows, "残りHP"),
          Find(rows, "残りSP")},
         false},
    };
    // Collects the rows that some box controls, so the second half of the test can demand that all
    // others are enabled.
    std::vector<bool> ruled(rows.size());
    for (const cCase& c : cases) {
        for (bool on : {true, false}) {
            cEdStage stage;
            std::vector<cRowContent> contents = LoadRows(rows, stage);
            contents[Find(rows, c.switchLabel)].checked = on;
            // The box has to reach the stage before the check, because RowEnabled decides from the
            // stage and not from the row contents.
            ApplyRows(rows, contents, stage);
            for (std::size_t i : c.ruled) {
                // For the clear-wait box enabledWhenOn is false, so on == false expects the
                // ranking rows enabled and on == true expects them disabled.
                EXPECT_EQ(RowEnabled(rows[i], stage), on == c.enabledWhenOn) << c.switchLabel << " " << i;
                ruled[i] = true;
            }
        }
    }
    cEdStage allOn;
    for (const Rows* page : Pages()) {
        std::vector<cRowContent> contents = LoadRows(*page, allOn);
        for (cRowContent& c : contents) c.checked = true;
        ApplyRows(*page, contents, allOn);
    }
    cEdStage allOff;
    for (const Rows* page : Pages()) {
        for (std::size_t i = 0; i < page->size(); ++i) {
            // The marks in `ruled` are indices into the basic page, so they apply only when this
            // is that page; comparing addresses works because `rows` refers to the same vector.
            if (page == &rows && ruled[i]) continue;
            EXPECT_TRUE(RowEnabled((*page)[i], allOn) && RowEnabled((*page)[i], allOff)) << Sjis((*page)[i].label);
        }
    }
}

TEST_F(StageSettingsRowsTest, EnteredValuesSettleInsideTheirRangesAndTheSizeIsRaisedWhenApplied) {
    cEdStage stage;
    struct cCase {
        const Rows* page;
        std::size_t row;
        const char* typed;
        double stored;
    };
    const Rows& basic = StageBasicRows();
    const Rows& advanced = StageAdvancedRows();
    const Rows& collision = StageCollisionRows();
    // Values beyond either end settle on the nearest limit: gravity typed as 1.57 becomes 1.0, and
    // 0 becomes 0.1. The right scroll limit cannot go below 19, the last column of the smallest
    // stage width, 20.
    const std::vector<cCase> cases = {
        {&basic, Find(basic, "重力"), "1.57", 1.0},
        {&basic, Find(basic, "重力"), "0", 0.1},
        {&basic, Find(basic, "横スクロールの最大値（右端）を設定 →") + 1, "3", 19},
        {&basic, Find(basic, "敵の同一キャラから受ける連続ダメージ無効化時間(1/60s)"), "0", 1},
        {&advanced, Find(advanced, "フレームレート"), "500", 120},
        {&advanced, Find(advanced, "画面下端＋", 4) + 1, "150", 99},
        {&collision, Find(collision, "対キャラ (28,28)"), "40", 32},
        {&collision, Find(collision, "×", 15), "40", 16},  // a side of a shot's range
    };
    for (const cCase& c : cases) {
        const cDialogRow<cEdStage>& row = (*c.page)[c.row];
        cRowContent content = LoadRow(row, stage);
        // The typed text passes through the row's range here, as an edit box would do it, before
        // the row is applied.
        content.value = EditValueText(row.valueRange, c.typed);
        ApplyRow(row, content, stage);
        EXPECT_DOUBLE_EQ(row.get(stage), c.stored) << Sjis(row.label) << " " << c.typed;
    }

    // The size boxes take 1..512; applying raises the entry to the smallest stage.
    g_Project.m_Stage.SetSize(40, 30, 0, 0);
    const auto& sizeRows = StageSizeRows();
    cStageSizeEntry entry = OpeningSizeEntry();
    EXPECT_EQ(entry.width, 40);
    std::vector<cRowContent> contents = LoadRows(sizeRows, entry);
    // Rows 0 and 2 are the width and height boxes, and row 1 is the choice of the side on which
    // the width changes.
    contents[Find(sizeRows, "横幅(20～512)")].value = EditValueText(sizeRows[0].valueRange, "10");
    contents[Find(sizeRows, "縦幅(15～512)")].value = EditValueText(sizeRows[2].valueRange, "0");
    contents[1].choice = 1;
    ApplyRows(sizeRows, contents, entry);
    // Two limits act one after the other. The box accepts 10 and turns 0 into 1; only
    // ApplyStageSize then raises the result to 20 by 15, so the entry itself still holds the
    // smaller numbers.
    EXPECT_EQ(entry.width, 10);
    EXPECT_EQ(entry.height, 1);
    EXPECT_EQ(ApplyStageSize(entry), eSizeApply::kResized);
    EXPECT_EQ(g_Project.m_Stage.m_Width, 20);
    EXPECT_EQ(g_Project.m_Stage.m_Height, 15);
    // A newly opened entry shows the size the stage really got, while the side chosen last time is
    // kept.
    const cStageSizeEntry reopened = OpeningSizeEntry();
    EXPECT_EQ(reopened.width, 20);
    EXPECT_EQ(reopened.sideX, 1u);
    EXPECT_EQ(ChoiceTexts(sizeRows[1], reopened)[1], Sjis("左方向へ拡張（または左を削除）"));
}

TEST(StageCollisionRowsTest, EachRangeIsLabelledWithItsDefault) {
    const Rows& rows = StageCollisionRows();
    std::vector<std::string> labels;
    // A row followed by "×" is the first box of a range, and its label carries the default. The
    // bound i + 1 keeps the look-ahead inside the list. Several labels are identical, so only
    // their order tells the ranges apart.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i + 1].label == Sjis("×")) labels.push_back(text::SjisToUtf8(rows[i].label));
    }
    const std::vector<std::string> expected = {
        "歩行時：対ブロック (16,24,下)",
        "飛行時：対ブロック (16,16,中)",
        "歩行時：対キャラ (16,24,下)",
        "飛行時：対キャラ (16,16,中)",
        "対アイテム (16,16)",
        "対ショット (12,8)",
        "歩行時：対ブロック (16,24,下)",
        "飛行時：対ブロック (16,16,中)",
        "歩行時：対キャラ (12,24,下)",
        "飛行時：対キャラ (12,16,中)",
        "対ショット (30,30)",
        "対キャラ (28,28)",
        "対キャラ (16,16)",
        "対ショット (16,16)",
        "対キャラ (16,16)",
        "対ショット (16,16)",
    };
    EXPECT_EQ(labels, expected);

    // A new stage shows its defaults in the position, level and precision combos.
    const cEdStage stage;
    const std::vector<cRowContent> c = LoadRows(rows, stage);
    // The two combos agree with the first labels above: position 1 goes with 下 and position 0 with
    // 中.
    EXPECT_EQ(c[Find(rows, "位置", 0)].choice, 1);
    EXPECT_EQ(c[Find(rows, "位置", 1)].choice, 0);
    const Rows& advanced = StageAdvancedRows();
    const cDialogRow<cEdStage>& level = advanced[Find(advanced, "当たり判定レベル")];
    EXPECT_EQ(text::SjisToUtf8((*level.words)[LoadRow(level, stage).choice]), "レベル10 (速度制限=600)");
    EXPECT_EQ(level.words->Size(), 19u);
    // The last of the 19 positions, 18, stands for level 19, so position and stored level must not
    // be mixed up.
    EXPECT_EQ(level.choiceMap.PosToData(18), 19);
}

TEST(StageBasicRowsTest, DerivedTexts) {
    // With a width of 30 and the right limit at 25, four columns are hidden.
    cEdStage stage;
    const Rows& rows = StageBasicRows();
    std::vector<cRowContent> c = LoadRows(rows, stage);
    const std::size_t right = Find(rows, "横スクロールの最大値（右端）を設定 →");
    c[right].checked = true;
    // The row after the box holds its value; without the box checked, the limit would not be in
    // force.
    c[right + 1].value = EditValueText(rows[right + 1].valueRange, "25");
    ApplyRows(rows, c, stage);
    // Columns run from 0 to 29, so a limit of 25 hides 26 to 29. The size is passed in, because
    // the stage itself is still 20 wide; element 1 is the right side.
    EXPECT_EQ(text::SjisToUtf8(HiddenWidthLabel(HiddenWidths(stage, 30, 15)[1])), "隠れる幅 4(bl)");

    cEdBackground b;
    b.useColour = 1;
    b.colourNumber = 42;
    EXPECT_EQ(text::SjisToUtf8(BackgroundLine(b)), "○ 色番号42");
    // The colour number 42 is still set, but with useColour off the line shows the image path. The
    // leading sign changes from ○ to ‐ because shownFromStart is now 0.
    b.useColour = 0;
    b.shownFromStart = 0;
    b.image = Sjis("bmp\\back\\空.bmp");
    EXPECT_EQ(text::SjisToUtf8(BackgroundLine(b)), "‐ bmp\\back\\空.bmp");
}

}  // namespace
