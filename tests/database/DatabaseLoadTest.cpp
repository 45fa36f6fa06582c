// Loading the ten lists with their fallbacks, the post-load rules, saving,
// and the command-line tool on database files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "database/Database.h"
#include "database/DatabaseBytes.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using namespace dbbytes;
using text::Sjis;

// The loops below go through these names to check that each list has its file.
const char* const kListFiles[] = {"AnimeSet.dat",    "Anime.dat",     "Bmp_CharaExc.dat", "SwordType.dat", "Effect.dat",
                                  "CharaEffect.dat", "ScrEffect.dat", "Picture.dat",      "Sound.dat",     "Bgm.dat"};

// Adds an empty data/database folder to the project, so each list starts without a data file and a
// test writes just those it needs.
class DatabaseLoadTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        std::filesystem::create_directories(m_Folder / "data/database");
    }
};

TEST_F(DatabaseLoadTest, MissingDataFileLoadsTheDefaultCopyAndWritesItInTheCurrentFormat) {
    // The default copy carries version 560. Media records look the same in 560 and 576, so the
    // file written below differs from it only in the version word.
    WriteFile("default/database/Sound.dat",
              ListFile(560, {Media(560, "", ""), Media(560, "jump", "wave\\jump.wav"), Media(560, "hit", "")}).Get());
    ASSERT_EQ(LoadProject(), 1);

    const auto& sounds = g_Project.m_Database.m_Sounds;
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds[1].m_Name, "jump");
    EXPECT_EQ(ReadFile("data/database/Sound.dat"),
              ListFile(576, {Media(576, "", ""), Media(576, "jump", "wave\\jump.wav"), Media(576, "hit", "")}).Get());
}

TEST_F(DatabaseLoadTest, WithoutEitherCopyTheBuiltInContentIsUsedAndWritten) {
    ASSERT_EQ(LoadProject(), 1);
    const cEdDatabase& db = g_Project.m_Database;
    EXPECT_EQ(db.m_AnimeSets.size(), 1u);
    EXPECT_EQ(db.m_Animes.at(1).m_Name, Sjis("アクションA"));
    EXPECT_EQ(db.m_SwordTypes.size(), 1u);
    EXPECT_EQ(db.m_Sounds.size(), 2u);
    // Two sounds give one row: entry 0 is left out, and the row is the number, a blank and the
    // empty name.
    EXPECT_EQ(EntryRows(db.m_Sounds), std::vector<std::string>{"1 "});
    for (const char* file : kListFiles) EXPECT_TRUE(Exists(std::string("data/database/") + file)) << file;
}

// A data file that was read is not written; the read-only load of the tool writes nothing.
TEST_F(DatabaseLoadTest, ReadDataFilesAreLeftAsTheyAre) {
    // The old version makes a rewrite visible, since a saved file would start with 576 instead of
    // 560.
    const std::vector<char> old = ListFile(560, {Media(560, "", ""), Media(560, "a", "b")}).Get();
    WriteFile("data/database/Bgm.dat", old);
    ASSERT_EQ(LoadProject(), 1);
    EXPECT_EQ(ReadFile("data/database/Bgm.dat"), old);

    std::filesystem::remove_all(m_Folder / "data/database");
    std::filesystem::create_directories(m_Folder / "data/database");
    // The lists of the first load are dropped, so the name checked at the end must come from the
    // second one.
    g_Project.Reset();
    ASSERT_EQ(LoadProject(cLoadOptions{.writeBack = false}), 1);
    // Nothing is written, yet the built-in content is in memory, as the next line shows.
    EXPECT_TRUE(std::filesystem::is_empty(m_Folder / "data/database"));
    EXPECT_EQ(g_Project.m_Database.m_Animes.at(0).m_Name, Sjis("なし"));
}

TEST_F(DatabaseLoadTest, ReservedEffectEntriesAreNoEffectAndShortListsReachTheirMinimum) {
    // Kind 3 sits in the reserved entry 0 and is replaced by "no effect", while kind 4 in entry 1
    // stays.
    WriteFile("data/database/CharaEffect.dat", ListFile(576, {KindEffect("", 3), KindEffect("", 4)}).Get());
    // The single record is both too few and reserved: it becomes "no effect", and a second entry
    // with kind 1 is added behind it.
    WriteFile("data/database/ScrEffect.dat", ListFile(576, {KindEffect("", 5)}).Get());
    WriteFile("data/database/Anime.dat", ListFile(576, {}).Get());
    WriteFile("data/database/SwordType.dat", ListFile(576, {}).Get());
    ASSERT_EQ(LoadProject(), 1);

    const cEdDatabase& db = g_Project.m_Database;
    EXPECT_EQ(db.m_CharaEffects.at(0).m_Kind, kEffectKindNone);
    EXPECT_EQ(db.m_CharaEffects.at(1).m_Kind, 4);
    ASSERT_EQ(db.m_ScrEffects.size(), 2u);
    EXPECT_EQ(db.m_ScrEffects[0].m_Kind, kEffectKindNone);
    EXPECT_EQ(db.m_ScrEffects[1].m_Kind, 1);
    EXPECT_EQ(db.m_Animes.size(), 2u);
    EXPECT_EQ(db.m_SwordTypes.size(), 1u);
}

TEST_F(DatabaseLoadTest, SaveWritesAllTenFilesAndReportsAFailure) {
    g_Project.m_Database.m_Bgms.at(1).m_Name = "theme";
    ASSERT_TRUE(g_Project.m_Database.Save().empty());
    for (const char* file : kListFiles) EXPECT_TRUE(Exists(std::string("data/database/") + file)) << file;
    EXPECT_EQ(ReadFile("data/database/Bgm.dat"), ListFile(576, {Media(576, "", ""), Media(576, "theme", "")}).Get());

    // A folder where Bgm.dat belongs: that file alone fails and is named; the
    // other nine are written.
    std::filesystem::remove(m_Folder / "data/database/Bgm.dat");
    // A folder cannot take the name of an existing file, so the file from the first save is
    // removed beforehand.
    std::filesystem::create_directory(m_Folder / "data/database/Bgm.dat");
    // The new name proves that the second save wrote Sound.dat again; without it the file from the
    // first save would pass as well.
    g_Project.m_Database.m_Sounds.at(1).m_Name = "ding";
    EXPECT_EQ(g_Project.m_Database.Save(), std::vector<std::string>{"data\\database\\Bgm.dat"});
    EXPECT_EQ(ReadFile("data/database/Sound.dat"), ListFile(576, {Media(576, "", ""), Media(576, "ding", "")}).Get());
}

// The tool runs the same post-load rules as the editor.
TEST_F(DatabaseLoadTest, ToolResavesAndDumpsDatabaseFiles) {
    WriteFile("in/CharaEffect.dat",
              ListFile(510, {KindEffect("", 4), KindEffect(Sjis("波"), 4, {10, 0, 32, 2, 0})}).Get());
    const std::string tool = QUORVAN_TOOL_PATH;
    ASSERT_EQ(std::system((tool + " resave in/CharaEffect.dat out.dat").c_str()), 0);
    // Entry 0 loses its kind 4. The last parameter turns from 0 into 2 in both records, so
    // clearing the kind of entry 0 does not keep its parameters from being adjusted. The version
    // word goes from 510 to 576.
    EXPECT_EQ(ReadFile("out.dat"),
              ListFile(576, {KindEffect("", 0, {0, 0, 0, 0, 2}), KindEffect(Sjis("波"), 4, {10, 0, 32, 2, 2})}).Get());

    WriteFile("in/Effect.dat", ListFile(576, {Effect(576, "", "", {}), Effect(576, "e", "p", {{3, 4}})}).Get());
    FILE* pipe = ::popen((tool + " dump in/Effect.dat").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    // The output is read to its end first, then pclose waits for the tool and returns its exit
    // status.
    EXPECT_EQ(::pclose(pipe), 0);
    // Only fragments are searched for, so the rest of the output may change. The cell 3 comes from
    // the one frame written above.
    EXPECT_NE(out.find("\"frames\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"cell\": 3"), std::string::npos) << out;
}

}  // namespace
