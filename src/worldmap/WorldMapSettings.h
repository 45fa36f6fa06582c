#pragma once
// The values of the dialog "ワールドマップの設定" and applying them.
#include <string>

class cEdWorldMap;
class cWorldMapEditState;

struct cWorldMapSettings {
    static constexpr int kMinWidth = 20, kMaxWidth = 200;
    static constexpr int kMinHeight = 15, kMaxHeight = 150;
    static constexpr int kMaxStartX = 199, kMaxStartY = 149;
    static constexpr int kMinBackColour = 16, kMaxBackColour = 207;

    int width = 20;
    int height = 15;
    int startX = 9;
    int startY = 7;
    int backColour = 16;
    bool useBackImage = false;
    std::string backImage;  // relative to the project folder

    static cWorldMapSettings Of(const cEdWorldMap& map);
};

// OK of the dialog: the values (held to the dialog's ranges) go into
// the state's map, its size changes without moving any cell, the start
// is pulled into the map and events outside it are dropped. The history no
// longer fits the map and is emptied; the map is modified.
void ApplyWorldMapSettings(const cWorldMapSettings& settings, cWorldMapEditState& state);

// "参照" beside "背景画像": false (settings unchanged) when cancelled or when
// the file has no path relative to the project folder.
bool ChooseBackImage(cWorldMapSettings& settings);
