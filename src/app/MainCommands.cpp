/*
 * Runs the main window's file, edit and view commands on the global project and decides which of
 * them are enabled. Results come back as return values, and a failed write is reported where it
 * happens. The prompts before closing go through the same save functions as the commands, so a
 * failed save there stops the close.
 */
#include "app/MainCommands.h"

#include "app/Project.h"
#include "app/StageCommands.h"
#include "base/Log.h"
#include "base/Messages.h"
#include "persist/Path.h"
#include "persist/ProjectFiles.h"
#include "stage/StageFileSafety.h"
#include "text/Sjis.h"

using platform::eAnswer;

bool MainCommandEnabled(eMainCommand command) {
    switch (command) {
        case eMainCommand::kNewStage:
        case eMainCommand::kOpenStage:
        case eMainCommand::kSaveCommon:
        case eMainCommand::kDatabase:
        case eMainCommand::kWorldMap:
        case eMainCommand::kSystem:
        case eMainCommand::kProjectOptions:
        case eMainCommand::kEditOptions:
        case eMainCommand::kTestPlayGame:
        case eMainCommand::kBitmapTool:
            return true;
        case eMainCommand::kUndo:
            return g_Project.m_EditState.CanUndo(g_Project.EditTarget());
        case eMainCommand::kRedo:
            return g_Project.m_EditState.CanRedo(g_Project.EditTarget());
        // Commands not listed above, such as kCloseStage and kTestPlay, need an open stage. A
        // newly added command lands here too unless it gets a case of its own.
        default:
            return g_Project.m_bStageOpen;
    }
}

// Asks nothing and saves nothing, so a caller that wants to keep unsaved changes must deal with
// them first.
void CloseStage() {
    g_Project.m_bStageOpen = false;
    g_Project.m_StagePath.clear();
    g_Project.m_Stage.Reset();
    StageReplaced(false);
}

bool SaveCommonPalette() {
    if (!g_Project.m_CommonPalette.SaveFile(files::kCommonPalette)) {
        ReportUnwritten(files::kCommonPalette);
        return false;
    }
    // Reached only after a successful write; a palette that failed to save is not reported as
    // saved, and ConfirmCloseDocuments can still ask about it.
    g_Project.m_Docs.Saved(kDocCommonPalette);
    return true;
}

bool SaveCommonAndStage(bool chooseName) {
    // The result is dropped on purpose: a palette that cannot be written has already been reported
    // and does not hold back the stage, whose save alone decides the return value.
    SaveCommonPalette();
    return SaveStage(chooseName ? 0 : 1) != 0;
}

bool SaveStagePaletteAs() {
    platform::cFileDialog request;
    request.owner = platform::Shell().ActiveWindow();
    request.title = text::Sjis("保存先のファイルの選択");
    request.folder = NativePath("data\\plt4\\");
    request.filterText = "StagePaletteFile ( *.plt4 )";
    request.filterPattern = "*.plt4";
    request.defaultExtension = "plt4";
    const auto chosen = platform::Shell().SaveFileDialog(request);
    // No chosen file, or one without a stored path, ends the command with false and no message
    // from here; only a failed write is reported below.
    if (!chosen) return false;
    const auto path = ChosenStoredPath(*chosen);
    if (!path) return false;
    if (!g_Project.m_Stage.SavePaletteFile(*path)) {
        ReportUnwritten(*path);
        return false;
    }
    return true;
}

bool UndoStageEdit() {
    cEditTarget target = g_Project.EditTarget();
    const bool undone = g_Project.m_EditState.Undo(target);
    // Read after the undo, so the logged depths are those that remain.
    const cUndoHistory& history = g_Project.m_EditState.History();
    DebugLogf("Undo: %s, %d steps left to undo, %d to redo", undone ? "done" : "nothing to undo", history.UndoDepth(),
              history.RedoDepth());
    return undone;
}

bool RedoStageEdit() {
    cEditTarget target = g_Project.EditTarget();
    return g_Project.m_EditState.Redo(target);
}

void ChangeLayer(int layer) { g_Project.m_EditState.SetLayer(layer); }

void ToggleView(eViewOption view) {
    cEdEditConfig& config = g_Project.m_EditConfig;
    // The option changes in memory first and stays changed when the file cannot be written; that
    // failure only goes to the log.
    SetViewShown(config, view, !ViewShown(config, view));
    if (!config.SaveFile(files::kEditConfig)) ReportLog("Save failed: %s", files::kEditConfig);
}

namespace {

eAnswer AskToSave(const char* what) {
    return ShowMessageActive(text::Sjis(what), text::Sjis("保存確認"), platform::eButtons::kYesNoCancel);
}

}  // namespace

bool ConfirmCloseDocuments() {
    if (g_Project.m_bStageOpen && g_Project.m_Docs.Modified(kDocStage)) {
        const eAnswer answer = AskToSave("ステージが変更された可能性があります。\n保存しますか？");
        if (answer == eAnswer::kCancel) return false;
        // A save that failed or was cancelled in its file dialog keeps the
        // editor open rather than losing the stage.
        if (answer == eAnswer::kYes && !SaveStage(1)) return false;
    }
    if (g_Project.m_Docs.Modified(kDocCommonPalette)) {
        const eAnswer answer = AskToSave("コモンパレットが変更された可能性があります。\n保存しますか？");
        // A cancel here stops the close but does not take back a stage save made just before.
        if (answer == eAnswer::kCancel) return false;
        if (answer == eAnswer::kYes && !SaveCommonPalette()) return false;
    }
    // An unmodified world map lets the close go on without calling Close; otherwise the result of
    // Close decides.
    return !g_Project.m_WorldMapEdit.Modified() || g_Project.m_WorldMapEdit.Close();
}
