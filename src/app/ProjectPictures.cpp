#include "app/Project.h"
#include "app/ProjectLoad.h"

int LoadProjectPictures() {
    cEditorPictures& pictures = g_Project.m_Pictures;
    if (!pictures.LoadPalettes()) return 0;
    pictures.SetKeyColour(g_Project.m_System.m_KeyColour);
    const std::vector<cEdBackground>& backgrounds = g_Project.m_Stage.m_Backgrounds;
    const std::string stageBack = backgrounds.empty() ? std::string() : backgrounds.front().image;
    if (!pictures.LoadImages(stageBack, g_Project.m_WorldMap.m_BackImage)) return 0;
    pictures.ComposePaletteImages();
    return pictures.LoadCharaBitmaps(g_Project.m_Database.m_CharaBmps) ? 1 : 0;
}
