/*
 * Draws shapes into a grid of palette indexes held one byte per pixel, row after row. The shape
 * methods all end in Dot, which drops pixels outside the picture, and At answers kClear there, so
 * callers may let shapes hang over the edge. Index 0 means "nothing drawn": Outline looks for it,
 * Paste skips it, and drawing with it erases. The canvas knows no real colours until Save pairs
 * the indexes with ProjectColours.
 */
#include "starter/Canvas.h"

#include <algorithm>
#include <cstdlib>

#include "media/BmpWrite.h"
#include "starter/Colours.h"

namespace starter {

cCanvas::cCanvas(int width, int height)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<std::size_t>(width) * height, kClear) {}

void cCanvas::Dot(int x, int y, uint8_t colour) {
    if (x >= 0 && y >= 0 && x < m_Width && y < m_Height) m_Pixels[static_cast<std::size_t>(y) * m_Width + x] = colour;
}

uint8_t cCanvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return kClear;
    return m_Pixels[static_cast<std::size_t>(y) * m_Width + x];
}

void cCanvas::Rect(int x, int y, int w, int h, uint8_t colour) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) Dot(i, j, colour);
    }
}

void cCanvas::Line(int x1, int y1, int x2, int y2, uint8_t colour) {
    // Bresenham's line, with dy kept negative so that one error term serves both axes. From (0,0)
    // to (4,2) the error starts at 4 - 2 = 2 and the dots are (0,0), (1,1), (2,1), (3,2), (4,2).
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Dot(x1, y1, colour);
        if (x1 == x2 && y1 == y2) return;
        // Taken once, before either step: both tests must see the same error, and when both pass
        // the line moves diagonally.
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

void cCanvas::Disc(int cx, int cy, int r, uint8_t colour) {
    for (int j = -r; j <= r; ++j) {
        for (int i = -r; i <= r; ++i) {
            // The extra r rounds the disc out. With r = 2 the limit is 6, so (2,1) with 5 is in
            // and the corner (2,2) with 8 is out; r = 1 fills a 3 × 3 square.
            if (i * i + j * j <= r * r + r) Dot(cx + i, cy + j, colour);
        }
    }
}

void cCanvas::Triangle(int x1, int y1, int x2, int y2, int x3, int y3, uint8_t colour) {
    const int top = std::min({y1, y2, y3}), bottom = std::max({y1, y2, y3});
    const int xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    for (int y = top; y <= bottom; ++y) {
        // An empty span to begin with; each edge that reaches this row widens it.
        int left = m_Width, right = -1;
        for (int e = 0; e < 3; ++e) {
            const int ax = xs[e], ay = ys[e], bx = xs[(e + 1) % 3], by = ys[(e + 1) % 3];
            if ((y < ay && y < by) || (y > ay && y > by)) continue;
            if (ay == by) {
                left = std::min({left, ax, bx});
                right = std::max({right, ax, bx});
            } else {
                // ay and by differ here, so the division is defined. It truncates: from (0,0) to
                // (4,8), row 3 gives 4 * 3 / 8 = 1.
                const int x = ax + (bx - ax) * (y - ay) / (by - ay);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        for (int x = left; x <= right; ++x) Dot(x, y, colour);
    }
}

void cCanvas::Outline(int x, int y, int w, int h, uint8_t colour) {
    std::vector<std::pair<int, int>> edge;
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            if (At(i, j) != kClear) continue;
            auto drawn = [&](int a, int b) {
                // Neighbours outside the area do not count, which keeps the next cell of a sheet
                // from leaking in. Nor do pixels already in `colour`, so a second call adds no
                // second ring.
                return a >= x && b >= y && a < x + w && b < y + h && At(a, b) != kClear && At(a, b) != colour;
            };
            if (drawn(i - 1, j) || drawn(i + 1, j) || drawn(i, j - 1) || drawn(i, j + 1)) edge.emplace_back(i, j);
        }
    }
    for (auto [i, j] : edge) Dot(i, j, colour);
}

void cCanvas::Paste(const cCanvas& from, int fromX, int fromY, int w, int h, int x, int y) {
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const uint8_t c = from.At(fromX + i, fromY + j);
            if (c != kClear) Dot(x + i, y + j, c);
        }
    }
}

cCanvas cCanvas::MirroredCells(int cellWidth) const {
    cCanvas mirrored(m_Width, m_Height);
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            // Left edge of the cell holding x. With cells of 32, x = 35 gives 32 and lands on 32 +
            // 31 - 3 = 60. A cellWidth of 0 would divide by zero.
            const int cell = x / cellWidth * cellWidth;
            mirrored.Dot(cell + cellWidth - 1 - (x - cell), y, At(x, y));
        }
    }
    return mirrored;
}

bool cCanvas::Save(const std::string& stored) const {
    return WriteBmp8File(stored, m_Width, m_Height, m_Pixels, ProjectColours());
}

uint32_t Noise(int x, int y, int seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates and large products are
    // fine.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

void Glyph(cCanvas& c, char ch, int x, int y, int scale, uint8_t colour) {
    // Rows of three bits, top to bottom.
    static const struct {
        char ch;
        uint8_t rows[5];
    } kGlyphs[] = {
        {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
        {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
        {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'!', {2, 2, 2, 0, 2}}, {'?', {7, 1, 3, 0, 2}},
        {'+', {0, 2, 7, 2, 0}}, {'P', {6, 5, 6, 4, 4}}, {'S', {7, 4, 7, 1, 7}}, {'x', {5, 5, 2, 5, 5}},
    };
    for (const auto& g : kGlyphs) {
        if (g.ch != ch) continue;
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Bit 4 is the left dot, 2 the middle, 1 the right: a row of 6 draws left and
                // middle. A character without an entry draws nothing.
                if (g.rows[row] & (4 >> col)) c.Rect(x + col * scale, y + row * scale, scale, scale, colour);
            }
        }
    }
}

}  // namespace starter
