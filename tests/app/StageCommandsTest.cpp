#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/Project.h"
#include "app/StageCommands.h"
#include "persist/ByteStream.h"
#include "persist/DataVersion.h"
#include "persist/ProjectFiles.h"
#include "platform/Installed.h"
#include "settings/ProjectOption.h"
#include "stage/StageHistoryHook.h"
#include "stage/StageLoad.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kStage = ".\\data\\stg4\\a.stg4_576";
constexpr const char* kStageFile = "data/stg4/a.stg4_576";
constexpr const char* kBackupFile = "data/work/a.stg4_576";

class cCountingHistory : public cStageHistoryHook {
public:
    void Clear() override { ++m_Clears; }
    void Allocate() override { ++m_Allocations; }
    int m_Clears = 0;
    int m_Allocations = 0;
};

class StageCommandsTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        CreateProjectFolders();
        m_InstalledHistory.emplace(m_History);
    }
    void TearDown() override {
        SetFileWriteLimit(nullptr);
        m_InstalledHistory.reset();
        cTestProject::TearDown();
    }

    std::string Native(const std::string& relative) const { return (m_Folder / relative).string(); }

    // Writes a stage whose block (0, 0) has `graphic` (and a player) at `relative`.
    void WriteStage(const std::string& relative, uint16_t graphic, int version = kDataVersion) {
        cEdStage s;
        s.BlockAt(0, 0).graphic = graphic;
        s.CharaAt(1, 1).graphic = 3;
        s.CharaAt(1, 1).m_Control = kControlPlayer;
        g_SaveVersion = version;
        ASSERT_EQ(s.SaveFile(Native(relative)), 1);
        g_SaveVersion = kDataVersion;
    }

    // Opens `relative` through the open command.
    void Open(const std::string& relative) {
        m_Shell.m_FileAnswers.push_back(Native(relative));
        ASSERT_EQ(OpenStage(), 1);
    }

    // The block (0, 0) of the stage file at a stored path, as the next open finds it.
    static int GraphicOnDisk(const std::string& path) {
        cEdStage s;
        return LoadStageFile(s, path, false) ? s.BlockAt(0, 0).graphic : -1;
    }

    std::string Message(std::size_t i) const { return text::SjisToUtf8(m_Shell.m_Shown.at(i).text); }

    cCountingHistory m_History;
    std::optional<platform::cInstalled<cStageHistoryHook>> m_InstalledHistory;
};

TEST_F(StageCommandsTest, OpenSetsTheStageAndAFailedOpenKeepsThePreviousOne) {
    WriteStage(kStageFile, 7);
    Open(kStageFile);
    EXPECT_TRUE(g_Project.m_bStageOpen);
    EXPECT_EQ(g_Project.m_StagePath, kStage);
    EXPECT_FALSE(g_Project.m_Docs.Modified(kDocStage));
    EXPECT_EQ(g_Project.m_Stage.BlockAt(0, 0).graphic, 7);
    EXPECT_EQ(m_Shell.m_FileDialogs.back().filterText, "StageFile ( *.stg4_* )");
    EXPECT_EQ(m_Shell.m_Progress.back().first, text::Sjis("ステージを読み込んでいます..."));
    EXPECT_EQ(m_History.m_Clears, 1);
    EXPECT_EQ(m_History.m_Allocations, 1);

    // Cancelled, unreadable, cut short without a backup: the editor goes on
    // with the stage it had, its file, flags and history.
    g_Project.m_Stage.BlockAt(2, 2).graphic = 4;
    g_Project.m_Docs.Changed({kDocStage});
    WriteFile("data/stg4/foreign.stg4_576", {1, 2, 3, 4, 5, 6, 7, 8});
    auto cut = ReadFile(kStageFile);
    cut.resize(cut.size() / 2);
    WriteFile("data/stg4/cut.stg4_576", cut);
    EXPECT_EQ(OpenStage(), 0);
    for (const char* file : {"data/stg4/foreign.stg4_576", "data/stg4/cut.stg4_576"}) {
        SCOPED_TRACE(file);
        m_Shell.m_Shown.clear();
        m_Shell.m_FileAnswers.push_back(Native(file));
        EXPECT_EQ(OpenStage(), 0);
        EXPECT_EQ(m_Shell.m_Shown.size(), 1u);
        EXPECT_FALSE(m_Shell.m_ProgressOpen);
    }
    EXPECT_NE(Message(0).find("破損しています"), std::string::npos);
    EXPECT_EQ(ReadFile("data/stg4/cut.stg4_576"), cut);
    EXPECT_EQ(m_Shell.m_CloseRequests, 0);
    EXPECT_EQ(g_Project.m_StagePath, kStage);
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocStage));
    EXPECT_EQ(g_Project.m_Stage.BlockAt(2, 2).graphic, 4);
    EXPECT_EQ(m_History.m_Clears, 1);
}

TEST_F(StageCommandsTest, OverwriteWritesOnlyWhatChangedAndWarnsWithoutAPlayer) {
    WriteStage(kStageFile, 7);
    Open(kStageFile);
    const auto before = ReadFile(kStageFile);

    // Not modified: Ctrl+S writes nothing, even when the stage differs from its file.
    g_Project.m_Stage.BlockAt(0, 0).graphic = 8;
    EXPECT_EQ(SaveStage(1), 1);
    EXPECT_EQ(ReadFile(kStageFile), before);
    EXPECT_TRUE(m_Shell.m_Shown.empty());
    const std::size_t progressBefore = m_Shell.m_Progress.size();

    // Modified, and the player gone: a warning, then the file is written.
    g_Project.m_Stage.CharaAt(1, 1) = cEdChara();
    g_Project.m_Docs.Changed({kDocStage});
    EXPECT_EQ(SaveStage(1), 1);
    ASSERT_EQ(m_Shell.m_Shown.size(), 1u);
    EXPECT_EQ(Message(0), "まだプレイヤーが配置されていないので遊ぶことはできません！");
    EXPECT_EQ(m_Shell.m_Shown[0].caption, text::Sjis("警告"));
    EXPECT_EQ(GraphicOnDisk(kStage), 8);
    EXPECT_FALSE(g_Project.m_Docs.Modified(kDocStage));
    EXPECT_FALSE(Exists(kBackupFile));
    EXPECT_EQ(m_Shell.m_Progress.size(), progressBefore + 1);
    EXPECT_FALSE(m_Shell.m_ProgressOpen);
    EXPECT_EQ(m_Shell.m_FileDialogs.size(), 1u);  // only the open's
}

// An overwrite that fails part-way, after any number of bytes, leaves the
// previous file for the next open, the backup in place, the stage modified,
// and the user told which file was not written; a complete one is what the
// next open finds.
TEST_F(StageCommandsTest, AnInterruptedSaveLosesNothing) {
    WriteStage(kStageFile, 1);
    const auto previous = ReadFile(kStageFile);
    Open(kStageFile);
    g_Project.m_Stage.BlockAt(0, 0).graphic = 2;
    ASSERT_EQ(g_Project.m_Stage.SaveFile("new.stg4_576"), 1);
    const std::size_t size = ReadFile("new.stg4_576").size();

    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{4}, std::size_t{9}, size / 3, size / 2, size - 5,
                          size - 4, size - 1, size}) {
        SCOPED_TRACE(n);
        WriteFile(kStageFile, previous);
        m_Shell.m_Shown.clear();
        g_Project.m_Docs.Changed({kDocStage});
        SetFileWriteLimit(
            [n](std::size_t written, std::size_t next) { return std::min(next, n - std::min(n, written)); });
        const int saved = SaveStage(1);
        SetFileWriteLimit(nullptr);

        EXPECT_EQ(saved, n == size ? 1 : 0);
        EXPECT_EQ(GraphicOnDisk(kStage), saved ? 2 : 1);
        EXPECT_EQ(g_Project.m_Docs.Modified(kDocStage), !saved);
        EXPECT_FALSE(m_Shell.m_ProgressOpen);
        if (saved) continue;
        EXPECT_EQ(ReadFile(kBackupFile), previous);
        ASSERT_EQ(m_Shell.m_Shown.size(), 1u);
        EXPECT_NE(Message(0).find("ステージファイル .\\data\\stg4\\a.stg4_576 を保存できませんでした！"),
                  std::string::npos)
            << Message(0);
    }
}

// The same with the program ending at that point: whatever the next open
// finds is one whole stage, the previous one until the new one is complete.
TEST_F(StageCommandsTest, ASaveCutShortByTheProgramEndingLosesNothing) {
    WriteStage(kStageFile, 1);
    const auto previous = ReadFile(kStageFile);
    Open(kStageFile);
    g_Project.m_Stage.BlockAt(0, 0).graphic = 2;
    g_Project.m_Docs.Changed({kDocStage});
    ASSERT_EQ(g_Project.m_Stage.SaveFile("new.stg4_576"), 1);
    const std::size_t size = ReadFile("new.stg4_576").size();

    constexpr int kEnded = 3, kSaved = 4;
    for (std::size_t n : {std::size_t{0}, std::size_t{7}, size / 2, size - 1, size}) {
        SCOPED_TRACE(n);
        WriteFile(kStageFile, previous);
        auto saveEndingAfterN = [n] {
            SetFileWriteLimit([n](std::size_t written, std::size_t next) {
                if (written >= n) ::_exit(kEnded);
                return std::min(next, n - written);
            });
            ::_exit(SaveStage(1) ? kSaved : 0);
        };
        EXPECT_EXIT(saveEndingAfterN(), testing::ExitedWithCode(n == size ? kSaved : kEnded), "");
        EXPECT_EQ(GraphicOnDisk(kStage), n == size ? 2 : 1);
    }
}

// A file of an older version is saved under the current extension through the
// save dialog; the old file is then moved, kept or deleted by the project option.
TEST_F(StageCommandsTest, AnOlderVersionIsSavedUnderTheCurrentName) {
    struct {
        uint32_t option;
        const char* oldFileAfter;  // where a.stg4_200 is afterwards, or null
    } cases[] = {{kOldStageMoveToOldVer, "data/stg4/old_ver/a.stg4_200"},
                 {kOldStageKeep, "data/stg4/a.stg4_200"},
                 {kOldStageDelete, nullptr}};
    for (auto c : cases) {
        SCOPED_TRACE(c.option);
        fs::remove_all("data/stg4");
        CreateProjectFolders();
        WriteStage("data/stg4/a.stg4_200", 5, 200);
        Open("data/stg4/a.stg4_200");
        g_Project.m_ProjectOption.m_OldStageFiles = c.option;
        m_Shell.m_FileAnswers.push_back(Native(kStageFile));
        ASSERT_EQ(SaveStage(1), 1);

        const platform::cFileDialog& asked = m_Shell.m_FileDialogs.back();
        EXPECT_EQ(asked.suggestedName, "a.stg4_576");
        EXPECT_EQ(asked.filterText, "StageFile ( *.stg4_576 )");
        EXPECT_EQ(asked.defaultExtension, "stg4_576");
        EXPECT_EQ(g_Project.m_StagePath, kStage);
        EXPECT_EQ(GraphicOnDisk(kStage), 5);
        EXPECT_EQ(Exists("data/stg4/a.stg4_200"), c.option == kOldStageKeep);
        if (c.oldFileAfter) {
            EXPECT_TRUE(Exists(c.oldFileAfter));
        }
        EXPECT_EQ(Exists("data/stg4/old_ver/a.stg4_200"), c.option == kOldStageMoveToOldVer);
    }
}

TEST_F(StageCommandsTest, SaveAsCancelledOrFailedKeepsTheStageModified) {
    g_Project.m_bStageOpen = true;
    g_Project.m_Stage.CharaAt(0, 0).graphic = 1;
    g_Project.m_Stage.CharaAt(0, 0).m_Control = kControlPlayer;
    g_Project.m_Docs.Changed({kDocStage});
    EXPECT_EQ(SaveStage(1), 0);  // a new stage asks for a name; no answer
    EXPECT_EQ(m_Shell.m_FileDialogs.back().suggestedName, "");
    m_Shell.m_FileAnswers.push_back(Native("data/no-such-folder/b.stg4_576"));
    EXPECT_EQ(SaveStage(1), 0);
    EXPECT_NE(Message(0).find("b.stg4_576 を保存できませんでした！"), std::string::npos);
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocStage));
    EXPECT_EQ(g_Project.m_StagePath, "");

    m_Shell.m_FileAnswers.push_back(Native("data/stg4/b.stg4_576"));
    EXPECT_EQ(SaveStage(1), 1);
    EXPECT_EQ(g_Project.m_StagePath, ".\\data\\stg4\\b.stg4_576");
    EXPECT_FALSE(g_Project.m_Docs.Modified(kDocStage));
    // "Save as" always asks, even for a file of the current version.
    m_Shell.m_FileAnswers.push_back(Native("data/stg4/c.stg4_576"));
    EXPECT_EQ(SaveStage(0), 1);
    EXPECT_EQ(g_Project.m_StagePath, ".\\data\\stg4\\c.stg4_576");
    EXPECT_TRUE(Exists("data/stg4/b.stg4_576"));
}

TEST_F(StageCommandsTest, AStagePaletteFileThatCannotBeReadChangesNothing) {
    g_Project.m_bStageOpen = true;
    auto& blocks = g_Project.m_Stage.m_Palette.Of<cEdBlock>();
    blocks.resize(3);
    blocks[2].graphic = 6;
    WriteFile("data/plt4/bad.plt4", {1, 2, 3, 4, 5});
    m_Shell.m_FileAnswers.push_back(Native("data/plt4/bad.plt4"));
    EXPECT_EQ(OpenStagePalette(), 0);
    EXPECT_EQ(m_Shell.m_Shown.size(), 1u);
    EXPECT_NE(Message(0).find("bad.plt4 の読み込みに失敗しました！"), std::string::npos);
    EXPECT_EQ(g_Project.m_Stage.m_Palette.Of<cEdBlock>().size(), 3u);
    EXPECT_EQ(g_Project.m_Stage.m_Palette.Of<cEdBlock>()[2].graphic, 6);
    EXPECT_FALSE(g_Project.m_Docs.Modified(kDocStage));
    EXPECT_EQ(m_Shell.m_CloseRequests, 0);

    ASSERT_EQ(g_Project.m_Stage.SavePaletteFile("data\\plt4\\good.plt4"), 1);
    m_Shell.m_FileAnswers.push_back(Native("data/plt4/good.plt4"));
    EXPECT_EQ(OpenStagePalette(), 1);
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocStage));
    EXPECT_EQ(m_History.m_Allocations, 1);
}

}  // namespace
