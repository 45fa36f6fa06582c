#include "app/ProjectLoad.h"

#include "app/Log.h"
#include "app/Project.h"
#include "persist/RecordVector.h"
#include "text/Sjis.h"

namespace {

void LoadVarNames(const cLoadOptions& options) {
    cVarNameList& names = g_Project.m_VarNames;
    LoadWithFallback(
        files::kVarNames, [&](const std::string& path) { return LoadVectorFile(names, path) != 0; },
        [&] { names = DefaultCommonVarNames(); },
        [&](const std::string& path) { return SaveVectorFile(names, path) != 0; }, options);
}

void LoadSystem(const cLoadOptions& options) {
    cEdSystem& system = g_Project.m_System;
    LoadWithFallback(
        files::kSystem, [&](const std::string& path) { return system.LoadFile(path) != 0; },
        [&] { system = cEdSystem(); }, [&](const std::string& path) { return system.SaveFile(path) != 0; }, options);
}

void LoadCommonPalette(const cLoadOptions& options) {
    cEdCommonPalette& palette = g_Project.m_CommonPalette;
    LoadWithFallback(
        files::kCommonPalette, [&](const std::string& path) { return palette.LoadFile(path) != 0; },
        [&] {
            palette = cEdCommonPalette();
            palette.Normalise();
        },
        [&](const std::string& path) { return palette.SaveFile(path) != 0; }, options);
}

// No built-in step: options that neither copy gives keep what they hold (those
// of a new project).
void LoadProjectOption(const cLoadOptions& options) {
    cEdProjectOption& option = g_Project.m_ProjectOption;
    LoadWithFallback(
        files::kProjectOption, [&](const std::string& path) { return option.LoadFile(path) != 0; }, {},
        [&](const std::string& path) { return option.SaveFile(path) != 0; }, options);
}

// No built-in step: a map that neither copy gives keeps what it holds (a new map).
void LoadWorldMap(const cLoadOptions& options) {
    cEdWorldMap& map = g_Project.m_WorldMap;
    LoadWithFallback(
        files::kWorldMap, [&](const std::string& path) { return map.LoadFile(path) != 0; }, {},
        [&](const std::string& path) { return map.SaveFile(path) != 0; }, options);
}

}  // namespace

void LoadEditConfig() {
    if (!g_Project.m_EditConfig.LoadFile(files::kEditConfig)) DebugLog(text::Sjis("EditConfig.Load 失敗"));
}

int LoadProject(const cLoadOptions& options) {
    LoadVarNames(options);
    g_Project.m_Database.Load(options);
    LoadSystem(options);
    LoadCommonPalette(options);
    LoadProjectOption(options);
    LoadWorldMap(options);
    if (options.writeBack) CopyDefaultStage();
    g_Project.m_bStageOpen = false;
    g_Project.m_StagePath.clear();
    return 1;
}

void ReopenLastStage(const std::string& path) {
    g_Project.m_bStageOpen = !path.empty() && g_Project.m_Stage.LoadFile(path);
    if (g_Project.m_bStageOpen) {
        g_Project.m_StagePath = path;
    } else {
        if (!path.empty()) g_Project.m_Stage.Reset();
        g_Project.m_StagePath.clear();
    }
}

void SaveAtExit(bool startupDone) {
    if (startupDone) {
        g_Project.m_EditConfig.m_LastStage = g_Project.m_StagePath;
        g_Project.m_EditConfig.SaveFile(files::kEditConfig);
    }
    SaveVectorFile(g_Project.m_VarNames, files::kVarNames);
}
