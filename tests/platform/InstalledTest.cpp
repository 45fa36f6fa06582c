#include "platform/Installed.h"

#include <gtest/gtest.h>

#include "platform/Shell.h"

namespace {

using platform::cInstalled;
using platform::cShell;

// The innermost installer wins; each puts back what it found, and the
// accessor's own default returns once none is left.
TEST(Installed, NestedInstallersRestoreInTurnAndTheDefaultReturns) {
    cShell& fallback = platform::Shell();
    platform::cHeadlessShell outer;
    platform::cHeadlessShell inner;
    {
        const cInstalled<cShell> installedOuter(outer);
        EXPECT_EQ(&platform::Shell(), &outer);
        {
            const cInstalled<cShell> installedInner(inner);
            EXPECT_EQ(&platform::Shell(), &inner);
            EXPECT_EQ(cInstalled<cShell>::Current(), &inner);
        }
        EXPECT_EQ(&platform::Shell(), &outer);
    }
    EXPECT_EQ(&platform::Shell(), &fallback);
    EXPECT_EQ(cInstalled<cShell>::Current(), nullptr);
}

}  // namespace
