/*
 * Loads the editor's pictures from names and settings already in g_Project, so the project's
 * records must be read first. The palettes, the key colour and the images come before the composed
 * palette images, and a failed step ends the sequence.
 */
#include "app/Project.h"
#include "app/ProjectLoad.h"

namespace {

std::string StageBackName() {
    const std::vector<cEdBackground>& backgrounds = g_Project.m_Stage.m_Backgrounds;
    return backgrounds.empty() ? std::string() : backgrounds.front().image;
}

}  // namespace

int LoadProjectPictures() {
    cEditorPictures& pictures = g_Project.m_Pictures;
    if (!pictures.LoadPalettes()) return 0;
    pictures.SetKeyColour(g_Project.m_System.m_KeyColour);
    if (!pictures.LoadImages(StageBackName(), g_Project.m_WorldMap.m_BackImage)) return 0;
    pictures.ComposePaletteImages();
    return RebuildCharaBitmaps() ? 1 : 0;
}

bool RebuildCharaBitmaps() { return g_Project.m_Pictures.LoadCharaBitmaps(g_Project.m_Database.m_CharaBmps); }

void LoadStageBackPicture() { g_Project.m_Pictures.LoadBackground(kImageStageBack, StageBackName()); }
