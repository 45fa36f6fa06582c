// The database dialog's OK: the edited lists written into the project and
// its files, and what follows when the dialog closes.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/DatabaseApply.h"
#include "app/Project.h"
#include "persist/ProjectFiles.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

class DatabaseApplyTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        CreateProjectFolders();
        // Puts the database files on disk, so the tests have a file to read, replace and compare.
        ASSERT_TRUE(g_Project.m_Database.Save().empty());
    }
};

TEST_F(DatabaseApplyTest, AFileThatCannotBeWrittenIsNamedAndTheOthersAreWritten) {
    const std::vector<char> oldBgm = ReadFile("data/database/Bgm.dat");
    std::filesystem::remove(m_Folder / "data/database/Bgm.dat");
    // A folder bearing the file's name makes the write fail, while Sound.dat beside it can still
    // be written.
    std::filesystem::create_directory(m_Folder / "data/database/Bgm.dat");
    cEdDatabase edited = g_Project.m_Database;
    edited.m_Sounds.at(1).m_Name = "ding";
    edited.m_Bgms.at(1).m_Name = "theme";

    // The result lists only the paths that failed, relative to the project and with backslashes.
    EXPECT_EQ(ApplyDatabase(edited), std::vector<std::string>{"data\\database\\Bgm.dat"});
    ASSERT_EQ(m_Shell.m_Shown.size(), 1u);
    EXPECT_EQ(m_Shell.m_Shown[0].caption, text::Sjis("エラー"));
    EXPECT_NE(m_Shell.m_Shown[0].text.find("data\\database\\Bgm.dat"), std::string::npos);
    EXPECT_EQ(m_Shell.m_Shown[0].text.find("Sound.dat"), std::string::npos);
    EXPECT_EQ(g_Project.m_Database.m_Bgms.at(1).m_Name, "theme");  // memory holds the edit for a retry

    // Once the folder is gone the same apply writes everything, silently.
    std::filesystem::remove(m_Folder / "data/database/Bgm.dat");
    // Drops the first apply's message, so that the check below sees only what the second one
    // shows.
    m_Shell.m_Shown.clear();
    EXPECT_TRUE(ApplyDatabase(edited).empty());
    EXPECT_TRUE(m_Shell.m_Shown.empty());
    EXPECT_NE(ReadFile("data/database/Bgm.dat"), oldBgm);
    // The database counts as saved only now that no file has failed.
    EXPECT_FALSE(g_Project.m_Docs.Modified(kDocDatabase));
}

TEST_F(DatabaseApplyTest, ClosingChecksThePalettesAgainstTheShortenedLists) {
    std::vector<cEdChara>& charas = g_Project.m_CommonPalette.m_Charas;
    charas.resize(2);
    charas[1].graphicKind = kSheetCharaBmp;
    charas[1].graphic = 5;
    // Six entries are numbers 0 to 5, so graphic 5 is the last one that still exists and is kept.
    g_Project.m_Database.m_CharaBmps.resize(6);
    AfterDatabase();
    EXPECT_EQ(charas[1].graphic, 5);

    g_Project.m_Database.m_CharaBmps.resize(4);  // "データ数" 3
    AfterDatabase();
    // With four entries the highest number is 3, so 5 points past the end and is set to 1. The
    // palette is not marked modified by this correction.
    EXPECT_EQ(charas[1].graphic, 1);
    EXPECT_FALSE(g_Project.m_Docs.Modified(kDocCommonPalette));
}

}  // namespace
