/*
 * Checks the headless shell, which answers dialogs from queues the test fills and records what it
 * was asked, and the system's free-memory figure. An empty queue stands for a cancelled dialog: no
 * value for one file or folder, an empty list for several files.
 */
#include "platform/Shell.h"

#include <gtest/gtest.h>

namespace {

TEST(HeadlessShell, FileDialogsAnswerFromTheQueueThenCancel) {
    platform::cHeadlessShell shell;
    shell.m_FileAnswers.push_back("data/stg4/a.stg4_576");
    platform::cFileDialog request;
    request.title = "title";
    EXPECT_EQ(shell.OpenFileDialog(request), "data/stg4/a.stg4_576");
    EXPECT_EQ(shell.SaveFileDialog(request), std::nullopt);
    ASSERT_EQ(shell.m_FileDialogs.size(), 2u);
    EXPECT_EQ(shell.m_FileDialogs[1].title, "title");
}

TEST(HeadlessShell, SeveralFilesAndFoldersAnswerFromTheirQueues) {
    platform::cHeadlessShell shell;
    shell.m_FileListAnswers.push_back({"bmp/a.bmp", "bmp/b.bmp"});
    // Folder dialogs take their answer from the same queue as single-file dialogs.
    shell.m_FileAnswers.push_back("bmp/convert");
    const platform::cFileDialog request;
    EXPECT_EQ(shell.OpenFilesDialog(request), (std::vector<std::string>{"bmp/a.bmp", "bmp/b.bmp"}));
    EXPECT_TRUE(shell.OpenFilesDialog(request).empty());
    EXPECT_EQ(shell.FolderDialog(request), "bmp/convert");
    EXPECT_EQ(shell.FolderDialog(request), std::nullopt);
    // Answered or not, all four requests are recorded in one list.
    EXPECT_EQ(shell.m_FileDialogs.size(), 4u);
}

TEST(HeadlessShell, ProgressIsRecordedUntilClosed) {
    platform::cHeadlessShell shell;
    shell.ShowProgress("text", "caption");
    EXPECT_TRUE(shell.m_ProgressOpen);
    shell.CloseProgress();
    EXPECT_FALSE(shell.m_ProgressOpen);
    ASSERT_EQ(shell.m_Progress.size(), 1u);
    EXPECT_EQ(shell.m_Progress[0].second, "caption");
}

TEST(SystemFreeMemory, ReadsTheKernelFigure) { EXPECT_GT(platform::SystemFreeMemory(), 0u); }

}  // namespace
