// The system settings in the project load and in the command-line tool.
#include <gtest/gtest.h>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "persist/ProjectFiles.h"
#include "persist/RecordVector.h"
#include "support/RunTool.h"
#include "support/TestProject.h"

namespace {

// Prepares the project folders on top of the base set-up, since these tests run the whole project
// load and put their files in data.
class SystemLoadTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        CreateProjectFolders();
    }
    // Gets the expected bytes by saving fresh settings, so these tests follow the current defaults
    // and do not repeat the layout.
    std::vector<char> NewSettingsBytes() {
        cEdSystem fresh;
        EXPECT_EQ(fresh.SaveFile("fresh.dat"), 1);
        return ReadFile("fresh.dat");
    }
};

TEST_F(SystemLoadTest, WithoutEitherCopyTheNewSettingsAreWritten) {
    g_Project.m_System.m_WorldCount = 3;  // what a failed load would leave behind
    ASSERT_EQ(LoadProject(), 1);
    EXPECT_EQ(g_Project.m_System.m_WorldCount, 40u);
    EXPECT_EQ(ReadFile("data/System.dat"), NewSettingsBytes());
}

TEST_F(SystemLoadTest, TheDefaultCopyIsReadAndWrittenToData) {
    cEdSystem shipped;
    // 7 differs from the 40 worlds of new settings, so the result shows which source was used.
    shipped.m_WorldCount = 7;
    std::filesystem::create_directory(m_Folder / "default");
    ASSERT_EQ(shipped.SaveFile("default\\System.dat"), 1);
    ASSERT_EQ(LoadProject(), 1);
    EXPECT_EQ(g_Project.m_System.m_WorldCount, 7u);
    EXPECT_EQ(ReadFile("data/System.dat"), ReadFile("default/System.dat"));
}

TEST_F(SystemLoadTest, AReadableDataCopyIsNotRewritten) {
    cEdSystem s;
    s.m_MenuMusic = {1, 1};  // short: filled in memory, so a rewrite would show
    ASSERT_EQ(s.SaveFile("data\\System.dat"), 1);
    std::vector<char> bytes = ReadFile("data/System.dat");
    ASSERT_EQ(LoadProject(), 1);
    EXPECT_EQ(g_Project.m_System.m_MenuMusic, (std::vector<int32_t>{1, 1, 0, 0}));
    EXPECT_EQ(ReadFile("data/System.dat"), bytes);
}

TEST_F(SystemLoadTest, MenuMusicIsCheckedAgainstTheLoadedBgmList) {
    std::vector<cEdBgm> bgms(3);
    ASSERT_EQ(SaveVectorFile(bgms, "data\\database\\Bgm.dat"), 1);
    cEdSystem s;
    // The save also checks the numbers, so the list is made long enough for 5 and 3 to reach the
    // file. After the reset, the load finds only the three pieces of Bgm.dat, and the 5 and 3
    // become 0. This works only if the music list is in place when the numbers are checked.
    g_Project.m_Database.m_Bgms.resize(8);
    s.m_MenuMusic = {5, 2, 3, 0};
    ASSERT_EQ(s.SaveFile("data\\System.dat"), 1);
    g_Project.Reset();
    ASSERT_EQ(LoadProject(), 1);
    EXPECT_EQ(g_Project.m_System.m_MenuMusic, (std::vector<int32_t>{0, 2, 0, 0}));
}

TEST_F(SystemLoadTest, ToolResavesAndDumpsTheFile) {
    cEdSystem s;
    s.m_GameTitle = "\x83\x5C";  // a trail byte 0x5C, as in many Japanese titles
    s.m_Terms[3] = "x";
    ASSERT_EQ(s.SaveFile("System.dat"), 1);
    EXPECT_EQ(RunTool("resave System.dat out.dat"), 0);
    EXPECT_EQ(ReadFile("out.dat"), ReadFile("System.dat"));
    EXPECT_EQ(RunTool("dump System.dat"), 0);
    // Two bytes cannot even hold the version number. The tool has to report the failure by its
    // exit code and leave no output file behind.
    WriteFile("broken/System.dat", {1, 2});
    EXPECT_NE(RunTool("resave broken/System.dat out2.dat"), 0);
    EXPECT_FALSE(Exists("out2.dat"));
}

}  // namespace
