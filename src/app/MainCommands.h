#pragma once
// The main window's commands on the project's documents, without the window:
// which of them can run now, what the file and edit commands do with their
// prompts, and the prompts before the editor closes. The window runs them and
// then refreshes its views from the documents.
#include "settings/ToolWindowSlots.h"

enum class eMainCommand {
    kNewStage,
    kOpenStage,
    kCloseStage,
    kSaveAll,    // the common palette, then the stage in place
    kSaveAllAs,  // the common palette, then the stage under a chosen name
    kSaveCommon,
    kUndo,
    kRedo,
    kLayer,  // "パレット変更" and the palette buttons
    kClear,  // "配置データのクリア"
    kViewOptions,
    kStageSettings,
    kLoadStagePalette,
    kSaveStagePalette,
    kStageOptions,
    kDatabase,
    kWorldMap,
    kSystem,
    kProjectOptions,
    kEditOptions,
    kTestPlay,
    kTestPlayGame,
    kBitmapTool,
};

// The file, project and whole-game commands always; the others only with an
// open stage, undo and redo further only while there is a step to take.
bool MainCommandEnabled(eMainCommand command);

// "ステージを閉じる": no stage is open afterwards, and the current stage is a
// new empty one.
void CloseStage();

// "コモンパレットの上書き保存": false when the file could not be written (reported).
bool SaveCommonPalette();
// Ctrl+S and "…ステージの新規保存": the common palette, then the stage; true
// when the stage was saved.
bool SaveCommonAndStage(bool chooseName);
// "ステージパレットの保存": the stage palette to a chosen file.
bool SaveStagePaletteAs();

// Undo and redo of the stage; the stage is modified afterwards. An undo is
// written to the debug log with what is left to undo and redo.
bool UndoStageEdit();
bool RedoStageEdit();

// The layer the canvas edits (block, character or item palette kind).
void ChangeLayer(int layer);
// Turns a view option over and writes the editor configuration.
void ToggleView(eViewOption view);

// Before the editor closes: the stage, the common palette and the world map,
// each asked about when modified (Yes saves, No drops, Cancel stops). False
// when the close was cancelled, or a save failed or was cancelled.
bool ConfirmCloseDocuments();
