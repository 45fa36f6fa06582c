/*
 * Runs the editor's main commands on a temporary project and checks the stage, its path, the
 * modified flags and the messages shown. Answers to questions and file dialogs are queued in the
 * test shell before a command runs, and the shell keeps what was shown for checking afterwards.
 * Most tests begin with OpenSavedStage, which goes through the real create and save commands, so
 * they start from an unmodified stage that has a file.
 */
#include <gtest/gtest.h>

#include "app/MainCommands.h"
#include "app/NewStage.h"
#include "app/Project.h"
#include "persist/ProjectFiles.h"
#include "support/HeardNotices.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

using platform::eAnswer;

class MainCommandsTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        CreateProjectFolders();
    }

    // Full path in the platform's own form, as a file dialog would answer it.
    std::string Native(const std::string& relative) const { return (m_Folder / relative).string(); }
    // Shown texts are held in Shift JIS; converting them lets the tests compare with UTF-8
    // literals. at() throws when fewer messages were shown.
    std::string Message(std::size_t i) const { return text::SjisToUtf8(m_Shell.m_Shown.at(i).text); }

    // A saved stage with a player and block (0, 0) of `graphic`, opened as the current stage.
    void OpenSavedStage(uint16_t graphic) {
        // The new stage has no path, so the save below opens a file dialog and takes the answer
        // queued for it.
        ASSERT_TRUE(CreateNewStage({}));
        g_Project.m_Stage.BlockAt(0, 0).graphic = graphic;
        g_Project.m_Stage.CharaAt(1, 1).graphic = 3;
        g_Project.m_Stage.CharaAt(1, 1).m_Control = kControlPlayer;
        // The cells were written directly, which sets no flag; the change has to be announced.
        g_Project.m_Docs.Changed({kDocStage});
        m_Shell.m_FileAnswers.push_back(Native("data/stg4/a.stg4_576"));
        ASSERT_TRUE(SaveCommonAndStage(false));
        // Messages from the preparation are dropped, so index 0 is the first one the test itself
        // causes.
        m_Shell.m_Shown.clear();
    }
};

TEST_F(MainCommandsTest, WithoutAStageOnlyTheProjectCommandsRun) {
    ASSERT_FALSE(g_Project.m_bStageOpen);
    for (eMainCommand c : {eMainCommand::kNewStage, eMainCommand::kOpenStage, eMainCommand::kSaveCommon,
                           eMainCommand::kDatabase, eMainCommand::kTestPlayGame, eMainCommand::kBitmapTool}) {
        EXPECT_TRUE(MainCommandEnabled(c)) << static_cast<int>(c);
    }
    for (eMainCommand c : {eMainCommand::kCloseStage, eMainCommand::kSaveAll, eMainCommand::kUndo, eMainCommand::kLayer,
                           eMainCommand::kClear, eMainCommand::kStageSettings, eMainCommand::kLoadStagePalette,
                           eMainCommand::kTestPlay}) {
        EXPECT_FALSE(MainCommandEnabled(c)) << static_cast<int>(c);
    }
}

TEST_F(MainCommandsTest, ReplacingAndSavingTheDocumentsIsHeardAndSetsTheirFlags) {
    cHeardNotices heard;
    OpenSavedStage(7);
    // The first notice comes from creating the stage and the second from announcing the edit. The
    // save then writes the common data before the stage.
    EXPECT_EQ(heard.Take(),
              (std::vector<std::string>{"stage replaced", "stage content", "common saved", "stage saved"}));
    EXPECT_FALSE(g_Project.m_Docs.Modified(kDocStage));
    // Marked modified on purpose: closing has to clear the flag, not merely find it clear.
    g_Project.m_Docs.Changed({kDocStage});
    CloseStage();
    EXPECT_EQ(heard.Take(), (std::vector<std::string>{"stage content", "stage replaced"}));
    EXPECT_FALSE(g_Project.m_Docs.Modified(kDocStage));
}

// An empty template gives the smallest stage, unsaved; the first save asks for a name.
TEST_F(MainCommandsTest, NewEmptyStageIsUnnamedUntilTheFirstSave) {
    ASSERT_TRUE(CreateNewStage({"", cEdStage::kEmptyPalette, ""}));
    EXPECT_TRUE(g_Project.m_bStageOpen);
    EXPECT_EQ(g_Project.m_Stage.m_Width, 20);
    EXPECT_EQ(g_Project.m_Stage.m_Height, 15);
    EXPECT_TRUE(g_Project.m_StagePath.empty());
    EXPECT_FALSE(g_Project.m_Docs.Modified(kDocStage));
    // The palette choice is remembered in the edit configuration.
    EXPECT_EQ(g_Project.m_EditConfig.m_NewStagePaletteChoice, static_cast<uint32_t>(cEdStage::kEmptyPalette));
    EXPECT_TRUE(MainCommandEnabled(eMainCommand::kSaveAll));
    // Creating the stage leaves no step to undo.
    EXPECT_FALSE(MainCommandEnabled(eMainCommand::kUndo));

    m_Shell.m_FileAnswers.push_back(Native("data/stg4/new.stg4_576"));
    EXPECT_TRUE(SaveCommonAndStage(false));
    // Exactly one dialog: only the stage needed a name.
    EXPECT_EQ(m_Shell.m_FileDialogs.size(), 1u);
    EXPECT_TRUE(Exists("data/stg4/new.stg4_576"));
    EXPECT_FALSE(g_Project.m_StagePath.empty());
}

// A missing file, or a No to dropping the open stage, keeps the dialog and the stage.
TEST_F(MainCommandsTest, NewStageRefusedKeepsTheOpenStage) {
    OpenSavedStage(9);
    const std::string path = g_Project.m_StagePath;
    struct cCase {
        cNewStageChoice choice;
        bool confirm;
        const char* message;  // the second message shown, if any
    } const cases[] = {
        {{"", 0, ""}, false, nullptr},
        {{"", cEdStage::kPaletteFromFile, "data\\plt4\\none.plt4"},
         true,
         "ステージパレットファイル data\\plt4\\none.plt4 が見つかりません！"},
        {{"data\\stg4\\none.stg4_***", 0, ""}, true, "ステージファイル data\\stg4\\none.stg4_*** が見つかりません！"},
    };
    // All cases share the one open stage, so a case that damaged it would also fail those after
    // it.
    for (const cCase& c : cases) {
        m_Shell.m_Shown.clear();
        // In the first case no answer is queued, and the question then does not count as a Yes. In
        // the others the Yes comes first and the missing file is reported as the second message.
        if (c.confirm) m_Shell.m_Answers.push_back(eAnswer::kYes);
        EXPECT_FALSE(CreateNewStage(c.choice));
        EXPECT_EQ(Message(0), "現在のステージは破棄されます。\n新規作成しますか？\n");
        if (c.message) {
            EXPECT_EQ(Message(1), c.message);
        }
        EXPECT_EQ(g_Project.m_Stage.BlockAt(0, 0).graphic, 9);
        EXPECT_EQ(g_Project.m_StagePath, path);
    }
}

TEST_F(MainCommandsTest, NewStageFromATemplateReadsItsNewestVersion) {
    OpenSavedStage(9);
    m_Shell.m_Answers.push_back(eAnswer::kYes);
    // The *** takes the place of the version in the name; here it finds the a.stg4_576 that
    // OpenSavedStage wrote.
    ASSERT_TRUE(CreateNewStage({"data\\stg4\\a.stg4_***", cEdStage::kKeepTemplatePalette, ""}));
    EXPECT_EQ(g_Project.m_Stage.BlockAt(0, 0).graphic, 9);
    // The template's path is not taken over, so the new stage is still unnamed.
    EXPECT_TRUE(g_Project.m_StagePath.empty());
}

TEST_F(MainCommandsTest, CloseAsksForEachModifiedDocumentAndCancelStops) {
    OpenSavedStage(4);
    g_Project.m_Docs.Changed({kDocStage});
    g_Project.m_Docs.Changed({kDocCommonPalette});
    // Yes saves the stage; Cancel at the common palette keeps the editor although the stage was saved.
    m_Shell.m_Answers = {eAnswer::kYes, eAnswer::kCancel};
    EXPECT_FALSE(ConfirmCloseDocuments());
    ASSERT_EQ(m_Shell.m_Shown.size(), 2u);
    EXPECT_EQ(Message(0), "ステージが変更された可能性があります。\n保存しますか？");
    EXPECT_EQ(Message(1), "コモンパレットが変更された可能性があります。\n保存しますか？");
    // The stage was saved before the second question, and the later Cancel does not bring its flag
    // back.
    EXPECT_FALSE(g_Project.m_Docs.Modified(kDocStage));
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocCommonPalette));

    // One answer is enough this time, as only the common palette is still modified. No lets the
    // close go on without saving it.
    m_Shell.m_Answers = {eAnswer::kNo};
    EXPECT_TRUE(ConfirmCloseDocuments());
}

// Yes on a stage that has no file yet, with the file dialog cancelled: nothing is lost.
TEST_F(MainCommandsTest, CloseStaysWhenTheStageCouldNotBeSaved) {
    ASSERT_TRUE(CreateNewStage({}));
    // A new stage starts unmodified, so without this the close would not ask about it.
    g_Project.m_Docs.Changed({kDocStage});
    m_Shell.m_Answers = {eAnswer::kYes};
    EXPECT_FALSE(ConfirmCloseDocuments());
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocStage));
}

TEST_F(MainCommandsTest, CloseStageLeavesAnEmptyUnsavedStage) {
    OpenSavedStage(4);
    CloseStage();
    EXPECT_FALSE(g_Project.m_bStageOpen);
    EXPECT_TRUE(g_Project.m_StagePath.empty());
    // Block (0, 0) held graphic 4 before, so 0 shows that the old content is gone.
    EXPECT_EQ(g_Project.m_Stage.BlockAt(0, 0).graphic, 0);
    EXPECT_FALSE(MainCommandEnabled(eMainCommand::kCloseStage));
}

}  // namespace
