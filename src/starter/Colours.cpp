/*
 * Builds the palette that gives the canvases' indexes their colours. MakeColours fills it by
 * position, so its offsets must agree with Shade and the index constants in the header; a change
 * on one side alone would recolour finished pictures. The ramps are computed from one base colour
 * each, and callers share a single table by reference.
 */
#include "starter/Colours.h"

namespace starter {
namespace {

// Indexed by eRamp, so the order must match that enum.
constexpr cBmpColour kRampBase[kRampCount] = {
    {220, 40, 40},   {240, 130, 30}, {245, 215, 40},  {150, 215, 40},  {50, 170, 60},   {30, 160, 140},
    {40, 200, 220},  {90, 160, 240}, {50, 80, 220},   {80, 60, 170},   {150, 70, 200},  {220, 60, 170},
    {245, 140, 170}, {140, 90, 50},  {240, 190, 150}, {140, 140, 140}, {100, 120, 150}, {160, 110, 70},
    {130, 140, 50},  {220, 170, 40}, {40, 110, 50},   {220, 200, 140}, {180, 70, 50},   {170, 220, 240},
};

constexpr cBmpColour kLines[6] = {{20, 30, 80}, {80, 20, 20}, {20, 60, 20}, {70, 40, 20}, {60, 60, 60}, {0, 0, 0}};

// Integer blend that hits both ends exactly; from 32 to 224, step 1 of 8 gives 56.
uint8_t Mix(int from, int to, int step, int steps) { return static_cast<uint8_t>(from + (to - from) * step / steps); }

cBmpColour Mix(cBmpColour a, cBmpColour b, int step, int steps) {
    return {Mix(a.red, b.red, step, steps), Mix(a.green, b.green, step, steps), Mix(a.blue, b.blue, step, steps)};
}

cBmpColourTable MakeColours() {
    cBmpColourTable t{};
    t[0] = {255, 0, 255};  // the transparent key: a colour no picture uses
    for (int i = 1; i <= 9; ++i) t[i] = Mix({32, 32, 32}, {224, 224, 224}, i - 1, 8);
    for (int i = 0; i < 6; ++i) t[10 + i] = kLines[i];
    for (int r = 0; r < kRampCount; ++r) {
        const cBmpColour base = kRampBase[r];
        const cBmpColour dark{static_cast<uint8_t>(base.red / 5), static_cast<uint8_t>(base.green / 5),
                              static_cast<uint8_t>(base.blue / 5)};
        for (int s = 0; s < kShadeCount; ++s) {
            // For a red part of 220, dark is 44: shade 2 gives 132, shade 4 gives 220 again and
            // shade 7 gives 242.
            t[Shade(r, s)] = s <= 4 ? Mix(dark, base, s, 4) : Mix(base, {250, 250, 245}, s - 4, 4);
        }
    }
    for (int i = 0; i < 32; ++i) t[208 + i] = Mix({8, 8, 8}, {248, 248, 248}, i, 31);
    for (int i = 0; i < 15; ++i) t[kSkyTop + i] = Mix({40, 90, 200}, {200, 230, 250}, i, 14);
    t[kWhite] = {255, 255, 255};
    return t;
}

}  // namespace

const cBmpColourTable& ProjectColours() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const cBmpColourTable colours = MakeColours();
    return colours;
}

}  // namespace starter
