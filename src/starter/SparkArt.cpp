// The spark of the starter bitmap effect: a flash that bursts into rays and
// dies down to embers.
#include "starter/Art.h"
#include "starter/Colours.h"

namespace starter {
namespace {

constexpr int kCentre = kTile / 2;

// Eight rays from the centre of the cell at `x`, between the distances
// `from` and `to` (the diagonal ones a little shorter).
void Rays(cCanvas& c, int x, int from, int to, uint8_t colour) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0) continue;
            const bool diagonal = dx != 0 && dy != 0;
            const int a = diagonal ? from * 7 / 10 : from, b = diagonal ? to * 7 / 10 : to;
            c.Line(x + kCentre + dx * a, kCentre + dy * a, x + kCentre + dx * b, kCentre + dy * b, colour);
        }
    }
}

// Specks of two dots scattered over the ring between the two distances.
void Embers(cCanvas& c, int x, int inner, int outer, int seed, uint8_t colour) {
    for (int j = -outer; j <= outer; ++j) {
        for (int i = -outer; i <= outer; ++i) {
            const int d = i * i + j * j;
            if (d < inner * inner || d > outer * outer || Noise(i, j, seed) % 29 != 0) continue;
            c.Rect(x + kCentre + i, kCentre + j, 2, 2, colour);
        }
    }
}

void Spark(cCanvas& c, int x, int frame) {
    switch (frame) {
        case 0:  // the first flash
            Rays(c, x, 0, 5, Shade(kYellow, 6));
            c.Disc(x + kCentre, kCentre, 2, kWhite);
            break;
        case 1:
            Rays(c, x, 0, 10, Shade(kYellow, 5));
            Rays(c, x, 7, 10, Shade(kOrange, 5));
            c.Disc(x + kCentre, kCentre, 4, Shade(kYellow, 6));
            c.Disc(x + kCentre, kCentre, 2, kWhite);
            break;
        case 2:  // the burst at its widest
            Rays(c, x, 3, 14, Shade(kYellow, 4));
            Rays(c, x, 10, 14, Shade(kOrange, 4));
            Embers(c, x, 6, 12, 1, Shade(kYellow, 6));
            c.Disc(x + kCentre, kCentre, 3, Shade(kYellow, 6));
            c.Dot(x + kCentre, kCentre, kWhite);
            break;
        case 3:  // the rays break off and fly on
            Rays(c, x, 10, 15, Shade(kOrange, 4));
            Embers(c, x, 8, 14, 2, Shade(kOrange, 5));
            c.Disc(x + kCentre, kCentre, 1, Shade(kOrange, 5));
            break;
        default:  // the last embers
            Embers(c, x, 11, 15, 3, Shade(kRed, 4));
            Embers(c, x, 9, 13, 4, Shade(kOrange, 3));
            break;
    }
}

}  // namespace

cCanvas SparkSheet() {
    cCanvas c(kSparkFrames * kTile, kTile);
    for (int frame = 0; frame < kSparkFrames; ++frame) Spark(c, frame * kTile, frame);
    return c;
}

}  // namespace starter
