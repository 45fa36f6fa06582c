/*
 * Launches the game for a test play and checks what is started, saved, shown and given back
 * afterwards. The fixture points the project at a shell script, game.sh, that writes down its
 * folder and arguments, so most tests start a real process and read its file. LaunchTestPlay(1)
 * tests the whole game and LaunchTestPlay(0) the open stage. PollTestPlay must then be called
 * repeatedly, since it is what notices the end of the game and clears m_bTestPlaying. Messages are
 * collected by the fixture's shell instead of being displayed.
 */
#include "platform/Installed.h"
#include "testplay/TestPlay.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/Project.h"
#include "persist/ProjectFiles.h"
#include "platform/Processes.h"
#include "support/TestProject.h"
#include "testplay/PeBuilder.h"
#include "text/Sjis.h"

namespace {

// Records what would be started instead of starting it.
class cRecordingProcesses : public platform::cProcesses {
public:
    // Reports success and leaves the error text alone, so the launch goes on as if a game were
    // running.
    bool Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
               std::string&) override {
        m_Starts.push_back({program, arguments, folder});
        return true;
    }
    // Stays true until a test clears m_Running, which stands for the game ending.
    bool Running() override { return m_Running; }

    struct cStart {
        std::string program;
        std::vector<std::string> arguments;
        std::string folder;
    };
    std::vector<cStart> m_Starts;
    bool m_Running = true;
};

class TestPlay : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        // With 0 the launch takes the program from m_ProgramPath; the Wine test sets 1 and gets
        // game.exe instead.
        g_Project.m_ProjectOption.m_AutoProgram = 0;
        g_Project.m_ProjectOption.m_ProgramPath = "game.sh";
    }
    // A stand-in game program that writes its folder and arguments to a file.
    void WriteGameScript() {
        const std::string script = "#!/bin/sh\npwd > started.txt\necho \"$@\" >> started.txt\n";
        WriteFile("game.sh", std::vector<char>(script.begin(), script.end()));
        // The script is started as a program, so it needs its execute bits.
        chmod((m_Folder / "game.sh").c_str(), 0755);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        // Message texts are kept in Shift-JIS; they are converted so that tests can compare them
        // with UTF-8 literals.
        for (const auto& shown : m_Shell.m_Shown) texts.push_back(text::SjisToUtf8(shown.text));
        return texts;
    }
    static void WaitForGameToEnd() {
        // Gives up after 500 rounds of 10 ms, about five seconds, so a game that hangs fails the
        // test's later checks instead of blocking the run.
        for (int i = 0; i < 500 && g_Project.m_bTestPlaying; ++i) {
            PollTestPlay();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
};

TEST_F(TestPlay, WholeGameStartsTheProgramInTheProjectFolderWithoutArguments) {
    WriteGameScript();
    LaunchTestPlay(1);
    EXPECT_TRUE(Messages().empty());
    WaitForGameToEnd();
    EXPECT_FALSE(g_Project.m_bTestPlaying);
    auto started = ReadFile("started.txt");
    // The first newline ends the line of pwd, the second is the empty line echo writes for no
    // arguments.
    EXPECT_EQ(std::string(started.begin(), started.end()), std::filesystem::current_path().string() + "\n\n");
}

TEST_F(TestPlay, AStageTestSavesTheStageAndGetsItsHistoryBackWhenTheGameEnds) {
    WriteGameScript();
    CreateProjectFolders();
    cProject& p = g_Project;
    // The history rebuilt below takes this length, and it is the count expected again once the
    // game has ended.
    p.m_Stage.m_UndoCount = 5;
    p.m_Stage.CharaAt(2, 3).graphic = 7;
    p.m_Stage.CharaAt(2, 3).m_Control = kControlPlayer;
    p.m_StagePath = ".\\data\\stg4\\a.stg4_576";
    ASSERT_EQ(p.m_Stage.SaveFile(p.m_StagePath), 1);
    p.m_bStageOpen = true;
    p.m_EditState.RebuildHistory(p.m_Stage);
    // Changed after the save above, so block 4 can reach the file only if the launch itself saves
    // the stage.
    p.m_Stage.BlockAt(0, 0).graphic = 4;
    p.m_Docs.Changed({kDocStage});
    p.m_Docs.Changed({kDocCommonPalette});

    LaunchTestPlay(0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(p.m_Docs.Modified(kDocStage));
    EXPECT_FALSE(p.m_Docs.Modified(kDocCommonPalette));
    EXPECT_EQ(p.m_EditState.History().Count(), 0);  // released while the game runs
    EXPECT_TRUE(Exists("data/CommonPalette.cplt4"));
    // Loaded into a separate stage, so the check sees the file and not the stage in memory.
    cEdStage saved;
    ASSERT_EQ(saved.LoadFile(p.m_StagePath), 1);
    EXPECT_EQ(saved.BlockAt(0, 0).graphic, 4);

    WaitForGameToEnd();
    EXPECT_EQ(p.m_EditState.History().Count(), 5);
    auto started = ReadFile("started.txt");
    // The stage path is stored with backslashes but reaches the game with forward slashes.
    EXPECT_EQ(std::string(started.begin(), started.end()),
              std::filesystem::current_path().string() + "\n./data/stg4/a.stg4_576\n");
}

TEST_F(TestPlay, MissingProgramOrUnsavedStageIsRefused) {
    // game.sh has not been written yet, so this launch fails for want of a program; the next one
    // has the program and fails on the stage path.
    LaunchTestPlay(1);
    WriteGameScript();
    g_Project.m_bStageOpen = true;  // a new stage that has no file yet
    LaunchTestPlay(0);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0], "ゲームプログラムが見つかりません！");
    EXPECT_EQ(Messages()[1],
              "ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！");
    EXPECT_FALSE(g_Project.m_bTestPlaying);
}

TEST_F(TestPlay, ASecondLaunchIsIgnoredWithinThreeSecondsThenRefusedUntilTheGameEnds) {
    WriteGameScript();
    cRecordingProcesses processes;
    // Declared after the recorder, so it is destroyed first and never outlives the object it
    // refers to.
    const platform::cInstalled<platform::cProcesses> installed(processes);
    // The first start is at 10000. At 12999, 2999 ms later, a launch is dropped without a word; at
    // 13000 the three seconds are over, and the launch is refused with a message because the game
    // still runs.
    m_Shell.m_TickMs = 10000;
    LaunchTestPlay(1);
    m_Shell.m_TickMs = 12999;
    LaunchTestPlay(1);
    EXPECT_TRUE(Messages().empty());
    m_Shell.m_TickMs = 13000;
    LaunchTestPlay(1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "二重起動はできません！");
    EXPECT_EQ(processes.m_Starts.size(), 1u);

    // The clock stays at 13000: once the poll has seen the game end, a new launch goes through at
    // once.
    processes.m_Running = false;
    PollTestPlay();
    LaunchTestPlay(1);
    EXPECT_EQ(processes.m_Starts.size(), 2u);
}

TEST_F(TestPlay, AWindowsProgramNeedsWine) {
    WriteFile("game.exe", BuildPe({1, 0x0411, {u"", u"GAME"}}));
    g_Project.m_ProjectOption.m_AutoProgram = 1;
    // Copied into a string before setenv, which may invalidate the pointer getenv returned.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    const std::string bin = (m_Folder / "bin").string();
    std::filesystem::create_directories(bin);
    // PATH now names just the empty bin folder, so a Wine installed on the machine cannot be
    // found.
    setenv("PATH", bin.c_str(), 1);
    LaunchTestPlay(1);
    ASSERT_EQ(Messages().size(), 1u);
    // rfind from position 0 tests the beginning only; the rest of the message is left open.
    EXPECT_EQ(Messages()[0].rfind("ゲームプログラムが呼び出せません！", 0), 0u);
    EXPECT_FALSE(g_Project.m_bTestPlaying);

    // With a wine on PATH the program is handed to it.
    const std::string wine = "#!/bin/sh\necho \"$@\" > wine-args.txt\n";
    // The script works with the reduced PATH because its shell is named by absolute path and echo
    // is built into it.
    WriteFile("bin/wine", std::vector<char>(wine.begin(), wine.end()));
    chmod((m_Folder / "bin/wine").c_str(), 0755);
    LaunchTestPlay(1);
    setenv("PATH", path.c_str(), 1);
    WaitForGameToEnd();
    auto args = ReadFile("wine-args.txt");
    EXPECT_EQ(std::string(args.begin(), args.end()), (m_Folder / "game.exe").string() + "\n");
}

}  // namespace
