/*
 * Runs the start-up steps in a fixed order and the saving at exit. InitApplication stops at the
 * first step that fails; it only clears g_StartupDone, which ShutdownApplication later passes to
 * SaveAtExit.
 */
#include "app/Startup.h"

#include <filesystem>

#include "app/Project.h"
#include "app/ProjectLoad.h"
#include "base/Log.h"
#include "base/Messages.h"
#include "persist/DataVersion.h"
#include "persist/ProjectFiles.h"
#include "persist/Record.h"
#include "text/Sjis.h"

bool g_StartupDone = false;

namespace startup {

bool OpenReportLog() {
    const std::string path = (std::filesystem::current_path() / kReportLogName).string();
    if (!CreateReportLog(path)) return false;
    // CreateReportLog must have succeeded first, since it sets the path that these two writes
    // append to.
    ReportLog("App : ver %d", kDataVersion);
    WriteSystemReport();
    return true;
}

bool InitApplication(platform::WindowRef owner) {
    g_StartupDone = false;
    SetDataVersion(kDataVersion, 0);
    if (!EnsureDataFolder(owner)) return false;
    CreateProjectFolders();
    LoadEditConfig();
    cLoadOptions options;
    options.pictures = true;
    if (!LoadProject(options)) {
        ErrorBox(text::Sjis(
            "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！"));
        // The cleared name is written at once because start-up ends here; otherwise the saved
        // configuration would still name the last stage.
        g_Project.m_EditConfig.m_LastStage.clear();
        g_Project.m_EditConfig.SaveFile(files::kEditConfig);
        return false;
    }
    ReopenLastStage(g_Project.m_EditConfig.m_LastStage);
    return true;
}

void ShutdownApplication() { SaveAtExit(g_StartupDone); }

}  // namespace startup
