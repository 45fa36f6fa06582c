/*
 * Paints the sheet of block tiles. BlockSheet goes through the tile numbers and picks a material
 * for each; the material functions fill the whole 32-dot tile first and then lay details over it,
 * so their drawing order matters. Several build on Bevel for raised panels, and Dirt and Stone use
 * Speckle for grain. Tiles 1 to 14 have fixed materials and colours, while the later ones cycle
 * through five materials with a ramp taken from their number.
 */
#include "starter/Art.h"
#include "starter/Colours.h"

namespace starter {
namespace {

// A raised panel: light top and left edges, dark bottom and right.
void Bevel(cCanvas& c, int x, int y, int w, int h, int ramp) {
    c.Rect(x, y, w, h, Shade(ramp, 4));
    c.Rect(x, y, w, 1, Shade(ramp, 6));
    c.Rect(x, y, 1, h, Shade(ramp, 6));
    // The dark edges come after the light ones and so take the top right and bottom left corners.
    // The row above the bottom edge gets a middle shade that softens the step.
    c.Rect(x, y + h - 1, w, 1, Shade(ramp, 1));
    c.Rect(x + w - 1, y, 1, h, Shade(ramp, 1));
    c.Rect(x + 1, y + h - 2, w - 2, 1, Shade(ramp, 3));
}

void Speckle(cCanvas& c, int x, int y, int w, int h, int ramp, int seed) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            // One value in 16 gives a dark dot and one a light dot; the rest leave the base
            // colour. The noise is read at sheet positions, not at offsets within the tile.
            const uint32_t n = Noise(i, j, seed) % 16;
            if (n == 0) c.Dot(i, j, Shade(ramp, 2));
            if (n == 1) c.Dot(i, j, Shade(ramp, 5));
        }
    }
}

void Dirt(cCanvas& c, int x, int y, int ramp, int seed) {
    c.Rect(x, y, kTile, kTile, Shade(ramp, 3));
    Speckle(c, x, y, kTile, kTile, ramp, seed);
}

void Ground(cCanvas& c, int x, int y, int grass, int seed) {
    // The soil covers the whole tile first; the grass is then painted over its top rows. The soil
    // is always kDirt, whatever ramp the grass has.
    Dirt(c, x, y, kDirt, seed);
    c.Rect(x, y, kTile, 7, Shade(grass, 4));
    c.Rect(x, y, kTile, 2, Shade(grass, 6));
    for (int i = 0; i < kTile; ++i) {
        // The grass edge hangs 0 to 2 dots below its 7 full rows: a noise value of 5 gives 5 % 3 =
        // 2, so depth is 9 and rows 7 and 8 are darkened in this column.
        const int depth = 7 + static_cast<int>(Noise(i, 0, seed) % 3);
        c.Rect(x + i, y + 7, 1, depth - 7, Shade(grass, 2));
        if (Noise(i, 1, seed) % 5 == 0) c.Dot(x + i, y + 1, Shade(grass, 7));
    }
}

void Bricks(cCanvas& c, int x, int y, int ramp) {
    c.Rect(x, y, kTile, kTile, Shade(ramp, 6));  // mortar
    for (int row = 0; row < 4; ++row) {
        const int shift = row % 2 ? 8 : 0;
        for (int b = -1; b < 2; ++b) {
            // Bricks are 15 × 7 on a 16 × 8 grid, which leaves one dot of mortar, and are clipped
            // to the tile. In odd rows the first covers 0 to 6 and the last 24 to 31; 8 + 7 dots
            // make one whole brick where two such tiles meet side by side.
            const int bx = b * 16 + shift, left = bx < 0 ? 0 : bx, right = bx + 15 > kTile ? kTile : bx + 15;
            // Drops the brick that lies wholly left of the tile in even rows: it starts at -16, so
            // left is 0 and right is -1.
            if (right - left < 2) continue;
            c.Rect(x + left, y + row * 8, right - left, 7, Shade(ramp, 3));
            c.Rect(x + left, y + row * 8, right - left, 1, Shade(ramp, 5));
            c.Rect(x + left, y + row * 8 + 6, right - left, 1, Shade(ramp, 2));
        }
    }
}

void Stone(cCanvas& c, int x, int y, int ramp, int seed) {
    Bevel(c, x, y, 16, 16, ramp);
    Bevel(c, x + 16, y, 16, 16, ramp);
    Bevel(c, x, y + 16, 32, 16, ramp);
    // Inset by 2 dots to spare the outer bevel, though it does cross the joints between the
    // blocks.
    Speckle(c, x + 2, y + 2, 28, 28, ramp, seed);
    // Two lines that meet at (24, 24) form a bent crack in the lower block.
    c.Line(x + 20, y + 19, x + 24, y + 24, Shade(ramp, 1));
    c.Line(x + 24, y + 24, x + 23, y + 28, Shade(ramp, 1));
}

void Planks(cCanvas& c, int x, int y, int ramp) {
    for (int row = 0; row < 4; ++row) {
        Bevel(c, x, y + row * 8, kTile, 8, ramp);
        c.Line(x + 3, y + row * 8 + 4, x + 12, y + row * 8 + 4, Shade(ramp, 3));
        // The nail changes sides from plank to plank: x + 4 in even rows, x + 27 in odd ones.
        c.Dot(x + (row % 2 ? 27 : 4), y + row * 8 + 2, Shade(kGrey, 6));
    }
}

void Ladder(cCanvas& c, int x, int y) {
    c.Rect(x, y, kTile, kTile, Shade(kSlate, 1));
    c.Rect(x + 5, y, 4, kTile, Shade(kBrown, 4));
    c.Rect(x + 23, y, 4, kTile, Shade(kBrown, 4));
    c.Rect(x + 5, y, 1, kTile, Shade(kBrown, 6));
    c.Rect(x + 23, y, 1, kTile, Shade(kBrown, 6));
    // Rungs start at 4, 12, 20 and 28. The next would be at 36, which is row 4 of the tile below,
    // so stacked ladders keep an even spacing.
    for (int r = 4; r < kTile; r += 8) {
        c.Rect(x + 9, y + r, 14, 3, Shade(kBrown, 5));
        c.Rect(x + 9, y + r + 2, 14, 1, Shade(kBrown, 2));
    }
}

void Spikes(cCanvas& c, int x, int y) {
    c.Rect(x, y, kTile, kTile, Shade(kSlate, 1));
    c.Rect(x, y + 26, kTile, 6, Shade(kGrey, 3));
    for (int s = 0; s < 4; ++s) {
        const int sx = x + s * 8;
        c.Triangle(sx, y + 26, sx + 7, y + 26, sx + 3, y + 6, Shade(kGrey, 5));
        // A bright line down from the tip and a dark one to its right make each spike look lit
        // from the left.
        c.Line(sx + 3, y + 6, sx + 3, y + 25, Shade(kGrey, 7));
        c.Line(sx + 4, y + 10, sx + 6, y + 25, Shade(kGrey, 2));
    }
}

void Bonus(cCanvas& c, int x, int y, int ramp) {
    Bevel(c, x, y, kTile, kTile, ramp);
    for (auto [dx, dy] : {std::pair{2, 2}, {28, 2}, {2, 28}, {28, 28}}) c.Rect(x + dx, y + dy, 2, 2, Shade(ramp, 1));
    // The dark sign is drawn first, one dot right and down, so that the white one on top leaves it
    // showing as a shadow.
    Glyph(c, '?', x + 11, y + 8, 3, Shade(ramp, 1));
    Glyph(c, '?', x + 10, y + 7, 3, kWhite);
}

void Ice(cCanvas& c, int x, int y) {
    Bevel(c, x, y, kTile, kTile, kIce);
    c.Line(x + 4, y + 14, x + 14, y + 4, kWhite);
    c.Line(x + 6, y + 22, x + 22, y + 6, Shade(kIce, 6));
}

void Liquid(cCanvas& c, int x, int y, int ramp, bool bubbles) {
    c.Rect(x, y, kTile, kTile, Shade(ramp, 3));
    for (int row = 6; row < kTile; row += 8) {
        for (int i = 0; i < kTile; ++i) {
            // The wave lines start at rows 6, 14, 22 and 30, so each draws dots 2, 3 and 4 of
            // every 8 columns, the third one row lower. The lowest dot is in row 31, still inside
            // the tile, and as 32 is a multiple of 8 the pattern joins up between neighbours.
            if ((i + row) % 8 < 3) c.Dot(x + i, y + row + (i % 8 < 4 ? 0 : 1), Shade(ramp, 5));
        }
    }
    c.Rect(x, y, kTile, 2, Shade(ramp, 6));
    if (bubbles) {
        c.Disc(x + 9, y + 20, 2, Shade(kYellow, 5));
        c.Disc(x + 22, y + 12, 1, Shade(kYellow, 6));
    }
}

void Cloud(cCanvas& c, int x, int y) {
    c.Rect(x, y, kTile, kTile, kSkyTop + 10);
    c.Disc(x + 10, y + 18, 8, Shade(kGrey, 7));
    c.Disc(x + 20, y + 14, 9, Shade(kGrey, 7));
    c.Rect(x + 2, y + 20, 28, 7, Shade(kGrey, 7));
    // Shades the last row of the flat base, which covers rows 20 to 26.
    c.Rect(x + 2, y + 26, 28, 1, Shade(kGrey, 5));
}

void Metal(cCanvas& c, int x, int y, int ramp) {
    Bevel(c, x, y, kTile, kTile, ramp);
    Bevel(c, x + 4, y + 4, 24, 24, ramp);
    for (auto [dx, dy] : {std::pair{2, 2}, {28, 2}, {2, 28}, {28, 28}}) {
        // The rivets sit at 2 to 3 and 28 to 29, in the 4-dot frame around the inner plate, which
        // covers 4 to 27. The dark dot shades each one's lower right.
        c.Rect(x + dx, y + dy, 2, 2, Shade(ramp, 7));
        c.Dot(x + dx + 1, y + dy + 1, Shade(ramp, 1));
    }
}

void Door(cCanvas& c, int x, int y) {
    Bricks(c, x, y, kGrey);
    c.Rect(x + 6, y + 4, 20, 28, Shade(kBrown, 2));
    c.Disc(x + 16, y + 10, 9, Shade(kBrown, 2));
    // The lighter leaf repeats the arch at a smaller size: 16 dots wide inside 20, so 2 dots of
    // dark frame remain on each side. Both reach the bottom of the tile.
    c.Rect(x + 8, y + 6, 16, 26, Shade(kBrown, 4));
    c.Disc(x + 16, y + 11, 7, Shade(kBrown, 4));
    c.Line(x + 16, y + 5, x + 16, y + 31, Shade(kBrown, 2));
    c.Rect(x + 19, y + 19, 2, 2, Shade(kGold, 6));
}

}  // namespace

cCanvas BlockSheet() {
    cCanvas c(256, 480);
    // The first column holds the tiles the starter palette uses; the rest
    // are variations in other colours for the user to pick from.
    for (int n = 1; n < kSheetTiles; ++n) {
        const auto [x, y] = TileAt(n);
        // Used only from tile 15 on, the top of the second column; the fixed tiles name their own
        // ramps.
        const int ramp = (n * 7) % kRampCount;
        switch (n) {
            case 1:
                Ground(c, x, y, kGreen, n);
                break;
            case 2:
                Dirt(c, x, y, kDirt, n);
                break;
            case 3:
                Bricks(c, x, y, kBrick);
                break;
            case 4:
                Stone(c, x, y, kGrey, n);
                break;
            case 5:
                Ladder(c, x, y);
                break;
            case 6:
                Spikes(c, x, y);
                break;
            case 7:
                Bonus(c, x, y, kGold);
                break;
            case 8:
                Planks(c, x, y, kBrown);
                break;
            case 9:
                Ice(c, x, y);
                break;
            case 10:
                Liquid(c, x, y, kBlue, false);
                break;
            case 11:
                Liquid(c, x, y, kRed, true);
                break;
            case 12:
                Cloud(c, x, y);
                break;
            case 13:
                Metal(c, x, y, kSlate);
                break;
            case 14:
                Door(c, x, y);
                break;
            default:
                // Tile 15 is brick, 16 stone, 17 ground, 18 planks and 19 metal, then 20 is brick
                // again in another ramp. For the ground tiles the ramp colours only the grass.
                switch (n % 5) {
                    case 0:
                        Bricks(c, x, y, ramp);
                        break;
                    case 1:
                        Stone(c, x, y, ramp, n);
                        break;
                    case 2:
                        Ground(c, x, y, ramp, n);
                        break;
                    case 3:
                        Planks(c, x, y, ramp);
                        break;
                    default:
                        Metal(c, x, y, ramp);
                        break;
                }
        }
    }
    return c;
}

}  // namespace starter
