// The sword of the starter sword type: one blade in the three poses of a swing.
#include "starter/Art.h"
#include "starter/Colours.h"

namespace starter {
namespace {

struct cPoint {
    int x, y;
};

// A line three dots thick from `from`, `steps` steps of (dx, dy).
void Band(cCanvas& c, cPoint from, int dx, int dy, int steps, uint8_t colour) {
    for (int t = 0; t <= steps; ++t) c.Disc(from.x + dx * t, from.y + dy * t, 1, colour);
}

// A sword held at `hilt`, its blade pointing (dx, dy) for `length` steps;
// the grip and pommel lie behind the hilt, the guard across it.
void Sword(cCanvas& c, cPoint hilt, int dx, int dy, int length) {
    const int px = -dy, py = dx;  // across the blade
    Band(c, {hilt.x - dx * 4, hilt.y - dy * 4}, dx, dy, 3, Shade(kBrown, 3));
    c.Disc(hilt.x - dx * 5, hilt.y - dy * 5, 1, Shade(kGold, 5));
    const cPoint base{hilt.x + dx, hilt.y + dy}, tip{hilt.x + dx * length, hilt.y + dy * length};
    c.Triangle(base.x + px * 2, base.y + py * 2, base.x - px * 2, base.y - py * 2, tip.x, tip.y, Shade(kGrey, 6));
    c.Line(base.x - px * 2, base.y - py * 2, tip.x, tip.y, Shade(kGrey, 4));
    c.Line(base.x + dx, base.y + dy, tip.x - dx * 3, tip.y - dy * 3, Shade(kIce, 7));
    Band(c, {hilt.x - px * 4, hilt.y - py * 4}, px, py, 8, Shade(kGold, 4));
    c.Dot(hilt.x - px * 4, hilt.y - py * 4, Shade(kGold, 6));
}

}  // namespace

cCanvas SwordSheet(bool facingRight) {
    cCanvas c(kSwordPoseCount * kTile, kTile);
    Sword(c, {kSwordRaised * kTile + 16, 25}, 0, -1, 23);
    Sword(c, {kSwordForward * kTile + 25, 16}, -1, 0, 23);
    Sword(c, {kSwordLowered * kTile + 24, 7}, -1, 1, 17);
    for (int pose = 0; pose < kSwordPoseCount; ++pose) c.Outline(pose * kTile, 0, kTile, kTile, kInk);
    return facingRight ? c.MirroredCells(kTile) : c;
}

}  // namespace starter
