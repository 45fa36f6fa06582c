/*
 * Draws the toolbar pictures as strips of square buttons laid side by side, button b starting at x
 * = b * 16. Each public function makes a strip, paints its icons at absolute strip coordinates and
 * calls Outline last, once the shapes are there.
 */
#include "starter/Art.h"
#include "starter/Colours.h"

namespace starter {
namespace {

constexpr int kButton = 16;

cCanvas Strip(int buttons) { return cCanvas(buttons * kButton, kButton); }

// The border lies inside the w by h box: at 34, 3 with size 12 by 10 it covers x 34 to 45 and y 3
// to 12.
void Frame(cCanvas& c, int x, int y, int w, int h, uint8_t colour) {
    c.Rect(x, y, w, 1, colour);
    c.Rect(x, y + h - 1, w, 1, colour);
    c.Rect(x, y, 1, h, colour);
    c.Rect(x + w - 1, y, 1, h, colour);
}

void Pencil(cCanvas& c, int x) {
    // The shaft is nine overlapping blocks, each one dot right of and above the last, from (x + 4,
    // 11) to (x + 12, 3).
    for (int k = 0; k < 9; ++k) c.Rect(x + 4 + k, 11 - k, 3, 2, Shade(kYellow, 5));
    c.Triangle(x + 1, 14, x + 4, 10, x + 5, 13, Shade(kSkin, 4));
    c.Dot(x + 1, 14, kInk);
    c.Rect(x + 13, 1, 2, 2, Shade(kPink, 5));
}

}  // namespace

cCanvas ToolbarPalettes() {
    cCanvas c = Strip(3);
    c.Rect(1, 1, 14, 14, Shade(kBrick, 3));  // block
    for (int r = 0; r < 3; ++r) c.Rect(1, 5 + r * 4, 14, 1, Shade(kBrick, 6));
    c.Rect(8, 1, 1, 4, Shade(kBrick, 6));
    c.Rect(4, 5, 1, 4, Shade(kBrick, 6));
    // The middle of button 1 is 16 + 8 = 24; the item below sits at 32 + 8 = 40 in the same way.
    c.Disc(24, 5, 3, Shade(kSkin, 4));  // character
    c.Rect(21, 8, 6, 5, Shade(kRed, 4));
    c.Rect(21, 13, 2, 2, Shade(kIndigo, 3));
    c.Rect(25, 13, 2, 2, Shade(kIndigo, 3));
    c.Disc(40, 8, 6, Shade(kGold, 5));  // item
    c.Rect(39, 4, 2, 8, Shade(kGold, 3));
    for (int b = 0; b < 3; ++b) c.Outline(b * kButton, 0, kButton, kButton, kInk);
    return c;
}

cCanvas ToolbarTestPlay() {
    cCanvas c = Strip(2);
    c.Triangle(4, 2, 4, 13, 12, 7, Shade(kGreen, 5));
    c.Triangle(17, 2, 17, 13, 23, 7, Shade(kGreen, 5));
    c.Triangle(23, 2, 23, 13, 29, 7, Shade(kGreen, 4));
    c.Outline(0, 0, 32, kButton, kInk);
    return c;
}

cCanvas ToolbarTools() {
    cCanvas c = Strip(5);
    Pencil(c, 0);                            // pen
    c.Line(18, 13, 29, 2, Shade(kBlue, 3));  // line
    c.Line(19, 13, 30, 2, Shade(kBlue, 3));
    Frame(c, 34, 3, 12, 10, Shade(kBlue, 3));  // rectangle
    // One dot further in on each side, so the two frames touch and read as a single two-dot
    // border.
    Frame(c, 35, 4, 10, 8, Shade(kBlue, 5));
    c.Rect(51, 6, 9, 8, Shade(kGrey, 5));  // fill: a bucket pouring
    c.Rect(51, 6, 9, 2, Shade(kGrey, 6));
    c.Rect(59, 3, 4, 5, Shade(kBlue, 4));
    c.Rect(61, 8, 2, 5, Shade(kBlue, 4));
    // The fifth button starts at 64, so the letter stands 5 dots in.
    Glyph(c, 'P', 69, 3, 2, Shade(kPurple, 4));  // parameters
    for (int b = 0; b < 5; ++b) c.Outline(b * kButton, 0, kButton, kButton, kInk);
    return c;
}

cCanvas ToolbarRightClick() {
    cCanvas c = Strip(2);
    Pencil(c, 0);
    c.Rect(18, 2, 12, 12, Shade(kGrey, 7));  // a little menu
    for (int r = 0; r < 3; ++r) c.Rect(20, 4 + r * 3, 8, 1, Shade(kGrey, 3));
    for (int b = 0; b < 2; ++b) c.Outline(b * kButton, 0, kButton, kButton, kInk);
    return c;
}

}  // namespace starter
