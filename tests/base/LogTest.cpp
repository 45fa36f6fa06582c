/*
 * Exercises the report log, the debug log and the message boxes through the files they write and
 * the messages the test shell records. The fixture gives each test a new report log in its own
 * folder and switches the debug log off afterwards, since both settings outlast a single test.
 * ReportLines reads the log back from disk, so the checks see what was really written.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "base/CheckedIndex.h"
#include "base/Log.h"
#include "base/Messages.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

class LogTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        ASSERT_EQ(CreateReportLog((m_Folder / "Report_Editor.txt").string()), 1);
    }
    void TearDown() override {
        CreateReportLog("");
        SetDebugLog(0, "EC_Editor.txt");
        cTestProject::TearDown();
    }
    std::vector<std::string> ReportLines() {
        auto bytes = ReadFile("Report_Editor.txt");
        std::istringstream in(std::string(bytes.begin(), bytes.end()));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(LogTest, ReportLogHoldsTheVersionLineAndTheSystemReport) {
    ReportLog("App : ver %s", "576");
    ASSERT_EQ(WriteSystemReport(), 1);
    auto lines = ReportLines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "App : ver 576");
    const char* prefixes[] = {"OS : ", "CPU : ", "Mem Total : ", "Mem Free : ", "Vir Total : ", "Vir Free : ",
                              "HD Free : "};
    // rfind with position 0 can only match at the start of the line, which makes it a prefix test.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(lines[i + 1].rfind(prefixes[i], 0), 0u) << lines[i + 1];
    // The prefix "HD Free : " is 10 characters long, and stod stops at whatever follows the
    // number.
    double hd = std::stod(lines[7].substr(10));
    EXPECT_LE(hd, 2048.0);  // free space is reported up to 2 GB
}

TEST_F(LogTest, IndexErrorsGoToTheReportLogAndCloseTheMainFrame) {
    std::vector<int> v = {1, 2, 3};
    // An index past the end is logged and yields the first element, so the caller still gets a
    // valid reference while the close request is pending.
    EXPECT_EQ(&CheckedAt(v, 5), &v[0]);
    EXPECT_EQ(m_Shell.m_CloseRequests, 1);
    ReportIndexError("err L[%d] ( %d , %d )", 7, 2, 16);
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{"err V[5] ( 3 , 4 )", "err L[7] ( 2 , 16 )"}));

    std::vector<int> empty;
    // With no first element to fall back on, the call has to throw.
    EXPECT_THROW(CheckedAt(empty, 0), std::out_of_range);
}

TEST_F(LogTest, DebugLogIsCreatedOnlyWhenSwitchedOn) {
    DebugLog("off");
    DebugMessage("off %d", 1);
    EXPECT_FALSE(Exists("EC_Editor.txt"));
    EXPECT_TRUE(m_Shell.m_Shown.empty());

    SetDebugLog(1, (m_Folder / "EC_Editor.txt").string());
    // The echo variant writes the same line to both logs, but the debug log gets it only while
    // switched on.
    ReportLogEcho("both %d", 2);
    auto debug = ReadFile("EC_Editor.txt");
    EXPECT_EQ(std::string(debug.begin(), debug.end()), "both 2\n");
    EXPECT_EQ(ReportLines(), std::vector<std::string>{"both 2"});
}

TEST_F(LogTest, LongMessagesAreCutAtACharacterBoundary) {
    // 1022 ASCII bytes and then a double-byte character: the character would
    // end at byte 1024, past the 1023 the buffer holds, so it is dropped whole.
    std::string text(1022, 'a');
    // This character is 0x95 0x5C in Shift-JIS, so a plain cut after 1023 bytes would leave a lone
    // lead byte at the end.
    text += text::Sjis("表");
    ErrorBoxf("%s", text.c_str());
    ASSERT_EQ(m_Shell.m_Shown.size(), 1u);
    EXPECT_EQ(m_Shell.m_Shown[0].text, std::string(1022, 'a'));
    EXPECT_EQ(m_Shell.m_Shown[0].caption, text::Sjis("エラー"));

    ReportOutOfMemory();
    EXPECT_EQ(m_Shell.m_Shown[1].text, text::Sjis("メモリが不足しています！"));
    EXPECT_EQ(m_Shell.m_CloseRequests, 1);

    // One answer is queued, so the first question uses it up and the second finds none.
    m_Shell.m_Answers = {platform::eAnswer::kYes};
    EXPECT_TRUE(ConfirmExit(nullptr));
    EXPECT_FALSE(ConfirmExit(nullptr));  // unanswered: declined
    EXPECT_EQ(m_Shell.m_Shown[2].caption, text::Sjis("終了確認"));
}

}  // namespace
