/*
 * Copies a world map's size, start and background into a plain value struct, and writes an edited
 * struct back, clamped, into the map held by the edit state.
 */
#include "worldmap/WorldMapSettings.h"

#include <algorithm>

#include "controls/ProjectFileChoice.h"
#include "text/Sjis.h"
#include "worldmap/WorldMapEditState.h"

cWorldMapSettings cWorldMapSettings::Of(const cEdWorldMap& map) {
    return {map.m_Width,    map.m_Height, map.m_StartX, map.m_StartY, map.m_BackColour, map.m_UseBackImage != 0,
            map.m_BackImage};
}

void ApplyWorldMapSettings(const cWorldMapSettings& settings, cWorldMapEditState& state) {
    using S = cWorldMapSettings;
    cEdWorldMap& map = state.Map();
    map.m_StartX = std::clamp(settings.startX, 0, S::kMaxStartX);
    map.m_StartY = std::clamp(settings.startY, 0, S::kMaxStartY);
    map.m_BackColour = std::clamp(settings.backColour, S::kMinBackColour, S::kMaxBackColour);
    map.m_UseBackImage = settings.useBackImage ? 1 : 0;
    map.m_BackImage = settings.backImage;
    // Until here the start is held only to fixed limits: with width 20, a startX of 150 still lies
    // outside. Normalise comes after SetSize so that it works on the new size.
    map.SetSize(std::clamp(settings.width, S::kMinWidth, S::kMaxWidth),
                std::clamp(settings.height, S::kMinHeight, S::kMaxHeight));
    map.Normalise();
    state.ClearHistory();
    state.Changed();
}

bool ChooseBackImage(cWorldMapSettings& settings) {
    std::optional<std::string> path =
        ChooseProjectFile(text::Sjis("背景画像の選択"), "bmp", "BitmapFile ( *.bmp )", "*.bmp");
    if (!path) return false;
    settings.backImage = *path;
    return true;
}
