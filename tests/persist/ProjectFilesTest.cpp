/*
 * Checks how a project's data files are found, created and written back. A load tries the copy
 * under data, then the one under default, then built-in content, and normally writes the result to
 * data. The later tests run the start-up steps in order: EnsureDataFolder copies the default data
 * once the user agrees, CreateProjectFolders makes the folders, and LoadProject fills the global
 * g_Project. Questions to the user are answered from m_Shell.m_Answers and recorded in
 * m_Shell.m_Shown.
 */
#include <gtest/gtest.h>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "persist/ProjectFiles.h"
#include "persist/RecordVector.h"
#include "settings/VarNames.h"
#include "support/Bytes.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

using platform::eAnswer;

namespace {

// A variable-name file with `count` records, the first named `first`.
std::vector<char> VarNameFile(int count, const std::string& first) {
    cBytes b;
    b.I32(576).U32(static_cast<uint32_t>(count));
    // The name goes to index 1 because the record at index 0 stays unnamed; with a count below 2,
    // first is not used.
    for (int i = 0; i < count; ++i) b.U32(0).U32(1).Str(i == 1 ? first : "");
    return b.Get();
}

class ProjectFilesTest : public cTestProject {};

TEST_F(ProjectFilesTest, FallbackReadsDataThenDefaultThenBuiltInAndWritesTheDataCopy) {
    struct cCase {
        const char* what;
        bool dataCopy, defaultCopy;
        eLoadedFrom expected;
        std::size_t count;
    };
    // The three counts differ, so the size of the loaded list alone tells which source was read.
    const cCase cases[] = {
        {"data copy", true, true, eLoadedFrom::kData, 10},
        {"default copy", false, true, eLoadedFrom::kDefault, 300},
        {"built-in", false, false, eLoadedFrom::kBuiltIn, 256},
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both folders are cleared because the previous case leaves a written data copy behind,
        // which would otherwise be read first.
        std::filesystem::remove_all(m_Folder / "data");
        std::filesystem::remove_all(m_Folder / "default");
        std::filesystem::create_directories(m_Folder / "data");
        if (c.dataCopy) WriteFile("data/GValInfo.dat", VarNameFile(10, "d"));
        if (c.defaultCopy) WriteFile("default/GValInfo.dat", VarNameFile(300, "x"));
        auto before = ReadFile("data/GValInfo.dat");

        cVarNameList names;
        eLoadedFrom from = LoadWithFallback(
            files::kVarNames, [&](const std::string& p) { return LoadVectorFile(names, p, kVarNameLimit) != 0; },
            [&] { names = DefaultCommonVarNames(); },
            [&](const std::string& p) { return SaveVectorFile(names, p) != 0; }, cLoadOptions{});
        EXPECT_EQ(from, c.expected);
        EXPECT_EQ(names.size(), c.count);
        if (c.dataCopy) {
            EXPECT_EQ(ReadFile("data/GValInfo.dat"), before);  // a readable data copy is not rewritten
        } else if (c.defaultCopy) {
            EXPECT_EQ(ReadFile("data/GValInfo.dat"), VarNameFile(300, "x"));
        } else {
            EXPECT_EQ(ReadFile("data/GValInfo.dat"), VarNameFile(256, ""));
        }
    }
}

TEST_F(ProjectFilesTest, ReadOnlyLoadWritesNothing) {
    // The folder exists, so the missing file further down is due to writeBack being false and not
    // to a failed write.
    std::filesystem::create_directories(m_Folder / "data");
    ASSERT_EQ(LoadProject(cLoadOptions{.writeBack = false}), 1);
    EXPECT_EQ(g_Project.m_VarNames.size(), 256u);
    EXPECT_FALSE(Exists("data/GValInfo.dat"));
}

TEST_F(ProjectFilesTest, DamagedDataCopyFallsBackToTheDefaultCopyAndIsKept) {
    // The header announces five records but a single 32-bit value follows, so reading runs past
    // the end of the file.
    const auto damaged = cBytes().I32(576).U32(5).U32(0).Get();
    WriteFile("data/GValInfo.dat", damaged);
    WriteFile("default/GValInfo.dat", VarNameFile(3, "def"));
    ASSERT_EQ(LoadProject(), 1);
    ASSERT_EQ(g_Project.m_VarNames.size(), 3u);
    EXPECT_EQ(g_Project.m_VarNames[1].name, "def");
    EXPECT_EQ(ReadFile("data/GValInfo.dat"), VarNameFile(3, "def"));
    EXPECT_EQ(ReadFile("data/GValInfo.dat.damaged"), damaged);
}

TEST_F(ProjectFilesTest, EnsureDataFolderAsksOnceAndCopiesTheDefaultData) {
    WriteFile("default/GValInfo.dat", VarNameFile(4, "v"));
    WriteFile("default/database/Anime.dat", {'a'});

    m_Shell.m_Answers = {eAnswer::kNo};
    EXPECT_EQ(EnsureDataFolder(nullptr), 0);
    EXPECT_FALSE(Exists("data"));

    m_Shell.m_Answers = {eAnswer::kYes};
    EXPECT_EQ(EnsureDataFolder(nullptr), 1);
    // The list keeps growing: entry 0 is the question answered with no, entry 1 the one answered
    // with yes.
    ASSERT_EQ(m_Shell.m_Shown.size(), 2u);
    EXPECT_EQ(m_Shell.m_Shown[1].caption, text::Sjis("デフォルトデータ作成の確認"));
    EXPECT_EQ(m_Shell.m_Shown[1].buttons, platform::eButtons::kYesNo);
    EXPECT_EQ(ReadFile("data/database/Anime.dat"), std::vector<char>{'a'});

    EXPECT_EQ(EnsureDataFolder(nullptr), 1);  // data exists: no further question
    EXPECT_EQ(m_Shell.m_Shown.size(), 2u);

    // The project loads from the copy and writes nothing.
    auto time = std::filesystem::last_write_time(m_Folder / "data/GValInfo.dat");
    CreateProjectFolders();
    ASSERT_EQ(LoadProject(), 1);
    EXPECT_EQ(g_Project.m_VarNames.size(), 4u);
    EXPECT_EQ(std::filesystem::last_write_time(m_Folder / "data/GValInfo.dat"), time);
}

TEST_F(ProjectFilesTest, AProjectWithOnlyDefaultDataBecomesAFullProject) {
    // A complete default copy: what a project load writes from built-in content.
    CreateProjectFolders();
    ASSERT_EQ(LoadProject(), 1);
    // Turns the files just written into the default set and leaves the project without a data
    // folder. The stage is then added by hand.
    std::filesystem::rename(m_Folder / "data", m_Folder / "default");
    ASSERT_EQ(g_Project.m_Stage.SaveFile("default\\stg4\\Default.stg4_576"), 1);
    std::vector<std::string> defaults;
    for (const auto& e : std::filesystem::recursive_directory_iterator(m_Folder / "default")) {
        if (e.is_regular_file()) defaults.push_back(std::filesystem::relative(e.path(), m_Folder / "default").string());
    }
    // Guards the comparison loop below, which would pass without checking anything if the list
    // were empty.
    ASSERT_EQ(defaults.size(), 16u);

    // Drops the content still in memory, so what is loaded next has to come from the copied files.
    g_Project.Reset();
    m_Shell.m_Answers = {eAnswer::kYes};
    ASSERT_EQ(EnsureDataFolder(nullptr), 1);
    CreateProjectFolders();
    ASSERT_EQ(LoadProject(), 1);
    EXPECT_EQ(m_Shell.m_Shown.size(), 1u);
    for (const std::string& file : defaults) {
        // Compared byte by byte: neither the copying nor the load after it may alter a file.
        EXPECT_EQ(ReadFile("data/" + file), ReadFile("default/" + file)) << file;
    }
    EXPECT_FALSE(g_Project.m_bStageOpen);
}

TEST_F(ProjectFilesTest, EnsureDataFolderWithoutAnyDataEndsQuietly) {
    // With neither data nor default present there is nothing to copy, so the result is 0 and no
    // question is shown.
    EXPECT_EQ(EnsureDataFolder(nullptr), 0);
    EXPECT_TRUE(m_Shell.m_Shown.empty());
}

TEST_F(ProjectFilesTest, DefaultStageIsCopiedOnlyWhenDataHasNone) {
    WriteFile("default/stg4/Default.stg4_560", {'o'});
    WriteFile("default/stg4/Default.stg4_576", {'n'});
    CreateProjectFolders();
    CopyDefaultStage();
    EXPECT_EQ(ReadFile("data/stg4/Default.stg4_576"), std::vector<char>{'n'});
    EXPECT_FALSE(Exists("data/stg4/Default.stg4_560"));

    std::filesystem::remove(m_Folder / "data/stg4/Default.stg4_576");
    // Any version in data counts as present: 500 is older than the default's 576 and still
    // prevents the copy.
    WriteFile("data/stg4/Default.stg4_500", {'k'});
    CopyDefaultStage();
    EXPECT_FALSE(Exists("data/stg4/Default.stg4_576"));
}

TEST_F(ProjectFilesTest, SaveAtExitWritesTheConfigurationOnlyAfterACompleteStart) {
    CreateProjectFolders();
    g_Project.m_VarNames[1].name = "hp";
    g_Project.m_StagePath = ".\\data\\stg4\\a.stg4_576";
    SaveAtExit(false);
    // 8 bytes of version and count, 12 for each of the 256 records with an empty name, and 3 more
    // for the name "hp": 3083 in total.
    EXPECT_EQ(ReadFile("data/GValInfo.dat").size(), 4 + 4 + 256 * 12 + 3);
    EXPECT_FALSE(Exists("e_data/EditConfig.dat"));

    SaveAtExit(true);
    // Clears the stage path in memory, so the value checked below can only come from the saved
    // configuration.
    g_Project.Reset();
    LoadEditConfig();
    EXPECT_EQ(g_Project.m_EditConfig.m_LastStage, ".\\data\\stg4\\a.stg4_576");
}

}  // namespace
