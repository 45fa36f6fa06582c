/*
 * Draws the character sheets, one figure per row and one pose per column. CharaSheet picks the
 * figure function from the sheet number and the colours from sheet and row, then calls it for each
 * frame and outlines the finished cell. Each figure function turns the frame into a few offsets
 * and paints from back to front, so the order of its calls decides what covers what. Nothing clips
 * a figure to its cell, only to the whole canvas, so a shape that grows too wide would spill into
 * the next pose.
 */
#include "starter/Art.h"
#include "starter/Colours.h"

namespace starter {
namespace {

struct cLook {
    int body;    // colour ramp of clothes, skin or shell
    int accent;  // hair, helmet or wing colour
};

// Figures face left: the eye sits on the left of the head.
void Human(cCanvas& c, int x, int y, cLook look, int frame) {
    // Positive offsets move down: walking sinks the figure by one dot, while a jump lifts it by
    // three.
    const int bob = frame == kWalkA || frame == kWalkB ? 1 : 0;
    const int lift = frame == kJump ? -3 : 0;
    const int top = y + 3 + bob + lift + (frame == kDown ? 6 : 0);
    // legs
    int legA = 0, legB = 0;
    if (frame == kWalkA) legA = -3, legB = 3;
    // The legs cross here: leg A starts at 12 + 3 = 15 and leg B at 17 - 3 = 14, so the darker leg
    // B, drawn later, hides all but one column of leg A.
    if (frame == kWalkB) legA = 3, legB = -3;
    if (frame == kJump) legA = -2, legB = 2;
    // Lying down, the figure is six dots lower and the legs would take rows y + 30 to y + 36, so
    // they are left out.
    if (frame != kDown) {
        c.Rect(x + 12 + legA, top + 21, 4, 6, Shade(kIndigo, 3));
        c.Rect(x + 17 + legB, top + 21, 4, 6, Shade(kIndigo, 2));
        c.Rect(x + 11 + legA, top + 26, 5, 2, Shade(kBrown, 2));
        c.Rect(x + 16 + legB, top + 26, 5, 2, Shade(kBrown, 2));
    }
    // body
    c.Rect(x + 11, top + 13, 11, 9, Shade(look.body, 4));
    c.Rect(x + 11, top + 13, 11, 2, Shade(look.body, 5));
    c.Rect(x + 20, top + 13, 2, 9, Shade(look.body, 2));
    c.Rect(x + 11, top + 19, 11, 1, Shade(kBrown, 2));  // belt
    // arm: forward (to the left) when attacking
    if (frame == kAttack) {
        c.Rect(x + 3, top + 15, 9, 3, Shade(look.body, 3));
        c.Rect(x + 1, top + 14, 3, 4, Shade(kSkin, 4));
    } else {
        // `top` already contains the bob, so adding it again makes the arm drop two dots when the
        // body drops one, which reads as a swing.
        c.Rect(x + 9, top + 14 + bob, 3, 7, Shade(look.body, 3));
        c.Rect(x + 9, top + 21 + bob, 3, 2, Shade(kSkin, 4));
    }
    // head
    c.Disc(x + 16, top + 7, 6, Shade(kSkin, 4));
    c.Rect(x + 18, top + 8, 3, 4, Shade(kSkin, 3));
    c.Rect(x + 10, top, 13, 4, Shade(look.accent, 4));  // hair or cap
    c.Rect(x + 19, top + 1, 5, 7, Shade(look.accent, 3));
    c.Rect(x + 10, top, 13, 1, Shade(look.accent, 6));
    if (frame == kHurt) {
        Glyph(c, 'x', x + 12, top + 5, 1, kInk);
    } else {
        c.Rect(x + 12, top + 6, 2, 3, kInk);
        c.Dot(x + 12, top + 6, kWhite);
    }
    c.Rect(x + 11, top + 11, 3, 1, Shade(kRed, 3));
}

void Slime(cCanvas& c, int x, int y, cLook look, int frame) {
    // Positive values flatten and widen the body, negative ones stretch it. Standing it is 18 high
    // with a half width of 12; a squash of 3 gives 15 and 13, one of -3 gives 21 and 11.
    const int squash = frame == kWalkA || frame == kAttack ? 3 : frame == kJump ? -3 : frame == kDown ? 6 : 0;
    const int height = 18 - squash, half = 12 + squash / 2;
    // The base does not depend on the squash, so the body changes height from the top while its
    // underside stays on the ground; only a jump raises it.
    const int base = y + 29 + (frame == kJump ? -4 : 0);
    for (int j = 0; j < height; ++j) {
        // a half ellipse: the row's half width from (w / half)² + (d / height)² = 1
        const int d = height - j;
        // The search multiplies the ellipse out to stay in integers. At height 18 and half 12, the
        // row with d = 9 allows (w + 1)² up to 108, so w ends at 10 and the row is 20 wide. The
        // first row has w = 0 and draws nothing.
        int w = 0;
        while ((w + 1) * (w + 1) * height * height + d * d * half * half <= half * half * height * height) ++w;
        c.Rect(x + 16 - w, base - height + j, 2 * w, 1, Shade(look.body, j < 3 ? 5 : 4));
    }
    c.Rect(x + 16 - half, base - 3, 2 * half, 3, Shade(look.body, 2));
    c.Rect(x + 10, base - height + 4, 3, 2, Shade(look.body, 7));  // shine
    if (frame == kHurt) {
        Glyph(c, 'x', x + 8, base - height / 2 - 2, 1, kInk);
    } else {
        c.Rect(x + 9, base - height / 2 - 1, 2, 4, kInk);
        c.Rect(x + 14, base - height / 2 - 1, 2, 4, kInk);
    }
    c.Rect(x + 10, base - 5, 5, 1, Shade(look.accent, 2));
}

void Winged(cCanvas& c, int x, int y, cLook look, int frame) {
    // Wings alternate with the frame number, except that a jump has them raised whatever its
    // number.
    const bool up = frame % 2 == 1 || frame == kJump;
    const int cy = y + 15 + (frame == kDown ? 8 : 0) + (up ? -1 : 1);
    // wings behind the body
    if (up) {
        c.Triangle(x + 14, cy, x + 30, cy - 12, x + 24, cy + 2, Shade(look.accent, 4));
        c.Line(x + 16, cy - 1, x + 29, cy - 11, Shade(look.accent, 6));
    } else {
        c.Triangle(x + 14, cy, x + 30, cy + 10, x + 22, cy + 3, Shade(look.accent, 3));
        c.Line(x + 16, cy + 1, x + 29, cy + 9, Shade(look.accent, 5));
    }
    c.Disc(x + 15, cy + 2, 7, Shade(look.body, 4));
    c.Disc(x + 13, cy + 4, 4, Shade(look.body, 6));
    c.Triangle(x + 4, cy, x + 9, cy - 2, x + 9, cy + 2, Shade(kOrange, 5));  // beak
    c.Rect(x + 10, cy - 2, 2, 2, frame == kHurt ? kWhite : kInk);
    c.Rect(x + 14, cy + 9, 2, 3, Shade(kOrange, 3));
    c.Rect(x + 18, cy + 9, 2, 3, Shade(kOrange, 3));
}

void Ghost(cCanvas& c, int x, int y, cLook look, int frame) {
    const int top = y + 4 + (frame % 2) + (frame == kDown ? 6 : 0);
    c.Disc(x + 16, top + 10, 10, Shade(look.body, 6));
    c.Rect(x + 6, top + 10, 21, 12, Shade(look.body, 6));
    for (int i = 0; i < 21; ++i) {
        // Columns hang three long, then three short. Each frame shifts the pattern by two columns,
        // so the hem ripples and repeats after three frames.
        const int wave = (i + frame * 2) % 6 < 3 ? 0 : 2;
        c.Rect(x + 6 + i, top + 22, 1, 3 - wave, Shade(look.body, 5));
    }
    c.Rect(x + 23, top + 6, 3, 14, Shade(look.body, 4));
    c.Rect(x + 10, top + 8, 3, 4, frame == kHurt ? Shade(look.accent, 6) : Shade(look.accent, 1));
    c.Rect(x + 16, top + 8, 3, 4, frame == kHurt ? Shade(look.accent, 6) : Shade(look.accent, 1));
    if (frame == kAttack) c.Disc(x + 13, top + 17, 2, Shade(look.accent, 1));
}

using cDrawFigure = void (*)(cCanvas&, int, int, cLook, int);
// Indexed by sheet % 4, so the order here decides which sheets show which figure.
constexpr cDrawFigure kFigures[4] = {Human, Slime, Winged, Ghost};

}  // namespace

cCanvas CharaSheet(int sheet) {
    cCanvas c(kCharaFrameCount * kTile, kSheetRows * kTile);
    for (int row = 0; row < kSheetRows; ++row) {
        if (sheet == 0 && row == 0) continue;  // graphic 0 is the empty entry
        // Distinct colours down a sheet, and the second four sheets shifted
        // against the first four.
        const bool hero = sheet == 0 && row == 1;  // the starter palette's player
        // Sheet 0, row 2 gives body 10 and accent 26 % 24 = 2, purple with yellow. The row factors
        // 5 and 11 share no divisor with 24, so neither colour repeats within 24 rows.
        const cLook look = hero ? cLook{kRed, kBrown}
                                : cLook{(row * 5 + sheet * 3) % kRampCount, (row * 11 + sheet * 7 + 4) % kRampCount};
        for (int frame = 0; frame < kCharaFrameCount; ++frame) {
            const int x = frame * kTile, y = row * kTile;
            kFigures[sheet % 4](c, x, y, look, frame);
            // Must follow the figure, since it looks for clear pixels beside drawn ones, and stays
            // inside this cell so that neighbouring poses do not affect each other.
            c.Outline(x, y, kTile, kTile, kInk);
        }
    }
    return c;
}

}  // namespace starter
