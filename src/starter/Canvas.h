#pragma once
// An 8-bit picture being drawn by the starter project's generator: palette
// indexes, rows top-down, and the few drawing operations pixel art needs.
#include <cstdint>
#include <string>
#include <vector>

namespace starter {

class cCanvas {
public:
    cCanvas(int width, int height);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    const std::vector<uint8_t>& Pixels() const { return m_Pixels; }

    // Drawing outside the picture is clipped.
    void Dot(int x, int y, uint8_t colour);
    uint8_t At(int x, int y) const;
    void Rect(int x, int y, int w, int h, uint8_t colour);
    void Line(int x1, int y1, int x2, int y2, uint8_t colour);
    void Disc(int cx, int cy, int r, uint8_t colour);
    // A triangle filled scan line by scan line.
    void Triangle(int x1, int y1, int x2, int y2, int x3, int y3, uint8_t colour);
    // Every clear (index 0) pixel of the area that touches a drawn one takes
    // `colour`: the dark line that keeps sprites readable on any background.
    void Outline(int x, int y, int w, int h, uint8_t colour);
    // Copies an area of another canvas; clear pixels of the source are skipped.
    void Paste(const cCanvas& from, int fromX, int fromY, int w, int h, int x, int y);

    // The picture, a whole number of `cellWidth`-wide cells across, with
    // every cell turned left to right in place: a sheet for facing left
    // becomes one for facing right.
    cCanvas MirroredCells(int cellWidth) const;

    // Writes the picture as an 8-bit bitmap in the project colours.
    bool Save(const std::string& stored) const;

private:
    int m_Width, m_Height;
    std::vector<uint8_t> m_Pixels;
};

// A fixed pseudo-random number for a position and a seed, so that speckles
// and stars land in the same places on every run.
uint32_t Noise(int x, int y, int seed);

// 3 × 5 dot digits and a few signs ('!', '?', '+'), scaled by `scale`.
void Glyph(cCanvas& c, char ch, int x, int y, int scale, uint8_t colour);

}  // namespace starter
