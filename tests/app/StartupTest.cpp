/*
 * Runs the editor's start and shutdown on a real starter project on disk, checking the messages
 * shown, the state left in g_Project and what the edit configuration file remembers. The fixture
 * generates the project and makes it the current folder, so relative paths such as data and
 * bmp/Block.bmp resolve inside it. Tests damage that folder before the start, or change g_Project
 * and g_StartupDone before the shutdown.
 */
#include "app/Startup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/Project.h"
#include "persist/ProjectFiles.h"
#include "support/RunTool.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace fs = std::filesystem;

namespace {

// Each test starts the editor on a starter project made by the tool.
class StartupTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        ASSERT_EQ(RunTool("new-project --starter proj"), 0);
        fs::current_path(m_Folder / "proj");
    }
    void TearDown() override {
        // The flag is global, so a test that sets it would otherwise affect the next one in the
        // same process.
        g_StartupDone = false;
        fs::current_path(m_Folder);
        cTestProject::TearDown();
    }
};

TEST_F(StartupTest, OpensTheProjectWithItsPicturesAndTheLastStage) {
    ASSERT_TRUE(startup::InitApplication(nullptr));
    EXPECT_TRUE(m_Shell.m_Shown.empty());
    EXPECT_TRUE(g_Project.m_bStageOpen);
    EXPECT_EQ(g_Project.m_StagePath, g_Project.m_EditConfig.m_LastStage);
    EXPECT_FALSE(g_Project.m_Pictures.m_Images[kImageBlock].IsEmpty());
}

TEST_F(StartupTest, AMissingPictureEndsTheStartAndForgetsTheLastStage) {
    fs::remove("bmp/Block.bmp");
    EXPECT_FALSE(startup::InitApplication(nullptr));
    ASSERT_EQ(m_Shell.m_Shown.size(), 2u);
    EXPECT_NE(m_Shell.m_Shown[0].text.find("Block.bmp"), std::string::npos);
    EXPECT_EQ(
        m_Shell.m_Shown[1].text,
        text::Sjis("プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！"));
    // A fresh object loaded from the file shows that the cleared name reached the disk, not just
    // g_Project.
    cEdEditConfig saved;
    ASSERT_TRUE(saved.LoadFile(files::kEditConfig));
    EXPECT_TRUE(saved.m_LastStage.empty());
}

TEST_F(StartupTest, WithoutDataOrDefaultDataTheStartEndsQuietly) {
    fs::remove_all("data");
    EXPECT_FALSE(startup::InitApplication(nullptr));
    EXPECT_TRUE(m_Shell.m_Shown.empty());
}

// The configuration remembers the stage only after a complete start.
TEST_F(StartupTest, ShutdownKeepsTheLastStageOnlyAfterACompleteStart) {
    ASSERT_TRUE(startup::InitApplication(nullptr));
    const std::string opened = g_Project.m_StagePath;
    // The emptied path tells the two outcomes apart: a shutdown that stored it would leave an
    // empty name in the file instead of the opened stage.
    g_Project.m_StagePath.clear();
    startup::ShutdownApplication();
    cEdEditConfig saved;
    ASSERT_TRUE(saved.LoadFile(files::kEditConfig));
    EXPECT_EQ(saved.m_LastStage, opened);

    g_StartupDone = true;
    startup::ShutdownApplication();
    ASSERT_TRUE(saved.LoadFile(files::kEditConfig));
    EXPECT_TRUE(saved.m_LastStage.empty());
}

}  // namespace
