// The picture and sound files of the starter project.
#include "starter/StarterMedia.h"

#include <functional>

#include "media/MediaFile.h"
#include "starter/Art.h"
#include "starter/Sounds.h"

namespace starter {

// Both tables pair a path with a function, so apart from the item sheet nothing is made until its
// turn comes. The first failure ends the run: files written before it stay on disk, and later ones
// are not tried.
std::string WriteStarterMedia() {
    // Drawn once, ahead of the table, because two files need it: Item.bmp is this sheet, and
    // Item_Mini.bmp is made from it. The lambdas hold it by reference, so it must outlive the loop
    // over the pictures.
    const cCanvas items = ItemSheet();
    // File names count the character sheets from 1, but CharaSheet counts from 0.
    const std::pair<std::string, std::function<cCanvas()>> pictures[] = {
        {"bmp\\Block.bmp", BlockSheet},
        {"bmp\\Character1.bmp", [] { return CharaSheet(0); }},
        {"bmp\\Character2.bmp", [] { return CharaSheet(1); }},
        {"bmp\\Character3.bmp", [] { return CharaSheet(2); }},
        {"bmp\\Character4.bmp", [] { return CharaSheet(3); }},
        {"bmp\\Character5.bmp", [] { return CharaSheet(4); }},
        {"bmp\\Character6.bmp", [] { return CharaSheet(5); }},
        {"bmp\\Character7.bmp", [] { return CharaSheet(6); }},
        {"bmp\\Character8.bmp", [] { return CharaSheet(7); }},
        {"bmp\\Item.bmp", [&] { return items; }},
        {"bmp\\Item_Mini.bmp", [&] { return ItemMiniSheet(items); }},
        {"bmp\\Shot.bmp", ShotSheet},
        {"bmp\\Mark.bmp", MarkSheet},
        {"bmp\\WorldMapChip.bmp", MapChipSheet},
        {"bmp\\WorldEvent.bmp", WorldEventSheet},
        {"bmp\\Symbol.bmp", SymbolSheet},
        {"bmp\\Accessory.bmp", AccessorySheet},
        {"bmp\\plt\\Palette.bmp", ColourSwatches},
        // The conversion tool's target colours: the project colours themselves.
        {"bmp\\plt\\Palette2.bmp", ColourSwatches},
        {kSkyPicture, SkyBackground},
        {"bmp\\back\\Night.bmp", NightBackground},
        {kTitlePicture, TitlePicture},
        {kGolemPicture, GolemSheet},
        {kSwordPicture, [] { return SwordSheet(false); }},
        {kSwordRightPicture, [] { return SwordSheet(true); }},
        {kSparkPicture, SparkSheet},
        {"e_bmp\\ToolBar_Palette.bmp", ToolbarPalettes},
        {"e_bmp\\ToolBar_TestPlay.bmp", ToolbarTestPlay},
        {"e_bmp\\ToolBar_Pen.bmp", ToolbarTools},
        {"e_bmp\\ToolBar_PltEdit.bmp", ToolbarRightClick},
    };
    for (const auto& [path, draw] : pictures) {
        // The canvas is a temporary that is gone after this statement, so finished pictures do not
        // pile up in memory.
        if (!draw().Save(path)) return path;
    }
    const std::pair<std::string, std::function<std::vector<char>()>> sounds[] = {
        {kChimeSound, ChimeWave}, {kCoinSound, CoinWave},   {kJumpSound, JumpWave},
        {kTitleMusic, TitleMidi}, {kFieldMusic, FieldMidi}, {kMeadowMusic, MeadowOgg},
    };
    for (const auto& [path, make] : sounds) {
        // Reports failure in the same way as the pictures, with the path itself.
        if (!WriteMediaFile(path, make())) return path;
    }
    return {};
}

}  // namespace starter
