// The golem of the special character bitmap: a stone giant twice the side of
// the sheet characters, facing left like them.
#include "starter/Art.h"
#include "starter/Colours.h"

namespace starter {
namespace {

constexpr int kCell = kTile * kGolemScale;

// A boulder of stone: lit from the top left, flecked. `dim` darkens it, for
// the limbs on the far side.
void Stone(cCanvas& c, int x, int y, int w, int h, int seed, int dim = 0) {
    c.Rect(x, y, w, h, Shade(kSlate, 4 - dim));
    c.Rect(x, y, w, 2, Shade(kSlate, 5 - dim));
    c.Rect(x, y, 2, h, Shade(kSlate, 5 - dim));
    c.Rect(x + w - 3, y, 3, h, Shade(kSlate, 2 - dim));
    c.Rect(x, y + h - 2, w, 2, Shade(kSlate, 2 - dim));
    for (int j = y + 3; j < y + h - 3; ++j) {
        for (int i = x + 3; i < x + w - 4; ++i) {
            if (Noise(i, j, seed) % 23 == 0) c.Dot(i, j, Shade(kSlate, 3 - dim));
        }
    }
}

// A leg at `x`, its foot lifted by `lift` dots.
void Leg(cCanvas& c, int x, int lift, int seed, int dim) {
    Stone(c, x + 2, 44 - lift, 12, 17, seed, dim);
    c.Rect(x, 58 - lift, 16, 4, Shade(kSlate, 1 - dim));
}

void Golem(cCanvas& c, int x, int frame) {
    // Standing, the legs are close together; walking, one strides ahead
    // (to the left) while the other trails with its foot lifted, and the
    // body sinks on the wide step.
    const bool walking = frame != kGolemStand;
    const int ahead = 12, behind = 34;
    const int nearLeg = frame == kGolemWalkA ? ahead : frame == kGolemWalkB ? behind : 18;
    const int farLeg = frame == kGolemWalkA ? behind : frame == kGolemWalkB ? ahead : 30;
    const int sink = walking ? 1 : 0;
    // The near arm swings against the near leg.
    const int swing = frame == kGolemWalkA ? 3 : frame == kGolemWalkB ? -3 : 0;

    Stone(c, x + 46, 22 + sink + swing, 9, 22, 3, 1);  // the far arm
    Leg(c, x + farLeg, farLeg == behind ? 2 : 0, 8, 1);
    Stone(c, x + 14, 18 + sink, 36, 28, 1);                                                  // trunk
    c.Triangle(x + 14, 18 + sink, x + 30, 18 + sink, x + 14, 26 + sink, Shade(kForest, 4));  // moss on the shoulder
    c.Line(x + 38, 24 + sink, x + 34, 31 + sink, Shade(kSlate, 1));
    c.Line(x + 34, 31 + sink, x + 37, 37 + sink, Shade(kSlate, 1));
    Leg(c, x + nearLeg, nearLeg == behind ? 2 : 0, 7, 0);
    // The head sits low between the shoulders; one glowing eye looks ahead.
    Stone(c, x + 20, 6 + sink, 20, 15, 2);
    c.Rect(x + 20, 6 + sink, 20, 3, Shade(kForest, 4));
    c.Rect(x + 23, 12 + sink, 5, 3, Shade(kCyan, 6));
    c.Dot(x + 23, 12 + sink, kWhite);
    c.Rect(x + 22, 17 + sink, 8, 1, Shade(kSlate, 1));  // mouth
    // The near arm, its fist hanging by the knee.
    Stone(c, x + 8 + swing, 22 + sink, 10, 20, 4);
    c.Disc(x + 13 + swing, 45 + sink, 6, Shade(kSlate, 3));
    c.Disc(x + 12 + swing, 44 + sink, 3, Shade(kSlate, 5));
}

}  // namespace

cCanvas GolemSheet() {
    cCanvas c(kGolemFrameCount * kCell, kCell);
    for (int frame = 0; frame < kGolemFrameCount; ++frame) {
        Golem(c, frame * kCell, frame);
        c.Outline(frame * kCell, 0, kCell, kCell, kInk);
    }
    return c;
}

}  // namespace starter
