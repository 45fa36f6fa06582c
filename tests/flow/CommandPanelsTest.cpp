// The panels a command dialog adds under its fields, kind by kind.
#include <gtest/gtest.h>

#include "flow/CommandPanels.h"

namespace {

TEST(CommandPanels, OnlyTheKindsWhoseTextNamesVariablesAddAPanel) {
    for (int k = 0; k < kCmdKindCount; ++k) {
        const auto kind = static_cast<eCommandKind>(k);
        const eCommandPanel expected = kind == kCmdRunCode   ? eCommandPanel::kCode
                                       : kind == kCmdMessage ? eCommandPanel::kVariableLists
                                                             : eCommandPanel::kNone;
        EXPECT_EQ(ExtraPanelOf(kind), expected) << k;
    }
}

}  // namespace
