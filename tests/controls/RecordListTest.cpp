// Record lists: what each operation does to the vector and to the selection,
// with the records in front of the first shown one left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ListCount.h"
#include "controls/RangeMove.h"
#include "controls/RecordList.h"
#include "platform/Installed.h"
#include "platform/Shell.h"
#include "text/Sjis.h"

namespace {

using namespace ctl;

// The default name "new" identifies records that an operation made or reset; Names prints them as
// "+", so "0a+bc" shows at once where the new one went.
struct cNote {
    std::string m_Name = "new";
};
// A second record type, needed to show that clipboards are kept apart by type.
struct cOtherNote {
    std::string m_Name;
};

// Records named by their letters; "0" stands for a reserved entry 0.
std::vector<cNote> Notes(const std::string& names) {
    std::vector<cNote> v;
    for (char c : names) v.push_back({std::string(1, c)});
    return v;
}
std::string Names(const std::vector<cNote>& v) {
    std::string s;
    for (const cNote& n : v) s += n.m_Name == "new" ? "+" : n.m_Name;
    return s;
}

// A database-like list: entry 0 reserved, 1..5 records, several lines
// selectable, an extra line at the end.
constexpr cListShape kMulti{1, 1, 5, true, true, true};
// The same limits as kMulti. The reserved entry is not counted in them, so a full list such as
// "0abcde" holds six vector entries.
constexpr cListShape kSingle{1, 1, 5, false, false, false};

// Caret and selection are line numbers, not vector indices. With entry 0 reserved, line n shows
// v[n + 1].
cListSelection Lines(int caret, std::vector<int> selected) { return {caret, std::move(selected)}; }

TEST(RecordListTest, LinesAreNumberedFromTheFirstShownRecordWithAnExtraLine) {
    const std::vector<cNote> v = Notes("0ab");
    const auto rows = ListLines<cNote>(kMulti, v, [](int i, const cNote& n) { return n.m_Name + std::to_string(i); });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "1 a1");
    EXPECT_EQ(rows[1], "2 b2");
    EXPECT_EQ(rows[2], std::string(64, '-'));
    EXPECT_EQ(ListLine(kMulti, 0, 120, "x"), "001 x");
    EXPECT_EQ(OpeningSelection(kMulti, 1), cListSelection{});  // only entry 0: nothing to select
    EXPECT_EQ(EditedRecord(kMulti, 3, Lines(1, {1})), 2);
    EXPECT_EQ(EditedRecord(kMulti, 3, Lines(2, {2})), -1);  // the extra line edits nothing
}

// Deleting several lines moves the caret up by the deleted lines in front of it: with 0, 2 and 3
// selected and the caret on 3, two lines go before it and it ends on 1, now "e". When the minimum
// would be broken, deletion runs from the top and stops in time, so "0abc" with all three selected
// keeps "c".
TEST(RecordListTest, InsertAppendAndDeleteKeepCountsAndSelection) {
    struct cCase {
        const char* what;
        std::string before;
        cListShape shape;
        cListSelection sel;
        int op;  // 0 insert, 1 append, 2 delete, 3 delete caret only
        bool done;
        std::string after;
        cListSelection selAfter;
    } cases[] = {
        {"insert at the caret", "0abc", kSingle, Lines(1, {1}), 0, true, "0a+bc", Lines(1, {1})},
        {"insert without a selection", "0", kSingle, {}, 0, true, "0+", Lines(0, {0})},
        {"insert on the extra line", "0ab", kMulti, Lines(2, {2}), 0, true, "0ab+", Lines(2, {2})},
        {"insert at the maximum", "0abcde", kSingle, Lines(0, {0}), 0, false, "0abcde", Lines(0, {0})},
        {"append", "0ab", kSingle, Lines(0, {0}), 1, true, "0ab+", Lines(2, {2})},
        {"append at the maximum", "0abcde", kMulti, Lines(0, {0}), 1, false, "0abcde", Lines(0, {0})},
        {"delete the last moves up", "0abc", kSingle, Lines(2, {2}), 2, true, "0ab", Lines(1, {1})},
        {"delete in the middle", "0abc", kSingle, Lines(1, {1}), 2, true, "0ac", Lines(1, {1})},
        {"delete below the minimum", "0a", kSingle, Lines(0, {0}), 2, false, "0a", Lines(0, {0})},
        {"delete the extra line", "0ab", kMulti, Lines(2, {2}), 2, false, "0ab", Lines(2, {2})},
        {"delete several", "0abcde", kMulti, Lines(3, {0, 2, 3}), 2, true, "0be", Lines(1, {1})},
        {"delete stops at the minimum", "0abc", kMulti, Lines(0, {0, 1, 2}), 2, true, "0c", Lines(0, {0})},
        {"delete the caret only", "0abc", kMulti, Lines(1, {0, 1}), 3, true, "0ac", Lines(1, {1})},
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<cNote> v = Notes(c.before);
        cListSelection sel = c.sel;
        const bool done = c.op == 0   ? InsertRecord(c.shape, v, sel)
                          : c.op == 1 ? AppendRecord(c.shape, v, sel)
                                      : DeleteRecords(c.shape, v, sel, c.op == 3);
        // The records and the selection are compared for refused operations as well, since a
        // refusal must leave both untouched.
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(Names(v), c.after);
        EXPECT_EQ(sel, c.selAfter);
    }
    // Nothing left to show: no selection.
    std::vector<cNote> v = Notes("0ab");
    cListSelection sel = Lines(0, {0, 1});
    // A minimum of 0 lets every shown record go, yet the reserved entry stays because it lies in
    // front of the first shown one.
    EXPECT_TRUE(DeleteRecords(cListShape{1, 0, 5, true, false, false}, v, sel));
    EXPECT_EQ(Names(v), "0");
    EXPECT_EQ(sel, cListSelection{});
}

TEST(RecordListTest, CutAndPasteMoveSelectedRecordsInOrder) {
    std::vector<cNote> v = Notes("0abcdef");
    // The maximum of 10 leaves room for both pastes below: three records remain after the cut,
    // then six, then nine.
    const cListShape shape{1, 1, 10, true, true, true};
    cListSelection sel = Lines(1, {1, 2, 4});
    ASSERT_TRUE(CutRecords(shape, v, sel));
    EXPECT_EQ(Names(v), "0adf");
    sel = cListSelection::Line(3);  // the extra line: paste at the end
    ASSERT_TRUE(PasteRecords(shape, v, sel));
    EXPECT_EQ(Names(v), "0adfbce");
    EXPECT_EQ(sel, Lines(3, {3, 4, 5}));
    sel = cListSelection::Line(0);
    ASSERT_TRUE(PasteRecords(shape, v, sel));  // the clipboard stays filled
    EXPECT_EQ(Names(v), "0bceadfbce");

    // Refusals leave everything, the clipboard included, as it was.
    ASSERT_TRUE(CopyRecords(shape, v, Lines(0, {0})));
    // Ten records besides entry 0 fill the shape exactly, so even the single record on the
    // clipboard does not fit.
    std::vector<cNote> full = Notes("0abcdefghij");
    cListSelection at = cListSelection::Line(2);
    EXPECT_FALSE(PasteRecords(shape, full, at));  // 10 records: no room
    EXPECT_EQ(at, cListSelection::Line(2));
    std::vector<cNote> one = Notes("0z");
    cListSelection none;
    EXPECT_FALSE(PasteRecords(shape, one, none));  // no line selected
    cListSelection z = Lines(0, {0});
    EXPECT_FALSE(CutRecords(shape, one, z));  // the minimum keeps it
    EXPECT_EQ(Names(one), "0z");
    // The copied "b" must survive the refused cut of "z": the minimum has to be checked before the
    // clipboard is overwritten.
    ASSERT_EQ(ListClipboard<cNote>().size(), 1u);
    EXPECT_EQ(ListClipboard<cNote>()[0].m_Name, "b");

    // Each record class has its own clipboard.
    std::vector<cOtherNote> others(2);
    cListSelection first = cListSelection::Line(0);
    // There is room and a line is selected, so the refusal can come only from this type's
    // clipboard being empty, while that of cNote still holds "b".
    EXPECT_FALSE(PasteRecords(cListShape{1, 0, 10}, others, first));
}

TEST(RecordListTest, ClearResetsOnlyShownSelectedRecords) {
    std::vector<cNote> v = Notes("0abc");
    EXPECT_TRUE(ClearRecords(kMulti, v, Lines(0, {0, 2, 3, -1})));
    EXPECT_EQ(Names(v), "0+b+");
    EXPECT_FALSE(ClearRecords(kMulti, v, Lines(3, {3})));  // the extra line
}

// Limits are checked before asking, so a count of 0 or 6 is refused without a question, and
// growing needs none either. After shrinking, a caret past the end goes to the last remaining
// line: from 2 to 0 when one record is left.
TEST(RecordListTest, CountChangesWithinItsLimitsAndAsksBeforeDroppingRecords) {
    struct cCase {
        const char* what;
        int count;
        int caret;
        std::vector<platform::eAnswer> answers;
        bool done;
        std::string after;
        int caretAfter;
        bool asked;
    } cases[] = {
        {"grow", 4, 1, {}, true, "0abc+", 1, false},
        {"same", 3, 2, {}, true, "0abc", 2, false},
        {"shrink, yes", 1, 2, {platform::eAnswer::kYes}, true, "0a", 0, true},
        {"shrink, keeps the caret", 2, 1, {platform::eAnswer::kYes}, true, "0ab", 1, true},
        {"shrink, no", 1, 2, {platform::eAnswer::kNo}, false, "0abc", 2, true},
        {"below the minimum", 0, 2, {}, false, "0abc", 2, false},
        {"above the maximum", 6, 2, {}, false, "0abc", 2, false},
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh shell for each row makes m_Shown count that row's questions alone. It is
        // declared before the installing object and therefore outlives it.
        platform::cHeadlessShell shell;
        shell.m_Answers.assign(c.answers.begin(), c.answers.end());
        const platform::cInstalled<platform::cShell> installed(shell);
        std::vector<cNote> v = Notes("0abc");
        cListSelection sel = cListSelection::Line(c.caret);
        EXPECT_EQ(ChangeRecordCount(kSingle, v, sel, c.count), c.done);
        EXPECT_EQ(Names(v), c.after);
        EXPECT_EQ(sel.caret, c.caretAfter);
        EXPECT_EQ(shell.m_Shown.size(), c.asked ? 1u : 0u);
    }

    // The question names what goes.
    const cCountLoss loss = *CountLoss(cListShape{1, 1, 999}, 13, 10);
    // The 13 passed above is the vector's size with entry 0, while 10 is a count of records
    // without it. Entries 0 to 10 stay, and 11 and 12 go.
    EXPECT_EQ(loss.firstLost, 11);
    EXPECT_EQ(loss.lastLost, 12);
    const std::string question = text::SjisToUtf8(CountLossQuestion(12, 10, loss));
    EXPECT_NE(question.find("データ数を 12 から 10 に減らすと、11 番から 12 番までの 2 個のデータが削除されます"),
              std::string::npos)
        << question;

    // New records can come from the caller (a palette's default record).
    std::vector<cNote> v = Notes("0a");
    cListSelection sel;
    // The callback is given the vector index of each new record: growing from one record to three
    // creates entries 2 and 3.
    ASSERT_TRUE(SetRecordCount<cNote>(kSingle, v, sel, 3, [](std::size_t i) { return cNote{std::to_string(i)}; }));
    EXPECT_EQ(Names(v), "0a23");
    EXPECT_EQ(CountRange(kSingle).max, 5);
}

// The destination is an index in the list as it was before the move, and the run lands in front of
// that entry: moving 2..3 to 7 puts "23" just before "7". A destination equal to the size, 10
// here, means the end.
TEST(RangeMoveTest, MovesCopiesAndDeletesRunsOfEntries) {
    struct cCase {
        cRangeMove move;
        bool done;
        std::string after;
    } cases[] = {
        {{eRangeOp::kMove, 5, 6, 2}, true, "0156234789"},
        {{eRangeOp::kMove, 2, 3, 7}, true, "0145623789"},
        {{eRangeOp::kMove, 2, 3, 10}, true, "0145678923"},  // to the end
        {{eRangeOp::kMove, 2, 3, 2}, false, "0123456789"},
        {{eRangeOp::kMove, 2, 3, 3}, false, "0123456789"},
        {{eRangeOp::kMove, 2, 5, 4}, false, "0123456789"},  // into itself
        {{eRangeOp::kCopyInsert, 1, 2, 10}, true, "012345678912"},
        {{eRangeOp::kCopyInsert, 3, 4, 1}, true, "034123456789"},
        {{eRangeOp::kDelete, 8, 9, 1}, true, "01234567"},
        {{eRangeOp::kDelete, 6, 5, 1}, false, "0123456789"},  // from after to
        {{eRangeOp::kDelete, 0, 1, 1}, false, "0123456789"},  // entry 0 never moves
        {{eRangeOp::kMove, 1, 10, 1}, false, "0123456789"},   // beyond the list
    };
    for (const cCase& c : cases) {
        std::vector<cNote> v = Notes("0123456789");
        EXPECT_EQ(MoveRange(v, c.move, 1000), c.done) << c.after;
        EXPECT_EQ(Names(v), c.after);
    }
    std::vector<cNote> v = Notes("0123");
    // This limit counts entry 0 too: four entries plus two make six, one more than 5.
    EXPECT_FALSE(MoveRange(v, {eRangeOp::kCopyInsert, 1, 2, 1}, 5));  // no room for two more
    // A run can end no later than the last entry, 9, but a destination may lie one past it to
    // reach the end.
    EXPECT_EQ(RangeEndBounds(10).max, 9);
    EXPECT_EQ(RangeDestBounds(10).max, 10);
    EXPECT_FALSE(RangeDestEnabled(eRangeOp::kDelete));
    EXPECT_EQ(text::SjisToUtf8(RangeOpWords()[1]), "コピー＆挿入");
}

}  // namespace
