// Dialog rows: what each control kind loads from the working copy and
// applies back, their enabling, their names, and boxes into columns.
#include <gtest/gtest.h>

#include <cstdint>

#include "controls/ColumnBalance.h"
#include "controls/DialogRow.h"

namespace {

using namespace ctl;

struct cSample {
    uint8_t m_Scale = 1;  // combo position p stores p + 1
    int32_t m_Mode = 7;   // stored through a table
};

TEST(DialogRowTest, ChoiceRowsStoreThroughTheirBaseOrTable) {
    static const text::cTextTable scales{"しない", "×4", "×9"};
    static const text::cTextTable modes{"a", "b", "c"};
    const std::vector<cDialogRow<cSample>> rows = {
        ChoiceRow("巨大化", &cSample::m_Scale, scales, cComboMap{1, {}}),
        ChoiceRow("mode", &cSample::m_Mode, modes, cComboMap{0, {3, 7, 9}}),
    };
    cSample s;
    std::vector<cRowContent> c = LoadRows(rows, s);
    EXPECT_EQ(c[0].choice, 0);
    EXPECT_EQ(c[1].choice, 1);
    c[0].choice = 2;
    c[1].choice = 2;
    ApplyRows(rows, c, s);
    EXPECT_EQ(s.m_Scale, 3);
    EXPECT_EQ(s.m_Mode, 9);

    // A stored value the combo cannot show selects nothing, and nothing is
    // written back for it.
    s.m_Mode = 300;
    c = LoadRows(rows, s);
    EXPECT_EQ(c[1].choice, -1);
    ApplyRows(rows, c, s);
    EXPECT_EQ(s.m_Mode, 300);
    s.m_Scale = 4;  // beyond the three words
    EXPECT_EQ(LoadRow(rows[0], s).choice, -1);
}

struct cForm {
    int32_t m_On = 1;
    int16_t m_Count = 5;
    std::string m_Name = "ab";
    int32_t m_Pick = 2;  // position p stores p + 1 in a list that follows m_Count
};

bool CountOn(const cForm& f) { return f.m_On != 0; }

std::vector<std::string> Lines(const cForm& f) { return std::vector<std::string>(static_cast<std::size_t>(f.m_Count)); }

// Each kind of row: what it shows of the sample, and what an edit of its
// control writes back; rows bound to nothing neither show nor write.
TEST(DialogRowTest, EveryKindLoadsAndAppliesItsMember) {
    const std::vector<cDialogRow<cForm>> rows = {
        CheckRow("on", &cForm::m_On),
        ValueRow("count", &cForm::m_Count, 0, 9, 1, CountOn),
        TextRow("name", &cForm::m_Name, cTextLimits::SingleLine(4, false)),
        LinesChoiceRow<cForm>("pick", &cForm::m_Pick, Lines, 1),
        NoteRow<cForm>("note"),
        GroupRow<cForm>("box"),
        SlotRow<cForm>("list", true),
    };
    struct cCase {
        std::size_t row;
        cRowContent edit;
        cForm expected;
    };
    const auto content = [](bool checked, std::string value, int choice, std::string text) {
        cRowContent c;
        c.checked = checked;
        c.value.text = std::move(value);
        c.choice = choice;
        c.text.text = std::move(text);
        return c;
    };
    const cCase cases[] = {
        {0, content(false, "", -1, ""), {0, 5, "ab", 2}},
        {1, content(false, "7", -1, ""), {1, 7, "ab", 2}},
        {1, content(false, "12", -1, ""), {1, 9, "ab", 2}},  // beyond the range: its limit
        {2, content(false, "", -1, "xyz"), {1, 5, "xyz", 2}},
        {3, content(false, "", 4, ""), {1, 5, "ab", 5}},
        {3, content(false, "", 5, ""), {1, 5, "ab", 2}},  // past the list: nothing written
        {4, content(true, "3", 1, "zz"), {}},
        {5, content(true, "3", 1, "zz"), {}},
        {6, content(true, "3", 1, "zz"), {}},
    };
    for (const cCase& c : cases) {
        cForm form;
        const cRowContent loaded = LoadRow(rows[c.row], form);
        ApplyRow(rows[c.row], c.edit, form);
        EXPECT_EQ(form.m_On, c.expected.m_On) << c.row;
        EXPECT_EQ(form.m_Count, c.expected.m_Count) << c.row;
        EXPECT_EQ(form.m_Name, c.expected.m_Name) << c.row;
        EXPECT_EQ(form.m_Pick, c.expected.m_Pick) << c.row;
        if (c.row >= 4) {
            EXPECT_EQ(loaded.value.text, "") << c.row;
        }
    }
    const std::vector<cRowContent> shown = LoadRows(rows, cForm{});
    EXPECT_TRUE(shown[0].checked);
    EXPECT_EQ(shown[1].value.text, "5");
    EXPECT_EQ(shown[2].text.text, "ab");
    EXPECT_EQ(shown[3].choice, 1);

    // Enabling follows the working copy; rows without a rule are always enabled.
    cForm off;
    off.m_On = 0;
    EXPECT_FALSE(RowEnabled(rows[1], off));
    EXPECT_TRUE(RowEnabled(rows[1], cForm{}));
    EXPECT_TRUE(RowEnabled(rows[0], off));
}

TEST(DialogRowTest, RowsAreFoundByTheirNameAlone) {
    std::vector<cDialogRow<cForm>> rows = {
        NoteRow<cForm>("unnamed"),
        CheckRow("on", &cForm::m_On).Named("on"),
        ValueRow("count", &cForm::m_Count, 0, 9).Beside().Named("count"),
        SlotRow<cForm>("list", false),
    };
    EXPECT_EQ(FindRow(rows, "count"), 2u);
    EXPECT_EQ(FindRow(rows, "list"), 3u);
    EXPECT_EQ(FindRow(rows, ""), std::nullopt);  // an unnamed row is never found
    EXPECT_EQ(FindRow(rows, "cou"), std::nullopt);
    EXPECT_EQ(rows[2].place, eRowPlace::kBeside);
    EXPECT_EQ(RepeatedRowId(rows), "");
    rows.push_back(CheckRow("again", &cForm::m_On).Named("count"));
    EXPECT_EQ(RepeatedRowId(rows), "count");
}

TEST(DialogRowTest, BoxesGoIntoColumnsOfAboutTheSameHeight) {
    struct cCase {
        std::vector<int> heights;
        int columns;
        std::vector<std::size_t> starts;
    };
    const cCase cases[] = {
        {{}, 2, {}},
        {{100}, 2, {0}},
        {{100, 200, 300}, 1, {0}},
        {{100, 100}, 2, {0, 1}},
        {{100, 100, 100, 300}, 2, {0, 3}},
        {{300, 50, 50, 50, 50, 50}, 2, {0, 1}},
        {{100, 100, 100, 100, 100, 100}, 3, {0, 2, 4}},
        {{100, 300, 100}, 3, {0, 1, 2}},
        {{100, 300}, 3, {0, 1}},  // never an empty column
        {{50, 50, 50, 400, 50}, 2, {0, 3}},
    };
    for (const cCase& c : cases) EXPECT_EQ(BalanceColumns(c.heights, c.columns), c.starts) << c.heights.size();
}

}  // namespace
