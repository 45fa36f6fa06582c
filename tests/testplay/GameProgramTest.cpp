/*
 * Tests reading a string from an executable's resources and choosing the game program by it.
 * BuildPe makes small executables, which the tests write to the fixture's folder, whole or
 * damaged, before the lookups run there.
 */
#include "testplay/GameProgram.h"

#include <gtest/gtest.h>

#include "settings/ProjectOption.h"
#include "support/TestProject.h"
#include "testplay/PeBuilder.h"
#include "testplay/PeStrings.h"

namespace {

class GameProgram : public cTestProject {};

// The empty entry takes id 0 of block 1, which puts the word at id 1.
std::vector<char> GameExe(std::u16string word) { return BuildPe({1, 0x0411, {u"", std::move(word)}}); }

TEST_F(GameProgram, StringOneIsReadFromTheStringTable) {
    WriteFile("a.exe", BuildPe({1, 0x0409, {u"zero", u"GAME", u"two"}}));
    WriteFile("b.exe", BuildPe({2, 0x0411, {u"sixteen", u"seventeen"}}));
    EXPECT_EQ(LoadStringResource("a.exe", 1), u"GAME");
    EXPECT_EQ(LoadStringResource("a.exe", 2), u"two");
    EXPECT_EQ(LoadStringResource("a.exe", 3), std::nullopt);  // empty entry
    // Block 2 starts at id (2 - 1) * 16 = 16, so its second entry is 17.
    EXPECT_EQ(LoadStringResource("b.exe", 17), u"seventeen");
    EXPECT_EQ(LoadStringResource("b.exe", 1), std::nullopt);  // no such block
}

TEST_F(GameProgram, DamagedOrForeignFilesHaveNoStrings) {
    std::vector<char> exe = GameExe(u"GAME");
    // The cuts leave the bare MZ mark, end just before the PE signature, and end inside the
    // optional header. The last removes only empty entries: GAME is still whole, but the block's
    // stated size runs past the file.
    for (std::size_t cut : {std::size_t(2), std::size_t(0x40), std::size_t(300), exe.size() - 10}) {
        WriteFile("cut.exe", std::vector<char>(exe.begin(), exe.begin() + static_cast<long>(cut)));
        EXPECT_EQ(LoadStringResource("cut.exe", 1), std::nullopt) << cut;
    }
    std::vector<char> wild = exe;
    // The PE header offset, the first resource directory's target and the data entry's address; at
    // + 3 is each one's highest byte.
    for (std::size_t at : {std::size_t(0x3C), std::size_t(0x200 + 20), std::size_t(0x200 + 72)}) {
        wild = exe;
        wild[at + 3] = '\x7f';  // an offset far beyond the file
        WriteFile("wild.exe", wild);
        EXPECT_EQ(LoadStringResource("wild.exe", 1), std::nullopt) << at;
    }
    WriteFile("text.exe", {'#', '!', '/', 'b'});
    EXPECT_EQ(LoadStringResource("text.exe", 1), std::nullopt);
    EXPECT_EQ(LoadStringResource("missing.exe", 1), std::nullopt);
}

TEST_F(GameProgram, AutomaticDetectionTakesTheFirstExactMatchInNameOrder) {
    cEdProjectOption options;
    options.m_AutoProgram = 1;
    EXPECT_EQ(FindGameProgram(options), std::nullopt);
    WriteFile("a_space.exe", GameExe(u"GAME "));
    WriteFile("b_lower.exe", GameExe(u"game"));
    EXPECT_EQ(FindGameProgram(options), std::nullopt);
    WriteFile("d_game.exe", GameExe(u"GAME"));
    WriteFile("c_game.EXE", GameExe(u"GAME"));
    // The file written last wins by name, and its upper-case extension counts too.
    EXPECT_EQ(FindGameProgram(options), "c_game.EXE");
}

TEST_F(GameProgram, TheConfiguredProgramMustExist) {
    cEdProjectOption options;
    options.m_AutoProgram = 0;
    options.m_ProgramPath = "tools\\game.sh";
    EXPECT_EQ(FindGameProgram(options), std::nullopt);
    WriteFile("tools/game.sh", {'#', '!'});
    // The path comes back as configured, backslash included, and a file without a string table is
    // accepted.
    EXPECT_EQ(FindGameProgram(options), "tools\\game.sh");
}

}  // namespace
