#include <gtest/gtest.h>


#include "support/Bytes.h"
#include "support/RunTool.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

class ToolTest : public cTestProject {
protected:
    cToolRun Run(const std::string& arguments) { return RunToolCaptured(arguments); }
};

std::vector<char> VarNames() {
    cBytes b;
    b.I32(576).U32(3);
    b.U32(0).U32(1).Str("");
    b.U32(0).U32(1).Str(text::Sjis("体力"));
    b.U32(0).U32(1).Str("");
    return b.Get();
}

TEST_F(ToolTest, ResaveRoundTripsAVariableNameFileByteForByte) {
    WriteFile("in/GValInfo.dat", VarNames());
    cToolRun run = Run("resave in/GValInfo.dat out.dat");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile("out.dat"), VarNames());

    // An older version is written back in the current one.
    auto old = VarNames();
    old[0] = static_cast<char>(0x2C);  // version 300
    WriteFile("old.bin", old);
    ASSERT_EQ(Run("resave --type varnames old.bin out2.dat").exitCode, 0);
    EXPECT_EQ(ReadFile("out2.dat"), VarNames());
}

TEST_F(ToolTest, FailuresGiveOneLineAndNoOutput) {
    auto damaged = VarNames();
    damaged.resize(damaged.size() - 5);
    WriteFile("GValInfo.dat", damaged);
    WriteFile("unknown.xyz", VarNames());
    struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"resave GValInfo.dat out.dat", "cannot read"},
        {"resave missing/GValInfo.dat out.dat", "cannot read"},
        {"resave unknown.xyz out.dat", "cannot tell the file type"},
        {"resave --type nosuch GValInfo.dat out.dat", "unknown file type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        cToolRun run = Run(c.arguments);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        EXPECT_FALSE(Exists("out.dat"));
    }
}

TEST_F(ToolTest, DumpShowsTextsAsUtf8AndNewProjectCreatesTheDataFiles) {
    WriteFile("GValInfo.dat", VarNames());
    cToolRun run = Run("dump GValInfo.dat");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"name\": \"体力\""), std::string::npos) << run.out;

    ASSERT_EQ(Run("new-project proj").exitCode, 0);
    EXPECT_TRUE(Exists("proj/data/GValInfo.dat"));
    EXPECT_TRUE(Exists("proj/data/stg4/old_ver"));
    EXPECT_TRUE(Exists("proj/user_data/rpl4"));
    cToolRun again = Run("resave --project proj proj/data/GValInfo.dat copy.dat");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(ReadFile("copy.dat"), ReadFile("proj/data/GValInfo.dat"));
}

}  // namespace
