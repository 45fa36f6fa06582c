#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

#include "app/Project.h"
#include "app/StageSettingsApply.h"
#include "persist/ProjectFiles.h"
#include "platform/Installed.h"
#include "platform/Sound.h"
#include "stage/StageBasicRows.h"
#include "stage/StageHistoryHook.h"
#include "stage/StageSizeFigures.h"
#include "support/MemoryCap.h"
#include "support/TestProject.h"
#include "text/Sjis.h"

namespace {

// A history whose saved state costs 1000 bytes a cell.
class cFakeHistory : public cStageHistoryHook {
public:
    void Clear() override { ++m_Clears; }
    std::uint64_t EstimateSnapshotBytes(int width, int height) const override {
        return static_cast<std::uint64_t>(width) * height * 1000;
    }
    std::uint64_t HeldBytes() const override { return m_Held; }
    int m_Clears = 0;
    std::uint64_t m_Held = 0;
};

class StageSettingsApplyTest : public cTestProject {
protected:
    void SetUp() override {
        cTestProject::SetUp();
        CreateProjectFolders();
        m_InstalledHistory.emplace(m_History);
    }
    void TearDown() override {
        m_InstalledHistory.reset();
        cTestProject::TearDown();
    }
    std::string Message(std::size_t i) const { return text::SjisToUtf8(m_Shell.m_Shown.at(i).text); }
    cEdStage& Stage() { return g_Project.m_Stage; }

    cFakeHistory m_History;
    std::optional<platform::cInstalled<cStageHistoryHook>> m_InstalledHistory;
};

TEST_F(StageSettingsApplyTest, HiddenWidthsUseTheLimitsAsTheStageWouldClampThem) {
    cStageSettings limits;
    limits.m_ScrollMinX = 5;
    limits.m_ScrollMaxX = 25;
    limits.m_ScrollMinY = 3;
    limits.m_ScrollMaxY = 19;
    EXPECT_EQ(HiddenWidths(limits, 30, 20), (std::array<int, 4>{5, 4, 3, 0}));
    limits.m_ScrollMinX = 15;  // at most 30 - 20
    limits.m_ScrollMaxX = 40;  // at most 29
    limits.m_ScrollMaxY = 10;
    EXPECT_EQ(HiddenWidths(limits, 30, 20), (std::array<int, 4>{10, 0, 3, 9}));
}

TEST_F(StageSettingsApplyTest, MemoryFiguresAndTheUndoLine) {
    Stage().m_UndoCount = 3;
    // 30 x 20 costs 600 000 bytes; the 20 x 15 stage holds 300 000.
    cSizeMemory m = SizeMemory(Stage(), 30, 20, 2'500'000, m_History);
    EXPECT_EQ(m.use, 1'200'000u);
    EXPECT_EQ(m.limit, 2'800'000u);
    EXPECT_EQ(m.undoPossible, 2);
    EXPECT_EQ(SizeMemoryText(m), "     1171 KB\r\n     2734 KB\r\n");
    EXPECT_EQ(text::SjisToUtf8(UndoCountLine(m)), "※元に戻せる回数 3 → 2");
    m = SizeMemory(Stage(), 30, 20, 0, m_History);
    EXPECT_EQ(m.undoPossible, 0);
    Stage().m_UndoCount = 0;
    EXPECT_EQ(UndoCountLine(SizeMemory(Stage(), 30, 20, 0, m_History)), "");
}

// The figures are shown while the user may still cancel: what the history
// holds counts as free, since a resize would give it back, but the history
// stays until a resize is carried out.
TEST_F(StageSettingsApplyTest, EnteredSizeMemoryCountsTheHistoryWithoutEmptyingIt) {
    Stage().m_UndoCount = 3;
    m_Shell.m_FreeMemory = 2'500'000;
    m_History.m_Held = 600'000;
    const cSizeMemory m = EnteredSizeMemory({30, 20, 0, 0});
    EXPECT_EQ(m.use, 1'200'000u);
    EXPECT_EQ(m.limit, 3'400'000u);  // the 20 x 15 stage, the free memory and the history
    EXPECT_EQ(m.undoPossible, 3);
    EXPECT_EQ(m_History.m_Clears, 0);
}

// The sheet works on a small stage: applying takes its settings, name,
// backgrounds, rankings and auto-vanish distances, never its cells or palette.
TEST_F(StageSettingsApplyTest, ApplyingTheSettingsTakesTheEditedPartsAndTheSize) {
    Stage().BlockAt(2, 3).graphic = 4;
    Stage().m_Palette.m_Items.resize(3);
    cEdStage edited;
    edited.m_Name = "edited";
    edited.m_FrameRate = 90;
    edited.m_Backgrounds.resize(2);
    edited.m_Ranking = {0, 1, 0, 1, 0};
    edited.m_AutoVanish[1].leftDistance = 7;
    g_Project.m_Docs.Saved(kDocStage);

    EXPECT_EQ(ApplyStageSettings(edited, {30, 15, 0, 0}), eSizeApply::kResized);
    EXPECT_EQ(Stage().m_Name, "edited");
    EXPECT_EQ(Stage().m_FrameRate, 90);
    EXPECT_EQ(Stage().m_Backgrounds.size(), 2u);
    EXPECT_EQ(Stage().m_Ranking, (std::vector<int32_t>{0, 1, 0, 1, 0}));
    EXPECT_EQ(Stage().m_AutoVanish[1].leftDistance, 7);
    EXPECT_EQ(Stage().m_Width, 30);
    EXPECT_EQ(Stage().BlockAt(2, 3).graphic, 4);
    EXPECT_EQ(Stage().m_Palette.m_Items.size(), 3u);
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocStage));

    // Unchanged settings and size still count as an apply.
    g_Project.m_Docs.Saved(kDocStage);
    EXPECT_EQ(ApplyStageSettings(edited, {30, 15, 0, 0}), eSizeApply::kUnchanged);
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocStage));
}

// "再生" stands beside the BGM row and plays its choice, looping as the
// settings say.
TEST_F(StageSettingsApplyTest, TheBgmPreviewPlaysTheBgmRowsChoice) {
    const ctl::cDialogRow<cEdStage>& row = StageBasicRows().at(*ctl::FindRow(StageBasicRows(), kStageBgmRow));
    EXPECT_EQ(row.control, ctl::eRowControl::kDataChoice);
    cEdStage settings;
    row.set(settings, 1);
    ASSERT_EQ(settings.m_Bgm, 1);

    WriteFile("bgm/field.ogg", {'O', 'g', 'g', 'S'});
    g_Project.m_Database.m_Bgms.assign(2, cEdBgm());
    g_Project.m_Database.m_Bgms[1].m_Path = "bgm\\field.ogg";
    platform::cHeadlessSound sound;
    const platform::cInstalled<platform::cSound> installed(sound);
    for (const auto& [loop, kind] :
         {std::pair{0, platform::eSoundKind::kMusicOnce}, std::pair{1, platform::eSoundKind::kMusicLoop}}) {
        settings.m_BgmLoop = loop;
        EXPECT_TRUE(PreviewStageBgm(settings));
        ASSERT_FALSE(sound.m_Requests.empty());
        EXPECT_EQ(sound.m_Requests.back().kind, kind);
    }
}

TEST_F(StageSettingsApplyTest, ApplyRaisesTheSizeResizesOnceAndMarksTheStageModified) {
    Stage().BlockAt(0, 0).graphic = 4;
    Stage().SetSize(40, 30, 0, 0);
    m_Shell.m_FreeMemory = 0;  // shrinking needs none
    const cStageSizeEntry entry{10, 12, 1, 0};
    EXPECT_EQ(ApplyStageSize(entry), eSizeApply::kResized);
    EXPECT_EQ(ApplyStageSize(entry), eSizeApply::kUnchanged);
    EXPECT_EQ(Stage().m_Width, 20);
    EXPECT_EQ(Stage().m_Height, 15);
    EXPECT_TRUE(Stage().BlockAt(0, 0).IsEmpty());  // columns went at the left
    EXPECT_EQ(m_Shell.m_Progress.size(), 1u);
    EXPECT_EQ(m_History.m_Clears, 1);
    EXPECT_TRUE(g_Project.m_Docs.Modified(kDocStage));
    EXPECT_TRUE(m_Shell.m_Shown.empty());
    cEdEditConfig saved;
    ASSERT_EQ(saved.LoadFile(files::kEditConfig), 1);
    EXPECT_EQ(saved.m_ResizeChoices[0], 1u);
}

TEST_F(StageSettingsApplyTest, GrowingNeedsTwiceTheNewSizeFree) {
    const std::uint64_t need = 512ull * 512 * 1000;
    m_Shell.m_FreeMemory = 2 * need - 1;
    EXPECT_EQ(ApplyStageSize({512, 512, 0, 0}), eSizeApply::kNoMemory);
    EXPECT_EQ(Message(0), "メモリ不足により、サイズの変更に失敗しました！");
    EXPECT_EQ(Stage().m_Width, 20);
    m_Shell.m_FreeMemory = 2 * need;
    EXPECT_EQ(ApplyStageSize({512, 512, 0, 0}), eSizeApply::kResized);
    EXPECT_EQ(Stage().m_Width, 512);
}

// When the new layers cannot be allocated the stage stays whole and the
// editor goes on. Run in a child process whose address space is capped.
TEST_F(StageSettingsApplyTest, AResizeThatRunsOutOfMemoryKeepsTheStage) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer does not let allocations fail";
#else
    Stage().BlockAt(19, 14).graphic = 9;
    Stage().CharaAt(3, 3).graphic = 2;
    auto resizeWithCappedMemory = [&] {
        CapMemoryAbove(40u << 20);
        const bool kept = ApplyStageSize({512, 512, 0, 0}) == eSizeApply::kFailed && Stage().m_Width == 20 &&
                          Stage().m_Blocks.size() == 480 && Stage().BlockAt(19, 14).graphic == 9 &&
                          Stage().CharaAt(3, 3).graphic == 2 && !m_Shell.m_ProgressOpen &&
                          Message(0) == "サイズの変更に失敗しました！" && m_Shell.m_CloseRequests == 0;
        ::_exit(kept ? 0 : 1);
    };
    EXPECT_EXIT(resizeWithCappedMemory(), testing::ExitedWithCode(0), "");
#endif
}

}  // namespace
