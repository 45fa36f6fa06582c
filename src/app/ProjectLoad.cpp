/*
 * Fills g_Project from the project's files at start-up and writes back what the exit saves.
 * LoadProject reads each file through a fallback rule and ends with no stage open, so
 * ReopenLastStage has to come after it. SaveAtExit stores the path of the open stage in the
 * configuration, where the next start can find it.
 */
#include "app/ProjectLoad.h"

#include <functional>

#include "base/Log.h"
#include "app/Project.h"
#include "persist/RecordVector.h"
#include "settings/VarNames.h"
#include "stage/StageFileSafety.h"
#include "stage/StageHistoryHook.h"
#include "text/Sjis.h"

namespace {

void LoadVarNames(const cLoadOptions& options) {
    cVarNameList& names = g_Project.m_VarNames;
    LoadWithFallback(
        files::kVarNames, [&](const std::string& path) { return LoadVectorFile(names, path, kVarNameLimit) != 0; },
        [&] { names = DefaultCommonVarNames(); },
        [&](const std::string& path) { return SaveVectorFile(names, path) != 0; }, options);
}

// A project file holding one record, with the fallback rule.
void LoadRecordFile(cRecord& record, const char* path, const std::function<void()>& buildDefault,
                    const cLoadOptions& options) {
    LoadWithFallback(
        path, [&](const std::string& p) { return record.LoadFile(p) != 0; }, buildDefault,
        [&](const std::string& p) { return record.SaveFile(p) != 0; }, options);
}

}  // namespace

void LoadEditConfig() {
    if (!g_Project.m_EditConfig.LoadFile(files::kEditConfig)) DebugLog(text::Sjis("EditConfig.Load 失敗"));
}

int LoadProject(const cLoadOptions& options) {
    LoadVarNames(options);
    g_Project.m_Database.Load(options);
    cEdSystem& system = g_Project.m_System;
    LoadRecordFile(
        system, files::kSystem, [&] { system = cEdSystem(); }, options);
    cEdCommonPalette& palette = g_Project.m_CommonPalette;
    LoadRecordFile(
        palette, files::kCommonPalette,
        [&] {
            palette = cEdCommonPalette();
            // A normalised palette has at least two entries in each list, entry 0 staying empty,
            // so the fresh one is normalised before use.
            palette.Normalise();
        },
        options);
    // Options and the world map have no built-in step: what neither copy gives
    // keeps what a new project holds.
    LoadRecordFile(g_Project.m_ProjectOption, files::kProjectOption, {}, options);
    LoadRecordFile(g_Project.m_WorldMap, files::kWorldMap, {}, options);
    if (options.writeBack) CopyDefaultStage();
    // The pictures come last because they need the key colour, the world map's back image and the
    // character bitmap list loaded above. This is the one step here that can make start-up fail.
    if (options.pictures && !LoadProjectPictures()) return 0;
    g_Project.m_bStageOpen = false;
    g_Project.m_StagePath.clear();
    return 1;
}

void ReopenLastStage(const std::string& path) {
    // The order matters: an empty path touches no file, and the stage is loaded only after the
    // check has had its chance to recover the file.
    g_Project.m_bStageOpen =
        !path.empty() && CheckAndRecover(path) != eStageFileCheck::kDamaged && g_Project.m_Stage.LoadFile(path);
    if (g_Project.m_bStageOpen) {
        g_Project.m_StagePath = path;
    } else {
        // After a failed attempt the stage is reset so that nothing of the failed read stays. An
        // empty path has read nothing, so there is nothing to reset.
        if (!path.empty()) g_Project.m_Stage.Reset();
        g_Project.m_StagePath.clear();
    }
    // Done whether or not a stage was opened, so the history and the back picture match the stage
    // now in memory.
    StageHistory().Allocate();
    LoadStageBackPicture();
}

void SaveAtExit(bool startupDone) {
    // A start-up that broke off leaves the configuration file alone, so the last stage named there
    // is not replaced by an empty path.
    if (startupDone) {
        g_Project.m_EditConfig.m_LastStage = g_Project.m_StagePath;
        g_Project.m_EditConfig.SaveFile(files::kEditConfig);
    }
    SaveVectorFile(g_Project.m_VarNames, files::kVarNames);
}
