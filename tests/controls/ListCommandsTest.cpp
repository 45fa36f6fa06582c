// List commands: each command a list offers runs the operation it names,
// and the keys of the two modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ListCommands.h"

namespace {

using namespace ctl;

// The default '+' marks a record that a command created or reset, as no test text contains it.
struct cLetter {
    char m_C = '+';
};

std::vector<cLetter> Letters(const std::string& s) {
    std::vector<cLetter> v;
    for (char c : s) v.push_back({c});
    return v;
}
std::string Text(const std::vector<cLetter>& v) {
    std::string s;
    for (const cLetter& l : v) s += l.m_C;
    return s;
}

TEST(ListCommandsTest, EachCommandRunsItsOperation) {
    const cListShape shape{1, 1, 5, false, true, false};
    struct cCase {
        eListCommand command;
        const char* after;  // the vector after the command on "0abc" with line 1 ("b") selected
        int caret;
    };
    const cCase cases[] = {
        {eListCommand::kCut, "0ac", 1},      {eListCommand::kCopy, "0abc", 1},    {eListCommand::kPaste, "0aXbc", 1},
        {eListCommand::kAppend, "0abc+", 3}, {eListCommand::kInsert, "0a+bc", 1}, {eListCommand::kClear, "0a+c", 1},
        {eListCommand::kDelete, "0ac", 1},
    };
    for (const cCase& c : cases) {
        // The clipboard is shared by all lists of cLetter and outlives a round. Without refilling
        // it, the paste row would insert the "b" left by the copy row before it.
        ListClipboard<cLetter>() = Letters("X");
        std::vector<cLetter> v = Letters("0abc");
        cListSelection sel = cListSelection::Line(1);
        EXPECT_TRUE(RunListCommand(c.command, shape, v, sel)) << c.after;
        EXPECT_EQ(Text(v), c.after);
        EXPECT_EQ(sel.caret, c.caret) << c.after;
    }
    // Cut and copy fill the clipboard; the others leave it.
    std::vector<cLetter> v = Letters("0abc");
    cListSelection sel = cListSelection::Line(2);
    ASSERT_TRUE(RunListCommand(eListCommand::kCut, shape, v, sel));
    // The loop last loaded "X", so a plain "c" also shows that cutting replaces the old content
    // instead of adding to it.
    EXPECT_EQ(Text(ListClipboard<cLetter>()), "c");
}

TEST(ListCommandsTest, ModesOfferTheirOwnCommandsOnTheSameKeys) {
    // Returns the first item bound to the key. A missing key fails the test and yields a default
    // item, so the remaining lookups still run.
    auto find = [](eListMode mode, const std::string& key) {
        for (const cListCommandItem& item : ListCommands(mode)) {
            if (item.key == key) return item;
        }
        ADD_FAILURE() << key;
        return cListCommandItem{};
    };
    EXPECT_EQ(find(eListMode::kAppendClear, "Ctrl+I").command, eListCommand::kAppend);
    // Append stays reachable by its key in this mode even though the menu does not list it.
    EXPECT_FALSE(find(eListMode::kAppendClear, "Ctrl+I").bInMenu);
    EXPECT_EQ(find(eListMode::kAppendClear, "Del").command, eListCommand::kClear);
    EXPECT_EQ(find(eListMode::kInsertDelete, "Ctrl+I").command, eListCommand::kInsert);
    EXPECT_EQ(find(eListMode::kInsertDelete, "Del").command, eListCommand::kDelete);
    for (eListMode mode : {eListMode::kAppendClear, eListMode::kInsertDelete}) {
        EXPECT_EQ(find(mode, "Ctrl+X").command, eListCommand::kCut);
        EXPECT_EQ(find(mode, "Ctrl+C").command, eListCommand::kCopy);
        EXPECT_EQ(find(mode, "Ctrl+V").command, eListCommand::kPaste);
    }
}

}  // namespace
