/*
 * Draws the map chips and the two-frame pictures for world map events. Chip paints grass first and
 * then the kind's own shapes over it, so kinds that leave part of the tile open, such as roads and
 * forests, show grass around them. The scattered details come from Noise with the chip's number as
 * seed, which makes two chips of one kind differ while every run gives the same sheet. Event
 * pictures stand on a clear ground and are outlined; chips are not.
 */
#include "starter/Art.h"
#include "starter/Colours.h"

namespace starter {
namespace {

void Tufts(cCanvas& c, int x, int y, int ramp, int seed) {
    for (int k = 0; k < 6; ++k) {
        // The remainder is taken while the number is still unsigned, so offsets are 0 to 27. A
        // tuft is three columns wide and two rows high, so it ends by x + 29 and y + 28.
        const int tx = x + static_cast<int>(Noise(k, 0, seed) % 28), ty = y + static_cast<int>(Noise(k, 1, seed) % 28);
        c.Rect(tx, ty, 1, 2, Shade(ramp, 2));
        c.Rect(tx + 2, ty, 1, 2, Shade(ramp, 2));
    }
}

// Chip kinds in the order of a new map's chip types: the first five impassable.
enum eChipKind {
    kChipWater,
    kChipMountain,
    kChipForest,
    kChipWall,
    kChipSnow,
    kChipGrass,
    kChipRoad,
    kChipBridge,
    kChipSand,
    kChipFlowers,
    kChipKindCount
};

void Chip(cCanvas& c, int x, int y, int kind, int ramp, int seed) {
    // Kinds that cover the whole tile, such as water or wall, simply paint over this ground.
    c.Rect(x, y, kTile, kTile, Shade(kGreen, 4));
    Tufts(c, x, y, kGreen, seed);
    switch (kind) {
        case kChipGrass:
            break;
        case kChipRoad:
            // The band runs from side to side, so road chips placed next to each other join up.
            c.Rect(x, y + 10, kTile, 12, Shade(kSand, 4));
            c.Rect(x, y + 10, kTile, 1, Shade(kSand, 2));
            c.Rect(x, y + 21, kTile, 1, Shade(kSand, 2));
            break;
        case kChipWater:
            c.Rect(x, y, kTile, kTile, Shade(ramp, 3));
            // r % 7 staggers the ripples: those at r = 5, 14 and 23 start at x + 9, x + 4 and x +
            // 6.
            for (int r = 5; r < kTile; r += 9) c.Line(x + 4 + r % 7, y + r, x + 12 + r % 7, y + r, Shade(ramp, 6));
            break;
        case kChipMountain:
            c.Triangle(x + 2, y + 30, x + 30, y + 30, x + 16, y + 4, Shade(ramp, 3));
            c.Triangle(x + 16, y + 4, x + 30, y + 30, x + 20, y + 30, Shade(ramp, 2));
            // At y + 12 the mountain spans x + 12 to x + 21, so the cap's lower edge, 12 to 20,
            // stays on the rock.
            c.Triangle(x + 12, y + 12, x + 20, y + 12, x + 16, y + 4, kWhite);
            break;
        case kChipForest:
            c.Rect(x + 14, y + 20, 4, 9, Shade(kBrown, 3));
            c.Disc(x + 16, y + 13, 10, Shade(ramp, 3));
            c.Disc(x + 13, y + 10, 4, Shade(ramp, 5));
            break;
        case kChipBridge:
            c.Rect(x, y, kTile, kTile, Shade(kBlue, 3));
            // Planks three wide at a spacing of four leave one column of water showing between
            // them.
            for (int i = 0; i < kTile; i += 4) c.Rect(x + i, y + 8, 3, 16, Shade(kBrown, 5));
            c.Rect(x, y + 8, kTile, 1, Shade(kBrown, 2));
            c.Rect(x, y + 23, kTile, 1, Shade(kBrown, 2));
            break;
        case kChipWall:
            c.Rect(x, y, kTile, kTile, Shade(ramp, 3));
            for (int r = 0; r < 4; ++r) c.Rect(x, y + r * 8 + 7, kTile, 1, Shade(ramp, 1));
            // The upright joints switch between x + 24 and x + 8 from course to course. They are
            // seven high, ending just above the mortar line in the eighth row.
            for (int r = 0; r < 4; ++r) c.Rect(x + (r % 2 ? 8 : 24), y + r * 8, 1, 7, Shade(ramp, 1));
            break;
        case kChipFlowers:
            for (int k = 0; k < 9; ++k) {
                // Noise rows 2 and 3 keep the flowers independent of the tufts, which use 0 and 1.
                // Centres fall on 4 to 27, so with a radius of 1 the flowers stay within 3 to 28.
                c.Disc(x + 4 + static_cast<int>(Noise(k, 2, seed) % 24),
                       y + 4 + static_cast<int>(Noise(k, 3, seed) % 24), 1, Shade(ramp, 6));
            }
            break;
        case kChipSand:
            c.Rect(x, y, kTile, kTile, Shade(kSand, 4));
            Tufts(c, x, y, kSand, seed);
            break;
        // kChipSnow arrives here, having no case of its own. The ramp colours the ground only; the
        // peak keeps its slate.
        default:  // snow-capped peak on snowfield
            c.Rect(x, y, kTile, kTile, Shade(ramp, 6));
            Tufts(c, x, y, ramp, seed);
            c.Triangle(x + 2, y + 30, x + 30, y + 30, x + 16, y + 3, Shade(kSlate, 3));
            c.Triangle(x + 16, y + 3, x + 30, y + 30, x + 20, y + 30, Shade(kSlate, 2));
            c.Triangle(x + 9, y + 17, x + 23, y + 17, x + 16, y + 3, kWhite);
            break;
    }
}

}  // namespace

cCanvas MapChipSheet() {
    constexpr int kChips = 50, kPerRow = 5;
    cCanvas c(160, 320);
    for (int n = 0; n < kChips; ++n) {
        const int kind = n % kChipKindCount, round = n / kChipKindCount;
        // One ramp for each chip kind, in the order of eChipKind.
        static constexpr int kRamps[kChipKindCount] = {kBlue,  kGrey, kForest, kSlate, kIce,
                                                       kGreen, kSand, kBrown,  kSand,  kPink};
        // Later rounds shift the colour by three ramps each: chip 23 is a wall of round 2 with
        // ramp 16 + 6 = 22, brick. Ten kinds fill two rows of five, so a kind keeps its column in
        // every round.
        const int ramp = round == 0 ? kRamps[kind] : (kRamps[kind] + round * 3) % kRampCount;
        Chip(c, n % kPerRow * kTile, n / kPerRow * kTile, kind, ramp, n);
    }
    return c;
}

cCanvas WorldEventSheet() {
    cCanvas c(64, 480);
    for (int row = 1; row < kSheetRows; ++row) {
        // 7 and 24 share no divisor, so rows repeat a ramp only after 24. Row 5 is a castle again,
        // with 35 % 24 = 11.
        const int ramp = (row * 7) % kRampCount;
        for (int frame = 0; frame < 2; ++frame) {
            const int x = frame * kTile, y = row * kTile;
            switch (row % 4) {
                case 1:  // castle
                    c.Rect(x + 6, y + 12, 20, 18, Shade(kGrey, 5));
                    // Battlements at x + 6, 14 and 22, each four wide, so the last ends flush with
                    // the wall at x + 25.
                    for (int t = 0; t < 3; ++t) c.Rect(x + 6 + t * 8, y + 8, 4, 4, Shade(kGrey, 5));
                    c.Rect(x + 13, y + 20, 6, 10, Shade(kBrown, 2));
                    c.Line(x + 16, y + 1, x + 16, y + 8, kInk);
                    // Only the pennant's length changes between the frames, which makes it
                    // flutter.
                    c.Rect(x + 17, y + 1, frame ? 6 : 5, 3, Shade(ramp, 5));
                    break;
                case 2:  // house
                    c.Rect(x + 8, y + 16, 16, 14, Shade(kSand, 5));
                    c.Triangle(x + 4, y + 17, x + 28, y + 17, x + 16, y + 5, Shade(ramp, 4));
                    c.Rect(x + 14, y + 22, 5, 8, Shade(kBrown, 3));
                    c.Rect(x + 10, y + 19, 3, 3, frame ? Shade(kYellow, 6) : Shade(kSky, 5));
                    break;
                case 3:  // flag
                    c.Rect(x + 10, y + 4, 2, 26, Shade(kGrey, 6));
                    c.Triangle(x + 12, y + 4, x + 12, y + 14, x + (frame ? 26 : 24), y + 9, Shade(ramp, 5));
                    c.Rect(x + 7, y + 28, 8, 3, Shade(kGrey, 3));
                    break;
                default:  // cave
                    c.Disc(x + 16, y + 20, 12, Shade(kGrey, 3));
                    // As wide as the disc above it, 16 - 12 = 4 to 16 + 12 = 28, so the dome
                    // continues straight down; the dark opening is built the same way.
                    c.Rect(x + 4, y + 20, 25, 11, Shade(kGrey, 3));
                    c.Disc(x + 16, y + 22, 7, Shade(kSlate, 0));
                    c.Rect(x + 9, y + 22, 15, 9, Shade(kSlate, 0));
                    if (frame) c.Rect(x + 12, y + 20, 2, 2, Shade(kYellow, 6));
                    break;
            }
            c.Outline(x, y, kTile, kTile, kInk);
        }
    }
    return c;
}

}  // namespace starter
