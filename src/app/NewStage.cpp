/*
 * Creates a stage from a template file or from nothing, with a palette from one of four sources,
 * and describes the dialog rows for that choice. CreateNewStage asks about an open stage, then
 * checks that the named files exist, and only then touches the project. MakeStage's outcome
 * decides what follows: the old stage stays, no stage is open, or the new one is opened and the
 * choice is written to the editor configuration for next time.
 */
#include "app/NewStage.h"

#include "app/Project.h"
#include "app/StageCommands.h"
#include "base/Log.h"
#include "base/Messages.h"
#include "persist/Path.h"
#include "persist/ProjectFiles.h"
#include "stage/StageHistoryHook.h"
#include "stage/StageLoad.h"
#include "text/Sjis.h"
#include "text/TextTable.h"

namespace {

using Row = ctl::cDialogRow<cNewStageChoice>;

// Shared by the palette path row and MissingFile, so a path left over from an earlier choice is
// not checked when another palette source is selected.
bool PaletteFromFile(const cNewStageChoice& c) { return c.paletteChoice == cEdStage::kPaletteFromFile; }

Row TemplateRow() {
    Row row = ctl::TextRow(
        "コピーするステージファイルのパス（テンプレート）\n※実際に読み込まれるファイルは、最も新しいバージョン（同名"
        "ファイルの中で拡張子の最後の番号が最も大きいもの）になります。",
        &cNewStageChoice::templatePath, ctl::kPathField);
    row.file = {text::Sjis("ステージの選択"), "StageFile ( *.stg4_* )", "data\\stg4\\"};
    return row;
}

Row PaletteChoiceRow() {
    static const text::cTextTable words{"上記ステージのパレットをそのまま使用", "データなし", "コモンパレットをコピー",
                                        "ステージパレットファイルからコピー"};
    return ctl::ChoiceRow("ステージパレット", &cNewStageChoice::paletteChoice, words);
}

Row PaletteFileRow() {
    Row row =
        ctl::TextRow("ステージパレットファイルのパス", &cNewStageChoice::palettePath, ctl::kPathField, PaletteFromFile);
    row.file = {text::Sjis("ステージパレットの選択"), "PaletteFile ( *.plt4 )", "data\\plt4\\"};
    return row;
}

// Called only after a stage was made, so a failed attempt does not replace the remembered choice.
// If the configuration cannot be written, the values still hold in memory.
void Remember(const cNewStageChoice& choice) {
    cEdEditConfig& config = g_Project.m_EditConfig;
    config.m_TemplateStage = choice.templatePath;
    config.m_NewStagePaletteChoice = choice.paletteChoice;
    config.m_StagePalettePath = choice.palettePath;
    if (!config.SaveFile(files::kEditConfig)) ReportLog("Save failed: %s", files::kEditConfig);
}

// The message for a file the choice names that does not exist; empty when
// both are there.
std::string MissingFile(const cNewStageChoice& choice) {
    if (PaletteFromFile(choice) && !FileExists(choice.palettePath)) {
        return FormatMessageTextf(text::Sjis("ステージパレットファイル %s が見つかりません！").c_str(),
                                  choice.palettePath.c_str());
    }
    // An empty path means an empty stage and is not an error. Otherwise the search is for the
    // newest version, so the exact file named need not exist: with "a.stg4_100" chosen, an
    // "a.stg4_576" beside it will do.
    if (!choice.templatePath.empty() && !FindNewestVersionFile(choice.templatePath, files::kStageExtension)) {
        return FormatMessageTextf(text::Sjis("ステージファイル %s が見つかりません！").c_str(),
                                  choice.templatePath.c_str());
    }
    return {};
}

// The two failures are kept apart because they leave the project in different states: the old
// stage intact, or already replaced.
enum class eMade { kMade, kTemplateUnread, kPaletteUnread };

// The template (or an empty stage) with the chosen palette becomes the
// current stage. A template that cannot be read leaves the stage as it was;
// a palette file that cannot be read comes after the template replaced it.
// Both are reported.
eMade MakeStage(const cNewStageChoice& choice, const std::function<bool()>& keepWaiting) {
    const platform::cProgressScope progress(text::Sjis("ステージを作成しています..."),
                                            text::Sjis("ステージの新規作成"));
    cEdStage& stage = g_Project.m_Stage;
    if (choice.templatePath.empty()) {
        stage.Reset();
        stage.Normalise();
    } else if (!LoadStageFile(stage, choice.templatePath, true, keepWaiting)) {
        return eMade::kTemplateUnread;
    }
    // The undo steps belong to the stage just replaced and must not be applied to the new one.
    // Clearing waits until the template has loaded, so a failed load keeps the old stage's
    // history.
    StageHistory().Clear();
    // Comes after the template is loaded, since one choice keeps the template's own palette and
    // the others have to replace it.
    if (stage.SetNewStagePalette(static_cast<int>(choice.paletteChoice), choice.palettePath)) return eMade::kMade;
    ErrorBoxf(text::Sjis("ステージパレットファイル %s の読み込みに失敗しました！").c_str(), choice.palettePath.c_str());
    return eMade::kPaletteUnread;
}

}  // namespace

cNewStageChoice RememberedNewStageChoice() {
    const cEdEditConfig& config = g_Project.m_EditConfig;
    return {config.m_TemplateStage, config.m_NewStagePaletteChoice, config.m_StagePalettePath};
}

const std::vector<Row>& NewStageRows() {
    static const std::vector<Row> rows = {TemplateRow().Named("template"), PaletteChoiceRow().Named("paletteChoice"),
                                          PaletteFileRow().Named("paletteFile")};
    return rows;
}

bool CreateNewStage(const cNewStageChoice& choice, const std::function<bool()>& keepWaiting) {
    if (g_Project.m_bStageOpen &&
        ShowMessageActive(text::Sjis("現在のステージは破棄されます。\n新規作成しますか？\n"),
                          text::Sjis("新規作成の確認"), platform::eButtons::kYesNo) != platform::eAnswer::kYes) {
        return false;
    }
    // Done before MakeStage, so a mistyped path costs the user nothing: the open stage is still in
    // place.
    const std::string missing = MissingFile(choice);
    if (!missing.empty()) {
        ErrorBox(missing);
        return false;
    }
    switch (MakeStage(choice, keepWaiting)) {
        case eMade::kTemplateUnread:
            // Nothing to restore: the stage, its path and its history are as they were.
            return false;
        case eMade::kPaletteUnread:
            // The template has replaced the stage: the old stage's file must
            // not be overwritten with it, so no stage stays open.
            g_Project.m_Stage.Reset();
            g_Project.m_bStageOpen = false;
            g_Project.m_StagePath.clear();
            StageReplaced(false);
            return false;
        case eMade::kMade:
            break;
    }
    g_Project.m_bStageOpen = true;
    // The new stage has no file yet; keeping the old path would let a save in place overwrite the
    // former stage's file.
    g_Project.m_StagePath.clear();
    Remember(choice);
    // Comes last, when the open flag and the path already describe the new stage.
    StageReplaced(false);
    return true;
}
