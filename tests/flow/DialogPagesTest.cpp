// The command, condition and key-condition dialogs as rows: every field
// named once, long dialogs in columns, and an edit stored through the value
// rules without undoing what they did to other rows.
#include <gtest/gtest.h>

#include "flow/CommandDefaults.h"
#include "flow/CommandDialogRows.h"
#include "flow/CommandParamsRules.h"
#include "flow/CondDialogRows.h"
#include "flow/KeyCondDialogRows.h"
#include "flow/KeyCondEdit.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using namespace cmd;

class DialogPagesTest : public cTestProject {};

cEdCommand New(eCommandKind kind) { return NewCommand(kHostFlow, HostKindNumber(kHostFlow, kind)); }

// Throws through value() when no row has the id, so a missing row fails the test at once. The
// result refers into `rows`: a row taken from a temporary page may be used only within the same
// full expression, as the turn-back check below does.
template <class R>
const ctl::cDialogRow<R>& Row(const std::vector<ctl::cDialogRow<R>>& rows, const std::string& id) {
    return rows.at(ctl::FindRow(rows, id).value());
}

template <class R>
void Edit(const ctl::cDialogRow<R>& row, R& r, const std::string& typed) {
    // The row's whole content is loaded first and only the typed text replaced, so the other parts
    // that ApplyRow receives still match the record.
    ctl::cRowContent c = ctl::LoadRow(row, r);
    c.value.text = typed;
    ctl::ApplyRow(row, c, r);
}

TEST_F(DialogPagesTest, EveryCommandPageNamesEachFieldOnceAndSplitsIntoItsColumns) {
    for (int k = 0; k < kCmdKindCount; ++k) {
        const auto kind = static_cast<eCommandKind>(k);
        const cCommandPage page = CommandPage(kind, false);
        EXPECT_EQ(ctl::RepeatedRowId(page.rows), "") << k;
        for (const cFieldRow& row : CommandLayout(kind)) EXPECT_TRUE(ctl::FindRow(page.rows, RowIdOf(row.field))) << k;
        const auto boxes = std::count_if(page.rows.begin(), page.rows.end(), [](const cCommandRow& row) {
            return row.control == ctl::eRowControl::kGroup;
        });
        // A page of one column has no group box; a page of several has one per column, so the shot
        // page with its 3 columns must hold 3.
        EXPECT_EQ(boxes, page.columns > 1 ? page.columns : 0) << k;
    }
    EXPECT_EQ(CommandPage(kCmdShot, false).columns, 3);
}

TEST_F(DialogPagesTest, ACommandEditKeepsWhatTheValueRulesDidToOtherRows) {
    cEdCommand shot = New(kCmdShot);
    const std::vector<cCommandRow> rows = CommandPage(kCmdShot, false).rows;
    const cCommandRow& formation = Row(rows, RowIdOf(Shot(kShotFormation)));
    ctl::cRowContent c = ctl::LoadRow(formation, shot);
    c.choice = 2;  // "拡散" brings its angle into the first parameter
    ctl::ApplyRow(formation, c, shot);
    // Choosing the formation also wrote 30 into the first parameter. The parameter's own row,
    // built before the edit, must now show the new label and that 30, because rows read the record
    // each time they are asked.
    EXPECT_EQ(shot.m_Shot->m_FormParam[0], 30);
    const cCommandRow& param = Row(rows, RowIdOf(Shot(kShotFormParam1)));
    EXPECT_EQ(ctl::LabelOf(param, shot), text::Sjis("角度"));
    EXPECT_EQ(ctl::LoadRow(param, shot).value.text, "30");

    // A tenths box stores ten times what it shows.
    cEdCommand turn = New(kCmdTurnBackMove);
    Edit(Row(CommandPage(kCmdTurnBackMove, false).rows, RowIdOf(Move(kMoveTurnSpeedFactor))), turn, "2.5");
    EXPECT_EQ(GetField(turn, Move(kMoveTurnSpeedFactor)), 25);
}

TEST_F(DialogPagesTest, ConditionPagesNameEachFieldOnce) {
    for (int kind = 0; kind < kCondKindCount; ++kind) {
        const std::vector<cond::cCondDialogRow> rows = cond::CondDialogRows(kind, kWordingChara);
        EXPECT_EQ(ctl::RepeatedRowId(rows), "") << kind;
        EXPECT_EQ(rows.size(), cond::CondLayout(kind).size()) << kind;
    }
}

TEST_F(DialogPagesTest, KeyConditionTimesFollowEachOtherAndAShortKeyListIsSafe) {
    const std::vector<keycond::cKeyCondRow> rows = keycond::KeyCondRows();
    EXPECT_EQ(ctl::RepeatedRowId(rows), "");
    cEdKeyCond k = keycond::NewKeyCond();
    Edit(Row(rows, keycond::kPressMinRow), k, "31");
    EXPECT_EQ(k.m_PressMin, 31);
    const keycond::cKeyCondRow& pressMax = Row(rows, keycond::kPressMaxRow);
    // Raising the shortest time to 31 moves the lower bound of the longest time to 31 as well, and
    // its box then shows 31.
    EXPECT_EQ(ctl::RangeOf(pressMax, k).min, 31);
    EXPECT_EQ(ctl::LoadRow(pressMax, k).value.text, "31");

    // A list read from a file may be short: its missing keys read "--" and take no edit.
    k.m_Keys.resize(2);
    const keycond::cKeyCondRow& last = Row(rows, keycond::KeyRowId(kKeyCount - 1));
    ctl::cRowContent c = ctl::LoadRow(last, k);
    EXPECT_EQ(c.choice, kKeyIgnored);
    c.choice = kKeyPressed;
    ctl::ApplyRow(last, c, k);
    EXPECT_EQ(k.m_Keys.size(), 2u);
}

}  // namespace
