/*
 * Draws the item sheet, its half-size copy and the sheet of shots. The item functions share one
 * signature whose last flag selects the second animation frame, so ItemSheet can call them through
 * a table. ItemMiniSheet reads the finished item sheet rather than drawing again, and so depends
 * on ItemSheet's cell layout. Numbering starts at 1 in all three sheets, which leaves the cell of
 * number 0 clear.
 */
#include "starter/Art.h"
#include "starter/Colours.h"

namespace starter {
namespace {

// kItems and kItemRamps are indexed by these values, so a new kind needs an entry at the same
// place in both.
enum eItemKind { kCoin, kHeart, kGem, kStar, kKey, kPotion, kApple, kItemKindCount };

void Coin(cCanvas& c, int x, int y, int ramp, bool turned) {
    const int rx = turned ? 4 : 9;
    for (int j = -10; j <= 10; ++j) {
        for (int i = -rx; i <= rx; ++i) {
            // The ellipse (i / rx)² + (j / 10)² <= 1, multiplied out to avoid fractions. With rx =
            // 9, row j = 6 allows i² up to 51, so it runs from -7 to 7.
            if (i * i * 100 + j * j * rx * rx <= 100 * rx * rx) c.Dot(x + 16 + i, y + 16 + j, Shade(ramp, 5));
        }
    }
    // Dividing before doubling keeps the width odd and the slot centred on x + 16: rx = 9 gives 13
    // to 19, rx = 4 gives 15 to 17.
    c.Rect(x + 16 - rx / 3, y + 10, rx / 3 * 2 + 1, 12, Shade(ramp, 3));
    c.Rect(x + 14 - rx / 2, y + 8, 2, 4, kWhite);
}

void Heart(cCanvas& c, int x, int y, int ramp, bool beat) {
    const int r = beat ? 6 : 5;
    c.Disc(x + 11, y + 12, r, Shade(ramp, 4));
    c.Disc(x + 21, y + 12, r, Shade(ramp, 4));
    // With r = 5 the top edge runs from x + 6 to x + 26, the same span as the two discs together,
    // so the lobes pass into the point without a step.
    c.Triangle(x + 16 - 2 * r, y + 14, x + 16 + 2 * r, y + 14, x + 16, y + 16 + 2 * r, Shade(ramp, 4));
    c.Rect(x + 9, y + 9, 3, 3, Shade(ramp, 7));
    c.Triangle(x + 16, y + 16 + 2 * r, x + 16 + 2 * r, y + 14, x + 21, y + 14, Shade(ramp, 2));
}

void Gem(cCanvas& c, int x, int y, int ramp, bool shine) {
    c.Triangle(x + 6, y + 12, x + 26, y + 12, x + 16, y + 28, Shade(ramp, 3));
    // Repaints the right half of the triangle above in a darker shade, so it has to come second.
    c.Triangle(x + 16, y + 12, x + 26, y + 12, x + 16, y + 28, Shade(ramp, 2));
    c.Rect(x + 10, y + 6, 13, 6, Shade(ramp, 5));
    c.Triangle(x + 6, y + 12, x + 10, y + 6, x + 10, y + 12, Shade(ramp, 5));
    c.Triangle(x + 22, y + 6, x + 26, y + 12, x + 22, y + 12, Shade(ramp, 4));
    c.Rect(x + 12, y + 7, 4, 2, Shade(ramp, 7));
    if (shine) {
        c.Line(x + 24, y + 2, x + 24, y + 8, kWhite);
        c.Line(x + 21, y + 5, x + 27, y + 5, kWhite);
    }
}

void Star(cCanvas& c, int x, int y, int ramp, bool shine) {
    c.Triangle(x + 16, y + 3, x + 11, y + 16, x + 21, y + 16, Shade(ramp, 5));
    c.Triangle(x + 3, y + 13, x + 29, y + 13, x + 16, y + 21, Shade(ramp, 5));
    c.Triangle(x + 16, y + 18, x + 6, y + 29, x + 12, y + 14, Shade(ramp, 4));
    c.Triangle(x + 16, y + 18, x + 26, y + 29, x + 20, y + 14, Shade(ramp, 3));
    c.Rect(x + 13, y + 13, 2, 4, shine ? kWhite : kInk);
    c.Rect(x + 18, y + 13, 2, 4, shine ? kWhite : kInk);
}

void Key(cCanvas& c, int x, int y, int ramp, bool shine) {
    c.Disc(x + 10, y + 16, 6, Shade(ramp, 5));
    // Drawing with kClear punches a hole in the bow. The later Outline inks the hole's rim too,
    // leaving 3 × 3 clear pixels in the middle.
    c.Disc(x + 10, y + 16, 2, kClear);
    c.Rect(x + 15, y + 14, 13, 4, Shade(ramp, 4));
    c.Rect(x + 23, y + 18, 2, 5, Shade(ramp, 4));
    c.Rect(x + 27, y + 18, 2, 4, Shade(ramp, 4));
    c.Rect(x + 15, y + 14, 13, 1, Shade(ramp, 6));
    if (shine) c.Rect(x + 7, y + 12, 2, 2, kWhite);
}

void Potion(cCanvas& c, int x, int y, int ramp, bool bubble) {
    c.Rect(x + 13, y + 4, 6, 3, Shade(kBrown, 4));
    c.Rect(x + 14, y + 7, 4, 5, Shade(kIce, 6));
    c.Disc(x + 16, y + 20, 8, Shade(kIce, 6));
    // One dot smaller and one lower than the glass, so a rim of glass stays visible above and
    // beside the liquid.
    c.Disc(x + 16, y + 21, 7, Shade(ramp, 4));
    c.Rect(x + 9, y + 16, 15, 2, Shade(ramp, 6));
    c.Rect(x + 12, y + 18, 2, 4, kWhite);
    if (bubble) c.Disc(x + 19, y + 23, 1, Shade(ramp, 7));
}

void Apple(cCanvas& c, int x, int y, int ramp, bool shine) {
    c.Disc(x + 12, y + 18, 8, Shade(ramp, 4));
    c.Disc(x + 20, y + 18, 8, Shade(ramp, 4));
    c.Disc(x + 20, y + 20, 6, Shade(ramp, 3));
    c.Rect(x + 15, y + 5, 2, 6, Shade(kBrown, 3));
    c.Triangle(x + 17, y + 8, x + 25, y + 4, x + 22, y + 9, Shade(kGreen, 5));
    c.Rect(x + 9, y + 13, 3, 3, shine ? kWhite : Shade(ramp, 6));
}

using cDrawItem = void (*)(cCanvas&, int, int, int, bool);
constexpr cDrawItem kItems[kItemKindCount] = {Coin, Heart, Gem, Star, Key, Potion, Apple};
constexpr int kItemRamps[kItemKindCount] = {kGold, kRed, kCyan, kYellow, kGold, kPurple, kRed};

enum eShotKind { kFire, kOrb, kArrow, kSpark, kBullet, kRing, kShotKindCount };

void Shot(cCanvas& c, int x, int y, int kind, int ramp, bool second) {
    switch (kind) {
        case kFire:
            c.Disc(x + 6, y + 8, 5, Shade(ramp, 4));
            // The tail's tip flicks from y + 10 in the first frame to y + 6 in the second.
            c.Triangle(x + 8, y + 3, x + 15, y + (second ? 6 : 10), x + 8, y + 13, Shade(ramp, 3));
            c.Disc(x + 5, y + 8, 2, Shade(kYellow, 6));
            break;
        case kOrb:
            c.Disc(x + 8, y + 8, second ? 6 : 5, Shade(ramp, 3));
            c.Disc(x + 8, y + 8, 3, Shade(ramp, 6));
            c.Dot(x + 6, y + 6, kWhite);
            break;
        case kArrow:
            c.Rect(x + 4, y + 7, 11, 2, Shade(kBrown, 4));
            c.Triangle(x + 1, y + 8, x + 5, y + 4, x + 5, y + 12, Shade(kGrey, 6));
            c.Triangle(x + 12, y + 8, x + 15, y + 4, x + 15, y + 12, Shade(ramp, 4));
            break;
        case kSpark:
            c.Line(x + 8, y + 1, x + 8, y + 15, Shade(ramp, 5));
            c.Line(x + 1, y + 8, x + 15, y + 8, Shade(ramp, 5));
            if (second) {
                c.Line(x + 3, y + 3, x + 13, y + 13, Shade(ramp, 6));
                c.Line(x + 13, y + 3, x + 3, y + 13, Shade(ramp, 6));
            }
            c.Disc(x + 8, y + 8, 2, kWhite);
            break;
        case kBullet:
            c.Rect(x + 4, y + 6, 9, 5, Shade(ramp, 4));
            c.Disc(x + 4, y + 8, 2, Shade(ramp, 5));
            c.Rect(x + 5, y + 6, 7, 1, Shade(ramp, 6));
            if (second) c.Rect(x + 13, y + 7, 2, 3, Shade(kOrange, 5));
            break;
        // kRing has no case of its own and is drawn here: a disc with a clear centre, both growing
        // by one dot in the second frame.
        default:
            c.Disc(x + 8, y + 8, second ? 7 : 6, Shade(ramp, 4));
            c.Disc(x + 8, y + 8, second ? 4 : 3, kClear);
            break;
    }
    // Bounded to this 16 × 16 frame, because the other frame sits directly beside it.
    c.Outline(x, y, 16, 16, kInk);
}

}  // namespace

cCanvas ItemSheet() {
    cCanvas c(512, 480);
    for (int n = 1; n < kSheetTiles; ++n) {
        const int kind = (n - 1) % kItemKindCount;
        // The first seven are the plain items; later rounds vary the colour.
        const int ramp = n <= kItemKindCount ? kItemRamps[kind] : (n * 5 + kind) % kRampCount;
        // Entries run down a column, and each column is two tiles wide to hold both frames: number
        // kSheetRows + 2 lies at x = 2 * kTile, y = 2 * kTile. The division has to come first, so
        // the order of the factors matters.
        const int x = n / kSheetRows * 2 * kTile, y = n % kSheetRows * kTile;
        for (int frame = 0; frame < 2; ++frame) {
            kItems[kind](c, x + frame * kTile, y, ramp, frame == 1);
            c.Outline(x + frame * kTile, y, kTile, kTile, kInk);
        }
    }
    return c;
}

cCanvas ItemMiniSheet(const cCanvas& items) {
    constexpr int kMini = 16, kMiniRows = 30;
    cCanvas c(64, 480);
    for (int n = 1; n < kSheetTiles; ++n) {
        // The same placement as in ItemSheet; the two must change together. Only the first frame
        // is read.
        const int sx = n / kSheetRows * 2 * kTile, sy = n % kSheetRows * kTile;
        // The small sheet has its own grid of 30 rows, so a number's row and column differ from
        // those in the large one.
        const int x = n / kMiniRows * kMini, y = n % kMiniRows * kMini;
        for (int j = 0; j < kMini; ++j) {
            for (int i = 0; i < kMini; ++i) {
                // Of each 2 × 2 block the darkest drawn pixel wins, so outlines survive.
                uint8_t pick = kClear;
                for (int k = 0; k < 4; ++k) {
                    const uint8_t p = items.At(sx + 2 * i + k % 2, sy + 2 * j + k / 2);
                    // The first drawn pixel of the block is kept and only kInk replaces it; other
                    // shades are not compared. The result is clear only when all four pixels are.
                    if (p != kClear && (pick == kClear || p == kInk)) pick = p;
                }
                c.Dot(x + i, y + j, pick);
            }
        }
    }
    return c;
}

cCanvas ShotSheet() {
    constexpr int kShotRows = 30;
    cCanvas c(128, 480);
    for (int n = 1; n <= kSheetTiles; ++n) {
        // Four columns of 30 fill the 128 × 480 canvas, and number 120 would open a fifth.
        if (n / kShotRows >= 4) break;  // 119 numbered slots after the empty one
        // Six kinds in a row share a ramp: 1 to 6 work out as ramp 0, which is passed on as
        // kOrange, and 7 to 12 get ramp 5.
        const int kind = (n - 1) % kShotKindCount, ramp = (n - 1) / kShotKindCount * 5 % kRampCount;
        const int x = n / kShotRows * kTile, y = n % kShotRows * 16;
        for (int frame = 0; frame < 2; ++frame)
            Shot(c, x + frame * 16, y, kind, ramp == 0 ? kOrange : ramp, frame == 1);
    }
    return c;
}

}  // namespace starter
