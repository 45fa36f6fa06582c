#pragma once
// The project colours of the starter project: entry 0 the transparent key,
// 1..9 greys, 10..15 the line colours (15 black, also the mask colour), 16..207
// twenty-four ramps of eight shades, 208..239 a grey scale, 240..254 sky tones
// and 255 white.
#include <cstdint>

#include "media/BmpWrite.h"

namespace starter {

enum eRamp : int {
    kRed,
    kOrange,
    kYellow,
    kLime,
    kGreen,
    kTeal,
    kCyan,
    kSky,
    kBlue,
    kIndigo,
    kPurple,
    kMagenta,
    kPink,
    kBrown,
    kSkin,
    kGrey,
    kSlate,
    kDirt,
    kOlive,
    kGold,
    kForest,
    kSand,
    kBrick,
    kIce,
    kRampCount
};

inline constexpr int kShadeCount = 8;
inline constexpr uint8_t kClear = 0;
inline constexpr uint8_t kLineBlue = 10, kLineRed = 11, kLineGreen = 12, kLineBrown = 13, kLineGrey = 14;
inline constexpr uint8_t kInk = 15;
inline constexpr uint8_t kSkyTop = 240;  // 240..254 run from deep blue to pale haze
inline constexpr uint8_t kWhite = 255;

// Shade 0 is the darkest, 4 the ramp's own colour, 7 nearly white.
constexpr uint8_t Shade(int ramp, int shade) { return static_cast<uint8_t>(16 + ramp * kShadeCount + shade); }

const cBmpColourTable& ProjectColours();

}  // namespace starter
