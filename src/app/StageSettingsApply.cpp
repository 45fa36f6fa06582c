/*
 * Carries the result of the stage settings into the current stage and supplies the size figures
 * and the BGM preview. ApplyStageSettings copies the edited settings first and then passes the
 * size to ApplyStageSize, which checks memory before it resizes. ApplyStageSize clears the undo
 * history but does not allocate it again itself; AfterStageSettings does that, after normalising
 * the stage.
 */
#include "app/StageSettingsApply.h"

#include <algorithm>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "base/Messages.h"
#include "media/SoundPreview.h"
#include "persist/ProjectFiles.h"
#include "stage/StageHistoryHook.h"
#include "stage/StageSettingsCopy.h"
#include "stage/StageSizeFigures.h"
#include "text/Sjis.h"

cStageSizeEntry OpeningSizeEntry() {
    const cEdStage& stage = g_Project.m_Stage;
    const cEdEditConfig& config = g_Project.m_EditConfig;
    return {stage.m_Width, stage.m_Height, config.m_ResizeChoices[0], config.m_ResizeChoices[1]};
}

eSizeApply ApplyStageSize(const cStageSizeEntry& entry) {
    cEdEditConfig& config = g_Project.m_EditConfig;
    // Stored before anything can fail, so the choices are remembered even when the size stays the
    // same. A failed write is only logged and does not stop the resize.
    config.m_ResizeChoices[0] = entry.sideX;
    config.m_ResizeChoices[1] = entry.sideY;
    if (!config.SaveFile(files::kEditConfig)) ReportLog("Save failed: %s", files::kEditConfig);

    cEdStage& stage = g_Project.m_Stage;
    // Marked before the size comparison, so settings that ApplyStageSettings has just copied count
    // as a change even when kUnchanged is returned.
    g_Project.m_Docs.Changed({kDocStage, eDocChange::kContent});
    const int width = std::max(entry.width, kStageMinWidth);
    const int height = std::max(entry.height, kStageMinHeight);
    if (width == stage.m_Width && height == stage.m_Height) return eSizeApply::kUnchanged;

    StageHistory().Clear();
    const std::uint64_t need = StageHistory().EstimateSnapshotBytes(width, height);
    const bool grows = width > stage.m_Width || height > stage.m_Height;
    // Halving the free memory asks for twice the estimate: with 100 MB needed, 199 MB free is
    // refused and 200 MB passes. The test applies as soon as one side grows, even if the other
    // shrinks.
    if (grows && platform::Shell().FreePhysicalMemory() / 2 < need) {
        ErrorBox(text::Sjis("メモリ不足により、サイズの変更に失敗しました！"));
        return eSizeApply::kNoMemory;
    }
    platform::Shell().ShowProgress(text::Sjis("サイズを変更しています..."), text::Sjis("ステージサイズの変更"));
    const int resized = stage.SetSize(width, height, entry.sideX == 1, entry.sideY == 1);
    platform::Shell().CloseProgress();
    if (!resized) {
        ErrorBox(text::Sjis("サイズの変更に失敗しました！"));
        return eSizeApply::kFailed;
    }
    return eSizeApply::kResized;
}

eSizeApply ApplyStageSettings(const cEdStage& edited, const cStageSizeEntry& size) {
    CopyStageSettings(edited, g_Project.m_Stage);
    return ApplyStageSize(size);
}

cSizeMemory EnteredSizeMemory(const cStageSizeEntry& entry) {
    return SizeMemory(g_Project.m_Stage, entry.width, entry.height, platform::Shell().FreePhysicalMemory(),
                      StageHistory());
}

bool PreviewStageBgm(const cEdStage& settings) {
    return media::PreviewBgm(g_Project.m_Database.m_Bgms, settings.m_Bgm, settings.m_BgmLoop != 0);
}

void AfterStageSettings() {
    g_Project.m_Stage.Normalise();
    StageHistory().Allocate();
    LoadStageBackPicture();
}
