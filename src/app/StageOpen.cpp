// Opening a stage file, and a stage palette file into the open stage.
#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "app/StageCommands.h"
#include "base/Messages.h"
#include "persist/Path.h"
#include "stage/StageFileSafety.h"
#include "stage/StageHistoryHook.h"
#include "stage/StageLoad.h"
#include "text/Sjis.h"

namespace {

// Returns nothing both when the dialog is cancelled and when ChosenStoredPath yields no path. The
// two callers treat these alike: they return 0 and leave the open stage alone.
std::optional<std::string> AskFileToOpen(const char* folder, const char* filterText, const char* filterPattern) {
    platform::cFileDialog request;
    request.owner = platform::Shell().ActiveWindow();
    request.title = text::Sjis("読み込むファイルの選択");
    request.folder = NativePath(folder);
    request.filterText = filterText;
    request.filterPattern = filterPattern;
    auto chosen = platform::Shell().OpenFileDialog(request);
    if (!chosen) return std::nullopt;
    return ChosenStoredPath(*chosen);
}

}  // namespace

void StageReplaced(bool modified) {
    g_Project.m_EditState.ResetTools();
    // Clear drops the undo steps of the replaced content before Allocate sets up a history again.
    // Callers must have put the new content into g_Project.m_Stage first.
    StageHistory().Clear();
    StageHistory().Allocate();
    LoadStageBackPicture();
    g_Project.m_Docs.Replaced(kDocStage, modified);
}

int OpenStage(const std::function<bool()>& keepWaiting) {
    auto chosen = AskFileToOpen("data\\stg4", "StageFile ( *.stg4_* )", "*.stg4_*");
    if (!chosen) return 0;
    platform::Shell().ShowProgress(text::Sjis("ステージを読み込んでいます..."), text::Sjis("ステージの読み込み"));
    const std::string path = ProjectStagePath(*chosen);
    // The stage open until now stays, with its history, unless the new one loads.
    const int loaded = LoadStageFile(g_Project.m_Stage, path, false, keepWaiting);
    // Closed before the result is tested, so the progress display also goes away after a failed
    // load.
    platform::Shell().CloseProgress();
    if (!loaded) return 0;
    // The path changes only once the load has succeeded; after a cancelled or failed open, the
    // next save still goes to the former file.
    g_Project.m_bStageOpen = true;
    g_Project.m_StagePath = path;
    StageReplaced(false);
    return 1;
}

int OpenStagePalette() {
    auto chosen = AskFileToOpen("data\\plt4", "StagePaletteFile ( *.plt4 )", "*.plt4");
    if (!chosen) return 0;
    if (!g_Project.m_Stage.LoadPaletteFile(*chosen, 0)) {
        ErrorBoxf(text::Sjis("ステージパレットファイル %s の読み込みに失敗しました！").c_str(), chosen->c_str());
        return 0;
    }
    // The new palette is only in memory so far, hence modified. m_StagePath stays, so a save still
    // targets the stage's own file.
    StageReplaced(true);
    return 1;
}
