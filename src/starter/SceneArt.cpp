/*
 * Draws four pictures in code: a day sky, a night sky, a chart of the 256 colour indices and a
 * title board. Each public function makes its own canvas, paints it from back to front, since
 * later shapes cover earlier ones, and returns it. Hills and CloudPuff paint straight into the
 * caller's canvas. Clouds and stars are scattered by Noise, called with fixed arguments.
 */
#include "starter/Art.h"
#include "starter/Colours.h"

namespace starter {
namespace {

constexpr int kSceneWidth = 640, kSceneHeight = 480;

// Rolling hills: a row of parabolic humps, filled below the ridge.
void Hills(cCanvas& c, int base, int height, int period, int phase, uint8_t colour, uint8_t ridge) {
    for (int x = 0; x < kSceneWidth; ++x) {
        const int u = 2 * ((x + phase) % period) - period;  // -period..period across one hump
        // The ridge is at base - height where u is 0 and at base where u is -period. With base
        // 360, height 70, period 300 and phase 40, x = 110 gives u = 0 and top 290. Multiplying
        // before dividing keeps the curve from collapsing to whole steps of height.
        const int top = base - height * (period * period - u * u) / (period * period);
        c.Rect(x, top, 1, kSceneHeight - top, colour);
        c.Dot(x, top, ridge);
    }
}

void CloudPuff(cCanvas& c, int x, int y, int size) {
    c.Disc(x, y, size, Shade(kGrey, 7));
    c.Disc(x + size, y - size / 2, size + 2, Shade(kGrey, 7));
    c.Disc(x + 2 * size + 2, y, size, Shade(kGrey, 7));
    // Fills the gaps under the three discs and gives the cloud a flat base: for size 10 it runs
    // from x - 10 to x + 33.
    c.Rect(x - size, y, 3 * size + 4 + size, size, Shade(kGrey, 7));
    c.Rect(x - size, y + size - 1, 3 * size + 4 + size, 1, Shade(kIce, 6));
}

}  // namespace

cCanvas SkyBackground() {
    cCanvas c(kSceneWidth, kSceneHeight);
    for (int y = 0; y < kSceneHeight; ++y)
        c.Rect(0, y, kSceneWidth, 1, static_cast<uint8_t>(kSkyTop + y * 15 / kSceneHeight));
    c.Disc(520, 80, 28, Shade(kYellow, 6));
    c.Disc(520, 80, 22, Shade(kYellow, 7));
    for (int k = 0; k < 6; ++k) {
        CloudPuff(c, 40 + k * 105 + static_cast<int>(Noise(k, 0, 7) % 40), 60 + static_cast<int>(Noise(k, 1, 7) % 120),
                  10 + static_cast<int>(Noise(k, 2, 7) % 8));
    }
    // Far hills come first, so that each nearer, lower row covers the feet of the one behind.
    Hills(c, 360, 70, 300, 40, Shade(kTeal, 3), Shade(kTeal, 5));
    Hills(c, 410, 50, 220, 150, Shade(kGreen, 4), Shade(kGreen, 6));
    Hills(c, 450, 30, 160, 70, Shade(kForest, 3), Shade(kForest, 5));
    return c;
}

cCanvas NightBackground() {
    cCanvas c(kSceneWidth, kSceneHeight);
    // Four shades of night, blended with a 2 × 2 ordered dither.
    constexpr int kDither[4] = {0, 2, 3, 1};
    for (int y = 0; y < kSceneHeight; ++y) {
        const int level = y * 16 / kSceneHeight;  // quarters of a shade
        for (int x = 0; x < kSceneWidth; ++x) {
            // The remainder of level sets how many dots in each 2 × 2 group take the next shade.
            // Level 6 is shade 1 with remainder 2, which exceeds the thresholds 0 and 1, so two
            // dots of four get shade 2.
            c.Dot(x, y, Shade(kIndigo, level / 4 + (level % 4 > kDither[(y % 2) * 2 + x % 2] ? 1 : 0)));
        }
    }
    for (int k = 0; k < 120; ++k) {
        const int x = static_cast<int>(Noise(k, 0, 11) % kSceneWidth), y = static_cast<int>(Noise(k, 1, 11) % 300);
        c.Dot(x, y, k % 5 ? Shade(kGrey, 6) : kWhite);
    }
    // A crescent: the moon's disc less a slightly shifted one.
    for (int j = -26; j <= 26; ++j) {
        for (int i = -26; i <= 26; ++i) {
            const int si = i - 12, sj = j + 8;
            // Dots inside the shifted disc are skipped, not painted over, so the sky already drawn
            // shows through there.
            if (i * i + j * j <= 26 * 26 && si * si + sj * sj > 24 * 24) c.Dot(120 + i, 90 + j, Shade(kSand, 7));
        }
    }
    Hills(c, 380, 120, 360, 10, Shade(kSlate, 1), Shade(kSlate, 3));
    Hills(c, 440, 50, 200, 90, Shade(kIndigo, 1), Shade(kIndigo, 3));
    return c;
}

cCanvas ColourSwatches() {
    cCanvas c(128, 128);
    // The index is itself the colour: 37 lands in column 5, row 2, at (40, 16).
    for (int i = 0; i < 256; ++i) c.Rect(i % 16 * 8, i / 16 * 8, 8, 8, static_cast<uint8_t>(i));
    return c;
}

cCanvas TitlePicture() {
    cCanvas c(256, 64);
    c.Rect(4, 4, 248, 56, Shade(kBrown, 4));
    c.Rect(4, 4, 248, 2, Shade(kBrown, 6));
    c.Rect(4, 58, 248, 2, Shade(kBrown, 2));
    c.Rect(12, 12, 232, 40, Shade(kSand, 6));
    for (int k = 0; k < 5; ++k) c.Disc(48 + k * 40, 32, 9 + (k % 2) * 3, Shade((k * 5) % kRampCount, 5));
    c.Outline(0, 0, 256, 64, kInk);
    return c;
}

}  // namespace starter
