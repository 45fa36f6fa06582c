/*
 * Draws three sheets of small pictures: numbered badges, letter symbols and accessories. Each
 * sheet function walks its tile numbers, derives a shape or text and a colour ramp from the number
 * by remainders, and hands them to a helper that paints one cell at a given corner. The helpers
 * layer plain shapes, later ones covering earlier ones, and finish with an outline in ink. Tile 0
 * is left undrawn on the badge and accessory sheets, while the symbols start at 0.
 */
#include <string>

#include "starter/Art.h"
#include "starter/Colours.h"

namespace starter {
namespace {

// A rounded badge with a number or sign in white.
void Badge(cCanvas& c, int x, int y, int ramp, const std::string& text) {
    c.Disc(x + 16, y + 16, 13, Shade(ramp, 1));
    // Smaller and shifted one dot up and left, so the dark disc shows about 1 dot at the upper
    // left and 3 at the lower right, like a shadow.
    c.Disc(x + 15, y + 15, 11, Shade(ramp, 3));
    // Characters advance by 8 dots and the last needs no gap. Two give 14, so they start at x + 9
    // and x + 17; one gives 6 and starts at x + 13.
    const int width = static_cast<int>(text.size()) * 8 - 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        Glyph(c, text[i], x + 16 - width / 2 + static_cast<int>(i) * 8, y + 11, 2, kWhite);
    }
    c.Outline(x, y, kTile, kTile, kInk);
}

void Heart(cCanvas& c, int x, int y, int ramp) {
    c.Disc(x + 5, y + 6, 3, Shade(ramp, 4));
    c.Disc(x + 10, y + 6, 3, Shade(ramp, 4));
    // The top side runs from x + 2 to x + 13, the outer edges of the two discs (5 - 3 and 10 + 3).
    c.Triangle(x + 2, y + 7, x + 13, y + 7, x + 8, y + 13, Shade(ramp, 4));
}

void Symbol(cCanvas& c, int x, int y, int n) {
    // The shape repeats every six symbols while the ramp moves on by five each time. Hearts ignore
    // the ramp, so symbols 0, 6, 12, 18 and 24 look the same.
    const int ramp = (n * 5 + 1) % kRampCount;
    switch (n % 6) {
        case 0:
            Heart(c, x, y, kRed);
            break;
        case 1:
            c.Triangle(x + 8, y + 1, x + 2, y + 13, x + 14, y + 13, Shade(ramp, 5));
            break;
        case 2:
            c.Disc(x + 8, y + 8, 6, Shade(ramp, 5));
            break;
        case 3:
            c.Triangle(x + 8, y + 1, x + 2, y + 8, x + 14, y + 8, Shade(ramp, 5));
            c.Triangle(x + 2, y + 8, x + 14, y + 8, x + 8, y + 15, Shade(ramp, 4));
            break;
        case 4:
            c.Rect(x + 2, y + 2, 12, 12, Shade(ramp, 5));
            break;
        default:
            c.Rect(x + 6, y + 1, 4, 14, Shade(ramp, 5));
            c.Rect(x + 1, y + 6, 14, 4, Shade(ramp, 5));
            break;
    }
    c.Outline(x, y, 16, 16, kInk);
}

void Accessory(cCanvas& c, int x, int y, int kind, int ramp) {
    switch (kind) {
        case 0:  // crown
            c.Rect(x + 7, y + 16, 18, 8, Shade(ramp, 5));
            for (int p = 0; p < 3; ++p)
                c.Triangle(x + 7 + p * 7, y + 16, x + 11 + p * 7, y + 16, x + 9 + p * 7, y + 8, Shade(ramp, 5));
            c.Rect(x + 14, y + 18, 4, 4, Shade(kRed, 4));
            break;
        case 1:  // hat
            c.Rect(x + 4, y + 22, 24, 3, Shade(ramp, 3));
            c.Rect(x + 9, y + 10, 14, 12, Shade(ramp, 4));
            c.Rect(x + 9, y + 18, 14, 2, Shade(kGold, 5));
            break;
        case 2:  // sword, pointing left
            c.Rect(x + 3, y + 15, 19, 3, Shade(kGrey, 6));
            c.Rect(x + 3, y + 15, 19, 1, kWhite);
            c.Rect(x + 22, y + 10, 3, 13, Shade(ramp, 4));
            c.Rect(x + 25, y + 14, 5, 4, Shade(kBrown, 3));
            break;
        case 3:  // shield
            c.Rect(x + 8, y + 6, 16, 12, Shade(ramp, 4));
            c.Triangle(x + 8, y + 18, x + 23, y + 18, x + 16, y + 28, Shade(ramp, 4));
            c.Rect(x + 15, y + 8, 2, 16, Shade(kGold, 5));
            c.Rect(x + 10, y + 12, 12, 2, Shade(kGold, 5));
            break;
        default:  // wings
            // The two wings mirror each other: the x offsets of matching corners add up to 32.
            c.Triangle(x + 4, y + 8, x + 15, y + 14, x + 8, y + 24, Shade(ramp, 6));
            c.Triangle(x + 28, y + 8, x + 17, y + 14, x + 24, y + 24, Shade(ramp, 6));
            break;
    }
    c.Outline(x, y, kTile, kTile, kInk);
}

}  // namespace

cCanvas MarkSheet() {
    cCanvas c(256, 480);
    for (int n = 1; n < kSheetTiles; ++n) {
        const auto [x, y] = TileAt(n);
        static const char* kSigns[] = {"!", "?", "+", "P", "S"};
        const std::string text = n <= 5 ? kSigns[n - 1] : std::to_string(n - 5);
        // Only the last two digits fit the badge: tile 119 would read 114 and shows 14, the same
        // as tile 19.
        Badge(c, x, y, (n * 7 + 3) % kRampCount, text.size() > 2 ? text.substr(text.size() - 2) : text);
    }
    return c;
}

cCanvas SymbolSheet() {
    constexpr int kSymbols = 26;
    cCanvas c(kSymbols * 16, 16);
    for (int n = 0; n < kSymbols; ++n) Symbol(c, n * 16, 0, n);
    return c;
}

cCanvas AccessorySheet() {
    cCanvas c(256, 480);
    for (int n = 1; n < kSheetTiles; ++n) {
        const auto [x, y] = TileAt(n);
        const int kind = (n - 1) % 5, round = (n - 1) / 5;
        // The first five tiles show each kind in gold. After that the ramp follows n - 1: tile 8
        // is kind 2 of round 1, a sword in ramp 7 % kRampCount.
        Accessory(c, x, y, kind, round == 0 ? kGold : (round * 5 + kind) % kRampCount);
    }
    return c;
}

}  // namespace starter
