#pragma once
// The bitmap conversion tool: 256-colour bitmaps re-indexed to the project's
// second palette, so that pictures drawn elsewhere can be used as sheets.
#include <functional>
#include <string>
#include <vector>

#include "media/Palettes.h"
#include "platform/Shell.h"

class cEdEditConfig;

// The tool's settings. They are kept in the editor configuration.
struct cBitmapConvertSettings {
    bool m_UseTransparent = true;  // the input uses a transparent colour ...
    int m_TransparentNumber = 0;   // ... of this number, which becomes 0
    bool m_ReplaceLine = false;    // the input's line colour ...
    int m_LineIn = 1;
    int m_LineOut = 15;        // ... becomes this one (10 to 15 stay fixed in the game's colour modes)
    bool m_Overwrite = false;  // write over the input files
    std::string m_OutputFolder = "bmp\\convert";  // otherwise write here (stored path)
};

cBitmapConvertSettings BitmapConvertSettingsOf(const cEdEditConfig& config);
void StoreBitmapConvertSettings(const cBitmapConvertSettings& settings, cEdEditConfig& config);

// The colour number an input pixel becomes, given the input file's palette.
// Colours matched to the second palette avoid the numbers the game reserves
// (1-15 and 208-254 become 16, 0 becomes 52, 255 becomes 31).
uint8_t ConvertedIndex(uint8_t pixel, const cColourTable& inputPalette, const cBitmapConvertSettings& settings,
                       const cPalettes& palettes);

// The palette written: the second palette with 10-15 and 208-239 from the first.
cColourTable ConvertedPalette(const cPalettes& palettes);

// Converts one file (stored paths; output may equal input). False after its message.
bool ConvertBitmap(const std::string& output, const std::string& input, const cBitmapConvertSettings& settings,
                   const cPalettes& palettes);

// Where the conversion of `input` is written.
std::string ConvertedPath(const std::string& input, const cBitmapConvertSettings& settings);

// Converts every input (going on after a failure), then tells the user with
// "変換完了" over `owner`; nothing happens for an empty list. `beforeMessage`
// runs when the work is over (the window's wait cursor ends there). The
// number of files converted.
int RunBitmapConversion(const std::vector<std::string>& inputs, const cBitmapConvertSettings& settings,
                        const cPalettes& palettes, platform::WindowRef owner,
                        const std::function<void()>& beforeMessage = {});
