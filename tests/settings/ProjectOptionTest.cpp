// The project options file: layout, older versions and the history of the
// inheritance-default vectors, the templates, the defaults the palette code
// reads, and the file in the project load and the tool.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "database/ObjectLayouts.h"
#include "persist/ProjectFiles.h"
#include "settings/OptionBytes.h"
#include "settings/ProjectOption.h"
#include "support/Bytes.h"
#include "support/RunTool.h"
#include "support/TestProject.h"

namespace {

using namespace optbytes;

class ProjectOptionTest : public cTestProject {};

// n flags of `value` with the other value at `positions`.
cFlags With(std::size_t n, uint8_t value, std::initializer_list<std::size_t> positions) {
    // The positions count in the finished vector, so n includes them: With(11, 1, {5}) is eleven
    // flags, all 1 but the sixth.
    cFlags flags(n, value);
    for (std::size_t p : positions) flags[p] = value ? 0 : 1;
    return flags;
}

// The vectors of a new project: placing takes everything but the
// appearance conditions (and a character's facing, group and held item).
cFlagTable NewProjectFlags() {
    cFlags block = With(11, 1, {1}), chara = With(37, 1, {4, 5, 33, 35}), item = With(13, 1, {1});
    // Rows are new stage, common placement, stage placement; a new stage entry starts with no
    // flags set, and both placements share one pattern.
    return {{{Repeat(11, 0), Repeat(37, 0), Repeat(13, 0)}, {block, chara, item}, {block, chara, item}}};
}

// Copies the option's vectors into the table type of the file builders, so one comparison covers
// all nine.
cFlagTable Loaded(const cEdProjectOption& option) {
    cFlagTable t;
    for (std::size_t c = 0; c < 3; ++c) {
        for (std::size_t k = 0; k < 3; ++k) t[c][k] = option.m_DefInheritCheck[c][k];
    }
    return t;
}

TEST_F(ProjectOptionTest, CurrentLayoutByteForByte) {
    cEdProjectOption option;
    EXPECT_EQ(Loaded(option), NewProjectFlags());
    option.m_DefPalette[kCaseCommonPlacement][kPaletteItems] = 0;
    option.m_AutoProgram = 0;
    option.m_ProgramPath = "game\\g.exe";
    option.m_OldStageFiles = kOldStageDelete;
    option.m_TemplateChara.m_Name = "hero";
    option.m_DefInheritCheck[kCaseNewStageEntry][kPaletteBlocks][10] = 1;
    ASSERT_EQ(option.SaveFile("PrjOption.dat"), 1);

    cEdChara chara = TemplateChara();
    chara.m_Name = "hero";
    cFlagTable flags = NewProjectFlags();
    flags[0][0][10] = 1;
    cBytes expected;
    // Five entries: one row of three palettes per situation, the auto program and the old stage
    // files.
    expected.I32(576).U32(5);
    expected.U32(0).U32(0).U32(0).U32(1).U32(1).U32(0).U32(2).U32(2).U32(2);  // palettes by situation
    expected.U32(0).U32(2);                                                   // auto program, old stage files
    expected.U32(1).Str("game\\g.exe");
    expected.Append(BlockBytes(TemplateBlock(), Repeat(11, 0)));
    expected.Append(CharaBytes(576, chara, Repeat(37, 0)));
    expected.Append(ItemBytes(TemplateItem(), Repeat(13, 0)));
    for (const auto& perKind : flags) {
        for (const cFlags& f : perKind) expected.Append(FlagBytes(f));
    }
    EXPECT_EQ(ReadFile("PrjOption.dat"), expected.Get());

    cEdProjectOption loaded;
    ASSERT_EQ(loaded.LoadFile("PrjOption.dat"), 1);
    ASSERT_EQ(loaded.SaveFile("again.dat"), 1);
    EXPECT_EQ(ReadFile("again.dat"), expected.Get());
}

// Version 69 has no palettes or vectors for common placement, no old stage files setting and no
// templates, so these must come from the defaults; the legacy word and texts it does have are
// dropped.
TEST_F(ProjectOptionTest, Version69TakesTheCommonPlacementDefaults) {
    // Old-length vectors: blocks 10, characters 30, items 12. New-stage
    // vectors all 1 and stage-placement vectors all 0, so that every inserted
    // group shows.
    cFlagTable stored;
    stored[0] = {Repeat(10, 1), Repeat(30, 1), Repeat(12, 1)};
    stored[2] = {Repeat(10, 0), Repeat(30, 0), Repeat(12, 0)};
    WriteFile("PrjOption.dat", OptionFile(69, stored).Get());

    cEdProjectOption option;
    option.m_DefPalette[kCaseCommonPlacement][kPaletteCharas] = 0;  // what loading over it must not keep
    option.m_OldStageFiles = kOldStageKeep;
    option.m_DefInheritCheck[kCaseCommonPlacement][kPaletteBlocks].clear();
    ASSERT_EQ(option.LoadFile("PrjOption.dat"), 1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(option.m_DefPalette[kCaseNewStageEntry][k], 0u);
        EXPECT_EQ(option.m_DefPalette[kCaseCommonPlacement][k], 1u);
        EXPECT_EQ(option.m_DefPalette[kCaseStagePlacement][k], 2u);
    }
    EXPECT_EQ(option.m_OldStageFiles, kOldStageMoveToOldVer);
    EXPECT_EQ(option.m_ProgramPath, "p.exe");
    EXPECT_EQ(option.m_TemplateBlock.graphic, 1);

    cFlagTable want;
    // Trace for characters: 30 ones plus zeros put in at 3, 15, 21, 25 and 29 make 35, and two
    // clear flags at 35 and 36 complete the 37.
    want[0] = {With(11, 1, {5}), With(37, 1, {3, 15, 21, 25, 29, 35, 36}), With(13, 1, {7})};
    want[1] = NewProjectFlags()[1];
    // Here the inserted flags are 1 and the padding is 0, so the padding looks like the stored
    // flags and only the insertions are listed.
    want[2] = {With(11, 0, {5}), With(37, 0, {3, 15, 21, 25, 29}), With(13, 0, {7})};
    EXPECT_EQ(Loaded(option), want);

    // The legacy words are gone: the file is written in today's layout.
    ASSERT_EQ(option.SaveFile("new.dat"), 1);
    cEdProjectOption again;
    // The second load sees version 576 and must not insert flags again.
    ASSERT_EQ(again.LoadFile("new.dat"), 1);
    EXPECT_EQ(Loaded(again), want);
}

TEST_F(ProjectOptionTest, FlagVectorHistory) {
    // Vectors of one value, as long as each version wrote them; the
    // new-stage vectors get 0 and the placement vectors 1 at each insertion.
    struct cCase {
        int version;
        std::size_t blocks, charas, items;  // stored lengths
        std::initializer_list<std::size_t> blockInserted, charaInserted, itemInserted;
    };
    // Version 87 changes five character positions though the length stays 37, because those
    // vectors already had full length. Later versions need fewer insertions: 200 and 201 lie on
    // either side of the limit for position 25, 209 and 210 on either side of that for position
    // 21. The last row has short vectors that stay short.
    const cCase cases[] = {
        {87, 10, 37, 12, {5}, {3, 15, 21, 25, 29}, {7}},
        {104, 11, 37, 13, {}, {3, 21, 25, 29}, {}},
        {167, 11, 37, 13, {}, {21, 25, 29}, {}},
        {200, 11, 37, 13, {}, {21, 25}, {}},
        {201, 11, 37, 13, {}, {21}, {}},
        {209, 11, 37, 13, {}, {21}, {}},
        {210, 11, 37, 13, {}, {}, {}},
        {576, 10, 36, 12, {}, {}, {}},  // current files are kept as they are
    };
    for (const cCase& t : cases) {
        SCOPED_TRACE(t.version);
        cFlagTable stored;
        for (std::size_t c = 0; c < 3; ++c) {
            // The stored value is the opposite of the inserted flag in each situation, which makes
            // all insertions visible.
            const uint8_t value = c == 0 ? 1 : 0;
            stored[c] = {Repeat(t.blocks, value), Repeat(t.charas, value), Repeat(t.items, value)};
        }
        WriteFile("PrjOption.dat", OptionFile(t.version, stored).Get());
        cEdProjectOption option;
        ASSERT_EQ(option.LoadFile("PrjOption.dat"), 1);
        // The expected lengths: blocks grow to 11 below version 92 and items to 13 below 88;
        // otherwise the stored length stands.
        const std::size_t blocks = t.version < 92 ? 11 : t.blocks;
        const std::size_t items = t.version < 88 ? 13 : t.items;
        for (std::size_t c = 0; c < 3; ++c) {
            const uint8_t value = c == 0 ? 1 : 0;
            EXPECT_EQ(option.m_DefInheritCheck[c][0], With(blocks, value, t.blockInserted)) << "case " << c;
            EXPECT_EQ(option.m_DefInheritCheck[c][1], With(t.charas, value, t.charaInserted)) << "case " << c;
            EXPECT_EQ(option.m_DefInheritCheck[c][2], With(items, value, t.itemInserted)) << "case " << c;
        }
    }

    // Between 88 and 91 the block vectors are padded with clear flags.
    cFlagTable stored;
    // Ten ones become eleven flags with the zero at position 10, not at 5 as in version 87, and
    // this holds for the placements too, where an insertion would have been 1.
    for (auto& perKind : stored) perKind = {Repeat(10, 1), Repeat(37, 1), Repeat(13, 1)};
    WriteFile("PrjOption.dat", OptionFile(90, stored).Get());
    cEdProjectOption option;
    ASSERT_EQ(option.LoadFile("PrjOption.dat"), 1);
    for (std::size_t c = 0; c < 3; ++c) EXPECT_EQ(option.m_DefInheritCheck[c][0], With(11, 1, {10}));
}

TEST_F(ProjectOptionTest, TemplatesAreObjectsThatNeverInherit) {
    cEdProjectOption fresh;
    EXPECT_EQ(DefaultRecord<cEdBlock>().graphic, 1);
    EXPECT_EQ(DefaultRecord<cEdChara>().graphic, 1);
    EXPECT_EQ(DefaultRecord<cEdItem>().graphic, 1);

    // The stored character template has flags 0, 9 and 36 set; loading clears them and keeps the
    // length of 37.
    WriteFile("PrjOption.dat", OptionFile(576, NewProjectFlags(), With(37, 0, {0, 9, 36})).Get());
    cEdProjectOption option;
    ASSERT_EQ(option.LoadFile("PrjOption.dat"), 1);
    EXPECT_EQ(cFlags(option.m_TemplateChara.m_bbInherit.begin(), option.m_TemplateChara.m_bbInherit.end()),
              Repeat(37, 0));
}

TEST_F(ProjectOptionTest, InheritDefaultOffersOnlyTheSituationsSources) {
    struct cCase {
        eInheritCase situation;
        uint32_t stored;
        int want;
    };
    // A stored 1 gives the common source for a new stage entry or common placement, and a stored 2
    // the stage source for stage placement. The other pairings here, such as 2 for a new stage
    // entry or 7, give no source.
    const cCase cases[] = {
        {kCaseNewStageEntry, 1, kInheritCommon}, {kCaseNewStageEntry, 0, kInheritNone},
        {kCaseNewStageEntry, 2, kInheritNone},   {kCaseCommonPlacement, 1, kInheritCommon},
        {kCaseCommonPlacement, 2, kInheritNone}, {kCaseStagePlacement, 2, kInheritStage},
        {kCaseStagePlacement, 1, kInheritNone},  {kCaseStagePlacement, 7, kInheritNone},
    };
    for (const cCase& t : cases) {
        SCOPED_TRACE(testing::Message() << t.situation << " " << t.stored);
        g_Project.m_ProjectOption.m_DefPalette[t.situation][kPaletteCharas] = t.stored;
        cInheritDefault inherit = DefaultInherit<cEdChara>(t.situation);
        EXPECT_EQ(inherit.source, t.want);
        // The flags come from the situation even when the source is none.
        EXPECT_TRUE(std::ranges::equal(inherit.flags, g_Project.m_ProjectOption.m_DefInheritCheck[t.situation][1]));
    }
}

TEST_F(ProjectOptionTest, ProjectLoadAndTool) {
    CreateProjectFolders();
    ASSERT_EQ(LoadProject(), 1);
    cEdProjectOption fresh;
    ASSERT_EQ(fresh.SaveFile("fresh.dat"), 1);
    EXPECT_EQ(ReadFile("data/PrjOption.dat"), ReadFile("fresh.dat"));

    std::filesystem::create_directory(m_Folder / "default");
    // Version 87 with empty vectors: the load must both fall back on this copy and bring it to the
    // current layout.
    WriteFile("default/PrjOption.dat", OptionFile(87, {}).Get());
    WriteFile("data/PrjOption.dat", {1, 2, 3, 4, 5});  // damaged: the default copy takes its place
    // Clears what the first load set, so the values checked below come from the second one.
    g_Project.Reset();
    ASSERT_EQ(LoadProject(), 1);
    EXPECT_EQ(g_Project.m_ProjectOption.m_ProgramPath, "p.exe");
    EXPECT_TRUE(Exists("data/PrjOption.dat.damaged"));
    // Saving the loaded options gives the same bytes as the data file, so that file was written
    // anew in the current layout and isn't a raw copy of version 87.
    ASSERT_EQ(g_Project.m_ProjectOption.SaveFile("expected.dat"), 1);
    EXPECT_EQ(ReadFile("data/PrjOption.dat"), ReadFile("expected.dat"));

    EXPECT_EQ(RunTool("resave data/PrjOption.dat PrjOption-out.dat"), 0);
    EXPECT_EQ(ReadFile("PrjOption-out.dat"), ReadFile("data/PrjOption.dat"));
    cToolRun dump = RunToolCaptured("dump data/PrjOption.dat");
    EXPECT_EQ(dump.exitCode, 0);
    EXPECT_NE(dump.out.find("stagePlacementInherit"), std::string::npos);
    // A file cut short must make the tool fail and leave no output behind.
    std::vector<char> cut = ReadFile("data/PrjOption.dat");
    cut.resize(cut.size() - 3);
    WriteFile("broken/PrjOption.dat", cut);
    EXPECT_NE(RunTool("resave broken/PrjOption.dat out2.dat"), 0);
    EXPECT_FALSE(Exists("out2.dat"));
}

}  // namespace
