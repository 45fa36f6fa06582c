/*
 * Writes the starter content in a fixed order, from the media files to the edit settings, and
 * stops at the first piece that fails, returning the path to name in the error. The database,
 * palette and world map are filled inside g_Project and then saved from there, so the open project
 * and the disk agree.
 */
#include "starter/StarterProject.h"

#include "app/Project.h"
#include "persist/DataVersion.h"
#include "persist/ProjectFiles.h"
#include "starter/StarterMedia.h"
#include "starter/StarterParts.h"

std::string StarterStagePath() { return "data\\stg4\\Sample.stg4_" + std::to_string(kDataVersion); }
std::string StarterTemplatePath() { return "data\\stg4\\Default.stg4_" + std::to_string(kDataVersion); }

std::string WriteStarterProject() {
    if (std::string failed = starter::WriteStarterMedia(); !failed.empty()) return failed;
    starter::FillStarterDatabase(g_Project.m_Database);
    // Save signals failure by a non-empty result, unlike the bool of the SaveFile calls below; the
    // folder is reported in its place.
    if (!g_Project.m_Database.Save().empty()) return "data\\database";
    starter::FillStarterPalette(g_Project.m_CommonPalette);
    if (!g_Project.m_CommonPalette.SaveFile(files::kCommonPalette)) return files::kCommonPalette;
    // The template first: the sample stays the current stage.
    if (!starter::WriteTemplateStage()) return StarterTemplatePath();
    if (!starter::WriteSampleStage()) return StarterStagePath();
    starter::FillStarterWorldMap(g_Project.m_WorldMap);
    if (!g_Project.m_WorldMap.SaveFile(files::kWorldMap)) return files::kWorldMap;
    g_Project.m_EditConfig.m_LastStage = StarterStagePath();
    if (!g_Project.m_EditConfig.SaveFile(files::kEditConfig)) return files::kEditConfig;
    return {};
}
