#include "app/Project.h"
#include "stage/StageFileSafety.h"
#include "starter/StarterMedia.h"
#include "starter/StarterParts.h"
#include "starter/StarterProject.h"

namespace starter {
namespace {

// Draws a rectangle of a common palette entry with the editing tools, as a
// user would on the canvas.
template <class T>
void Paint(int entry, int x1, int y1, int x2, int y2) {
    cEdEditState& state = g_Project.m_EditState;
    cEditTarget target = g_Project.EditTarget();
    state.SetLayer(ObjectKindOf<T>());
    state.SetTool(kToolRect);
    state.TakeBrush<T>(target, kPaletteCommon, entry);
    state.PointerAtCell(target, ePointer::kLeftDown, x1, y1, false);
    state.PointerAtCell(target, ePointer::kMove, x2, y2, false);
    state.PointerAtCell(target, ePointer::kLeftUp, x2, y2, false);
}

constexpr int kStageWidth = 40, kStageHeight = 15;
constexpr int kTemplateWidth = 20;

// The template's ground: grass over dirt across the bottom two rows.
void PaintTemplateStage() {
    Paint<cEdBlock>(kGround, 0, 13, kTemplateWidth - 1, 13);
    Paint<cEdBlock>(kDirtBlock, 0, 14, kTemplateWidth - 1, 14);
}

void PaintSampleStage() {
    // Ground with a spiked pit in the middle.
    Paint<cEdBlock>(kGround, 0, 13, 17, 13);
    Paint<cEdBlock>(kGround, 21, 13, kStageWidth - 1, 13);
    Paint<cEdBlock>(kDirtBlock, 0, 14, 17, 14);
    Paint<cEdBlock>(kDirtBlock, 21, 14, kStageWidth - 1, 14);
    Paint<cEdBlock>(kSpikes, 18, 14, 20, 14);
    // Platforms, a bonus block, a climb and a wall.
    Paint<cEdBlock>(kBricks, 7, 10, 11, 10);
    Paint<cEdBlock>(kBonus, 9, 6, 9, 6);
    Paint<cEdBlock>(kPlanks, 16, 9, 23, 9);
    Paint<cEdBlock>(kLadder, 26, 9, 26, 12);
    Paint<cEdBlock>(kPlanks, 27, 9, 30, 9);
    Paint<cEdBlock>(kStone, 34, 10, 35, 12);

    Paint<cEdChara>(kHero, 2, 12, 2, 12);
    Paint<cEdChara>(kSlime, 13, 12, 13, 12);
    Paint<cEdChara>(kSlime, 29, 12, 29, 12);
    Paint<cEdChara>(kBird, 20, 5, 20, 5);
    Paint<cEdChara>(kGhost, 33, 6, 33, 6);

    Paint<cEdItem>(kCoin, 7, 9, 11, 9);
    Paint<cEdItem>(kCoin, 17, 8, 22, 8);
    Paint<cEdItem>(kHeart, 28, 8, 28, 8);
    Paint<cEdItem>(kGem, 9, 5, 9, 5);
    Paint<cEdItem>(kStar, 38, 12, 38, 12);
}

// Paints a stage of `width` × 15 under the sky as the current stage and saves it at `path`.
bool WriteStage(const std::string& path, const char* name, int width, void (*paint)()) {
    cEdStage& stage = g_Project.m_Stage;
    stage.Reset();
    stage.SetSize(width, kStageHeight, 0, 0);
    stage.m_Name = name;
    stage.m_Backgrounds[0].useColour = 0;
    stage.m_Backgrounds[0].image = kSkyPicture;
    stage.m_Bgm = kFieldBgm;
    g_Project.m_bStageOpen = true;
    g_Project.m_EditState.RebuildHistory(stage);
    paint();
    g_Project.m_EditState.ClearHistory();
    PrepareStageSave(stage, [](const std::string&) {});
    if (!stage.SaveFile(path)) return false;
    g_Project.m_StagePath = path;
    g_Project.m_Docs.Saved(kDocStage);
    return true;
}

}  // namespace

bool WriteTemplateStage() { return WriteStage(StarterTemplatePath(), "Default", kTemplateWidth, PaintTemplateStage); }

bool WriteSampleStage() { return WriteStage(StarterStagePath(), "Sample", kStageWidth, PaintSampleStage); }

}  // namespace starter
