// Choice rows: the stored value through the combo's base or table, both ways.
#include <gtest/gtest.h>

#include <cstdint>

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

}  // namespace
