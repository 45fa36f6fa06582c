/*
 * Tests the list operations on plain strings, apart from any project data. Copy returns the
 * selected rows, Delete and Paste change the list within a minimum and maximum count, and each
 * edit returns a status with the selection to show next. The line after the last row is a valid
 * place to insert but stands for no row. A refused edit leaves both the list and the selection as
 * they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/ListEdit.h"

namespace {

using Rows = std::vector<std::string>;

// At least one row must stay and at most six fit, so the tests reach both limits with short lists.
constexpr cCountLimits kLimits{1, 6};

cListSelection Lines(int caret, std::vector<int> lines) { return {caret, std::move(lines)}; }

void ExpectSelection(const cEditResult& r, int caret, const std::vector<int>& lines) {
    EXPECT_EQ(r.selection.m_Caret, caret);
    EXPECT_EQ(r.selection.m_Lines, lines);
}

TEST(ListEditTest, CutAndPasteMovesTheSelectedRowsInOrderBeforeTheCaret) {
    Rows rows = {"a", "b", "c", "d", "e"};
    Rows clipboard = listedit::Copy(rows, Lines(3, {1, 3, 4}));
    cEditResult cut = listedit::Delete(rows, Lines(3, {1, 3, 4}), kLimits);
    ASSERT_TRUE(cut.Done());
    EXPECT_EQ(rows, (Rows{"a", "c"}));
    // Its own record went and nothing follows it: the caret moves to the last row.
    ExpectSelection(cut, 1, {1});

    cEditResult pasted = listedit::Paste(rows, Lines(0, {0}), kLimits, clipboard);
    ASSERT_TRUE(pasted.Done());
    EXPECT_EQ(rows, (Rows{"b", "d", "e", "a", "c"}));
    ExpectSelection(pasted, 0, {0, 1, 2});
}

TEST(ListEditTest, TheExtraLineAppendsAndIsNeverCopiedOrDeleted) {
    Rows rows = {"a", "b"};
    EXPECT_TRUE(listedit::Copy(rows, Lines(2, {2})).empty());
    EXPECT_EQ(listedit::Delete(rows, Lines(2, {2}), kLimits).status, eEditStatus::kRefused);

    cEditResult inserted = listedit::Insert(rows, Lines(2, {2}), kLimits, std::string("x"));
    EXPECT_EQ(rows, (Rows{"a", "b", "x"}));
    ExpectSelection(inserted, 2, {2});
    cEditResult pasted = listedit::Paste(rows, Lines(3, {3}), kLimits, Rows{"y"});
    EXPECT_EQ(rows, (Rows{"a", "b", "x", "y"}));
    ExpectSelection(pasted, 3, {3});
}

TEST(ListEditTest, DeleteKeepsTheMinimumAndTheCaretFollowsItsRecord) {
    Rows rows = {"a", "b", "c", "d"};
    cEditResult r = listedit::Delete(rows, Lines(3, {1, 0, 1}), kLimits);  // in any order, each once
    EXPECT_EQ(rows, (Rows{"c", "d"}));
    ExpectSelection(r, 1, {1});  // still on "d"

    // Stops at the minimum, from the top.
    r = listedit::Delete(rows, Lines(0, {0, 1}), kLimits);
    EXPECT_EQ(rows, (Rows{"d"}));
    ExpectSelection(r, 0, {0});
    EXPECT_EQ(listedit::Delete(rows, Lines(0, {0}), kLimits).status, eEditStatus::kRefused);

    // A list that may become empty selects its extra line.
    r = listedit::Delete(rows, Lines(0, {0}), cCountLimits{0, 6});
    EXPECT_TRUE(rows.empty());
    ExpectSelection(r, 0, {0});
}

TEST(ListEditTest, RefusalsChangeNeitherTheListNorTheSelection) {
    const Rows full = {"a", "b", "c", "d", "e", "f"};
    const Rows five = {"a", "b", "c", "d", "e"};
    struct cCase {
        const char* what;
        Rows rows;
        cListSelection sel;
        Rows paste;
    };
    // Each case breaks one condition. In the last, five rows and two more would make seven against
    // a maximum of six, and the paste is refused whole instead of inserting the one row that fits.
    const cCase cases[] = {
        {"no selected line", five, Lines(2, {}), {"x"}},
        {"empty clipboard", five, Lines(2, {2}), {}},
        {"full list", full, Lines(2, {2}), {"x"}},
        {"more than fits", five, Lines(2, {2}), {"x", "y"}},
    };
    for (const cCase& c : cases) {
        Rows rows = c.rows;
        cEditResult r = listedit::Paste(rows, c.sel, kLimits, c.paste);
        EXPECT_EQ(r.status, eEditStatus::kRefused) << c.what;
        EXPECT_EQ(rows, c.rows) << c.what;
        EXPECT_EQ(r.selection.m_Caret, c.sel.m_Caret) << c.what;
        EXPECT_EQ(r.selection.m_Lines, c.sel.m_Lines) << c.what;
    }
    Rows rows = full;
    EXPECT_EQ(listedit::Insert(rows, Lines(0, {0}), kLimits, std::string("x")).status, eEditStatus::kRefused);
    EXPECT_EQ(rows, full);
}

}  // namespace
