#include <gtest/gtest.h>

#include <filesystem>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "media/MidiBuilder.h"
#include "support/Bytes.h"
#include "support/RunTool.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

class ToolTest : public cTestProject {
protected:
    cToolRun Run(const std::string& arguments) { return RunToolCaptured(arguments); }
};

std::vector<char> VarNames() {
    cBytes b;
    b.I32(576).U32(3);
    b.U32(0).U32(1).Str("");
    b.U32(0).U32(1).Str(text::Sjis("体力"));
    b.U32(0).U32(1).Str("");
    return b.Get();
}

TEST_F(ToolTest, ResaveRoundTripsAVariableNameFileByteForByte) {
    WriteFile("in/GValInfo.dat", VarNames());
    cToolRun run = Run("resave in/GValInfo.dat out.dat");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile("out.dat"), VarNames());

    // An older version is written back in the current one.
    auto old = VarNames();
    old[0] = static_cast<char>(0x2C);  // version 300
    WriteFile("old.bin", old);
    ASSERT_EQ(Run("resave --type varnames old.bin out2.dat").exitCode, 0);
    EXPECT_EQ(ReadFile("out2.dat"), VarNames());
}

TEST_F(ToolTest, FailuresGiveOneLineAndNoOutput) {
    auto damaged = VarNames();
    damaged.resize(damaged.size() - 5);
    WriteFile("GValInfo.dat", damaged);
    WriteFile("unknown.xyz", VarNames());
    struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"resave GValInfo.dat out.dat", "cannot read"},
        {"resave missing/GValInfo.dat out.dat", "cannot read"},
        {"resave unknown.xyz out.dat", "cannot tell the file type"},
        {"resave --type nosuch GValInfo.dat out.dat", "unknown file type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        cToolRun run = Run(c.arguments);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        EXPECT_FALSE(Exists("out.dat"));
    }
}

TEST_F(ToolTest, DumpShowsTextsAsUtf8AndNewProjectCreatesTheDataFiles) {
    WriteFile("GValInfo.dat", VarNames());
    cToolRun run = Run("dump GValInfo.dat");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"name\": \"体力\""), std::string::npos) << run.out;

    ASSERT_EQ(Run("new-project proj").exitCode, 0);
    EXPECT_TRUE(Exists("proj/data/GValInfo.dat"));
    EXPECT_TRUE(Exists("proj/data/stg4/old_ver"));
    EXPECT_TRUE(Exists("proj/user_data/rpl4"));
    cToolRun again = Run("resave --project proj proj/data/GValInfo.dat copy.dat");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(ReadFile("copy.dat"), ReadFile("proj/data/GValInfo.dat"));
}

// A MIDI file is taken as the sound preview takes it: an accepted file comes
// back byte for byte and dumps its tracks merged; a refused one gives its
// reason and no output.
TEST_F(ToolTest, MidiFilesAreCheckedAsThePreviewChecksThem) {
    const cMidi song =
        cMidi()
            .Header(1, 2)
            .Track(cMidi().Raw({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}).Raw({0x60, 0xFF, 0x2F, 0x00}))
            .Track(cMidi().Raw({0x60, 0x90, 0x3C, 0x64}).Raw({0x60, 0x3C, 0x00}).Raw({0x00, 0xFF, 0x2F, 0x00}));
    WriteFile("song.MID", song.Chars());
    cToolRun run = Run("resave song.MID out.mid");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile("out.mid"), song.Chars());

    run = Run("dump song.MID");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* shown : {"\"format\": 1", "\"tracks\": 2", "\"endTime\": 192", "\"data\": \"07 A1 20\"",
                              "\"status\": 144,\n      \"data\": \"3C 00\""}) {
        EXPECT_NE(run.out.find(shown), std::string::npos) << shown << "\n" << run.out;
    }

    std::vector<char> format2 = song.Chars();
    format2[9] = 2;
    WriteFile("bad.mid", format2);
    run = Run("resave bad.mid out2.mid");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("damaged at byte 8: Midi"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("対応フォーマットが2でない"), std::string::npos) << run.err;
    EXPECT_FALSE(Exists("out2.mid"));
}

}  // namespace

namespace {

class ToolProjectTest : public cTestProject {};

// Every file of a new project, and a stage with its palette, comes back from
// the tool byte for byte.
TEST_F(ToolProjectTest, EveryProjectFileRoundTripsThroughResave) {
    ASSERT_EQ(RunTool("new-project proj"), 0);
    std::filesystem::current_path(m_Folder / "proj");
    g_Project.Reset();
    ASSERT_EQ(LoadProject(), 1);
    cEdStage& stage = g_Project.m_Stage;
    stage.m_Name = "s";
    stage.BlockAt(2, 3).graphic = 4;
    stage.CharaAt(2, 3).graphic = 5;
    stage.CharaAt(2, 3).m_Flows.Edit().resize(1);
    stage.ItemAt(4, 4).graphic = 6;
    ASSERT_EQ(stage.SaveFile("data\\stg4\\a.stg4_576"), 1);
    ASSERT_EQ(stage.SavePaletteFile("data\\plt4\\a.plt4"), 1);
    ASSERT_EQ(g_Project.m_EditConfig.SaveFile("e_data\\EditConfig.dat"), 1);
    std::filesystem::current_path(m_Folder);

    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Folder / "proj")) {
        if (!entry.is_regular_file()) continue;
        std::string in = entry.path().string();
        SCOPED_TRACE(in);
        cToolRun run = RunToolCaptured("resave --project proj '" + in + "' out.bin");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(ReadFile("out.bin"), ReadFile(std::filesystem::relative(entry.path(), m_Folder).string()));
        ++files;
    }
    // Variable names, ten database files, system, common palette, options,
    // world map, editor configuration, a stage and a stage palette.
    EXPECT_EQ(files, 18);
}

}  // namespace

namespace {

class ToolStageSaveTest : public cTestProject {
protected:
    static int CountPlayers(cEdStage& s) {
        int players = 0;
        for (const cEdChara& c : s.m_Charas) players += !c.IsEmpty() && c.m_Control == kControlPlayer;
        return players;
    }
};

// The tool saves a stage as the editor does: only the last player in row-major
// order stays, whether it is a player by its own setting or through what it
// inherits; a stage without a player is saved with a note.
TEST_F(ToolStageSaveTest, ResaveKeepsOnlyTheLastPlayerAndNotesAMissingOne) {
    cEdStage& s = g_Project.m_Stage;
    auto& entries = s.m_Palette.Of<cEdChara>();
    entries.resize(2);
    entries[1].graphic = 7;
    entries[1].m_Control = kControlPlayer;
    const std::pair<int, int> cells[] = {{4, 0}, {1, 2}, {7, 2}, {3, 9}};
    for (auto [x, y] : cells) {
        cEdChara& c = s.CharaAt(x, y);
        c.graphic = 7;
        c.m_Control = kControlPlayer;
    }
    // The last one is a computer character of its own that inherits its control.
    cEdChara& inherited = s.CharaAt(3, 9);
    inherited.m_Control = kControlComputer;
    inherited.inheritSource = kInheritStage;
    inherited.paletteIndex = 1;
    inherited.m_bbInherit[1] = 1;  // "操作"
    ASSERT_EQ(s.SaveFile("four.stg4_576"), 1);

    cToolRun run = RunToolCaptured("resave four.stg4_576 one.stg4_576");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    cEdStage out;
    ASSERT_EQ(out.LoadFile("one.stg4_576"), 1);
    EXPECT_EQ(CountPlayers(out), 1);
    EXPECT_EQ(out.FindPlayer(), std::make_pair(3, 9));

    cEdStage empty;
    ASSERT_EQ(empty.SaveFile("none.stg4_576"), 1);
    run = RunToolCaptured("resave none.stg4_576 none-out.stg4_576");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.err.find("note: まだプレイヤーが配置されていないので遊ぶことはできません！"), std::string::npos)
        << run.err;
    EXPECT_TRUE(Exists("none-out.stg4_576"));
}

}  // namespace
