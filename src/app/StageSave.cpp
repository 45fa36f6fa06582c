// Saving the current stage: in place, or under a name chosen in the save dialog.
#include "app/Project.h"
#include "app/StageCommands.h"
#include "base/Messages.h"
#include "persist/DataVersion.h"
#include "persist/Path.h"
#include "persist/ProjectFiles.h"
#include "stage/StageFileSafety.h"
#include "text/Ascii.h"
#include "text/Sjis.h"

namespace {

// "stg4_576": the extension of stage files this version writes.
std::string CurrentStageExtension() { return std::string(files::kStageExtension) + "_" + std::to_string(kDataVersion); }

class cSaveProgress : public platform::cProgressScope {
public:
    cSaveProgress() : cProgressScope(text::Sjis("ステージを保存しています..."), text::Sjis("ステージの保存")) {}
};

int SaveInPlace() {
    // An unmodified stage counts as saved: the file is not touched and no progress is shown.
    if (!g_Project.m_Docs.Modified(kDocStage)) return 1;
    cSaveProgress progress;
    if (!OverwriteStageFile(g_Project.m_Stage, g_Project.m_StagePath)) return 0;
    g_Project.m_Docs.Saved(kDocStage);
    return 1;
}

int SaveUnderChosenName(bool overwrite) {
    const std::string extension = CurrentStageExtension();
    // Copied, because m_StagePath is replaced after the write while the old name is still needed
    // to decide about the old file.
    const std::string previous = g_Project.m_StagePath;
    platform::cFileDialog request;
    request.owner = platform::Shell().ActiveWindow();
    request.title = text::Sjis("保存先のファイルの選択");
    request.folder = NativePath("data\\stg4\\");
    request.filterText = "StageFile ( *." + extension + " )";
    request.filterPattern = "*." + extension;
    request.defaultExtension = extension;
    // Only an overwriting save suggests a name. With stg4_576 as the current extension, a stage
    // opened as a.stg4_560 is offered as a.stg4_576. The stored path is Shift-JIS and the dialog's
    // suggestion is UTF-8, hence the conversion.
    if (overwrite && !previous.empty()) {
        if (auto suggested = ReplaceExtension(previous, extension.c_str())) {
            request.suggestedName = text::SjisToUtf8(StripDirectory(*suggested));
        }
    }
    auto chosen = platform::Shell().SaveFileDialog(request);
    if (!chosen) return 0;
    auto path = ChosenStoredPath(*chosen);
    if (!path) return 0;

    cSaveProgress progress;
    if (!g_Project.m_Stage.SaveFile(*path)) {
        ReportStageWriteFailure(*path);
        return 0;
    }
    g_Project.m_StagePath = ProjectStagePath(*path);
    // The old file is dealt with only after the new one is written, so a failed write never costs
    // the user the earlier copy. SameFile keeps the file just saved from being disposed of when
    // the user picked the old name again. "Save as" leaves the old file alone.
    if (overwrite && !previous.empty() && !SameFile(previous, g_Project.m_StagePath)) {
        DisposeOldStageFile(previous, g_Project.m_ProjectOption.m_OldStageFiles);
    }
    g_Project.m_Docs.Saved(kDocStage);
    return 1;
}

}  // namespace

int SaveStage(int overwrite) {
    // Runs before the way of saving is chosen, so both ways work on the prepared stage. A warning
    // has only an OK button and does not stop the save here.
    PrepareStageSave(g_Project.m_Stage, [](const std::string& warning) {
        ShowMessageActive(warning, text::Sjis("警告"), platform::eButtons::kOk);
    });
    const std::string& path = g_Project.m_StagePath;
    // Letter case is ignored, so a file ending in .STG4_576 also counts as current. Another
    // version's extension leads to the dialog instead of rewriting that file in place.
    if (overwrite && !path.empty() && text::EqualNoCaseAscii(FileExtension(path), CurrentStageExtension())) {
        return SaveInPlace();
    }
    return SaveUnderChosenName(overwrite != 0);
}
