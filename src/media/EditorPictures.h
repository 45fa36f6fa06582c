#pragma once
// The pictures the editor draws with, read with the project: the palettes,
// the table of 32 editor images (the picture sheets, their mirrored
// character sheets and the five palette images composed from them) and the
// special character bitmaps of Bmp_CharaExc.dat. One instance lives in the
// project. Failures are shown with the error box and reported as false.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "media/Dib.h"
#include "media/Palettes.h"

class cEdCharaBmp;

enum eEditorImage : int {
    kImageStageBack = 0,  // the current stage's first background
    kImageBlock = 1,
    kImageCharaFirst = 2,  // eight sheets, each followed by its mirrored copy (see CharaSheetImage)
    kImageItem = 18,
    kImageItemMini = 19,
    kImageShot = 20,
    kImageMark = 21,
    kImageWorldBack = 22,  // the world map's background
    kImageWorldMapChip = 23,
    kImageWorldEvent = 24,
    kImageSymbol = 25,
    kImageAccessory = 26,
    // 8-bit 256 x 480 surfaces that the palette windows show, composed on
    // black from the sheets; their masks stay white, so they are drawn opaque.
    kImageBlockPalette = 27,
    kImageCharaPalette = 28,
    kImageItemPalette = 29,
    kImageShotPalette = 30,
    kImageMarkPalette = 31,
    kEditorImageCount = 32
};

inline constexpr int kCharaSheetCount = 8;
inline constexpr int kCellDots = 32;

// Sheet 0..7; the mirrored copy has every 32-dot cell turned to face the other way.
constexpr int CharaSheetImage(int sheet, bool mirrored) { return kImageCharaFirst + 2 * sheet + (mirrored ? 1 : 0); }

// The descriptors of the table, with the two backgrounds the project names.
std::array<cImageDesc, kEditorImageCount> EditorImageTable(const std::string& stageBack, const std::string& worldBack);

namespace files {
inline constexpr const char* kPalette = "bmp\\plt\\Palette.bmp";
inline constexpr const char* kPalette2 = "bmp\\plt\\Palette2.bmp";
}  // namespace files

class cEditorPictures {
public:
    cPalettes m_Palettes;
    std::array<cDib, kEditorImageCount> m_Images;
    // Two per Bmp_CharaExc.dat entry i: 2i as drawn, 2i + 1 with mirrored
    // cells. Entry 0 and entries without a file stay empty.
    std::vector<cDib> m_CharaBitmaps;

    // Both palette files, and the transparent and mask indexes derived from the first.
    bool LoadPalettes();
    // The key colour of 24/32-bit pictures, from the system settings.
    void SetKeyColour(const uint8_t (&stored)[3]);
    // The whole table, stopping at the first picture that cannot be read.
    bool LoadImages(const std::string& stageBack, const std::string& worldBack);
    // Image 0 or 22 for the background `name`: released when the name is
    // empty or the file cannot be read, without a message. True when loaded.
    bool LoadBackground(int index, const std::string& name);
    // The five palette images, from the sheets loaded.
    void ComposePaletteImages();
    // The special character bitmaps. A file that cannot be read is named in
    // a message and its entry stays empty; after them all, one more message
    // says the cache is incomplete, and the result is false.
    bool LoadCharaBitmaps(const std::vector<cEdCharaBmp>& list);
};
