#pragma once
// Bitmap files for the tests, byte by byte: the 14-byte file header, the
// 40-byte information header, the colour table of 8-bit files (256 entries of
// blue, green, red, 0), then the rows from the bottom, each padded to 4 bytes.
#include <cstdint>
#include <cstring>
#include <vector>

#include "media/Palettes.h"
#include "support/Bytes.h"

namespace bmptest {

// Where the fields sit in the file.
inline constexpr std::size_t kAtFileSize = 2, kAtDataOffset = 10, kAtInfoSize = 14, kAtWidth = 18, kAtHeight = 22,
                             kAtPlanes = 26, kAtBits = 28, kAtCompression = 30, kAtColoursUsed = 46, kHeaders = 54;

struct cBmp {
    int width = 1;
    int height = 1;
    int bits = 8;
    bool topDown = false;  // stores a negative height and the rows from the top
    // Pixels as shown, rows from the top, width x bytes-per-pixel each.
    std::vector<uint8_t> pixels;
    cColourTable palette{};

    std::vector<char> Bytes() const {
        const int bytes = bits / 8;
        const std::size_t row = static_cast<std::size_t>(width) * bytes;
        const std::size_t stride = (row + 3) / 4 * 4;
        const uint32_t paletteBytes = bits == 8 ? 256 * 4 : 0;
        const uint32_t dataOffset = kHeaders + paletteBytes;
        const auto dataBytes = static_cast<uint32_t>(stride * height);
        cBytes b;
        b.U8('B').U8('M').U32(dataOffset + dataBytes).U16(0).U16(0).U32(dataOffset);
        b.U32(40).I32(width).I32(topDown ? -height : height).U16(1).U16(static_cast<uint16_t>(bits)).U32(0);
        b.U32(dataBytes).I32(2835).I32(2835).U32(0).U32(0);
        if (bits == 8) b.Raw(palette.data(), paletteBytes);
        for (int i = 0; i < height; ++i) {
            const int y = topDown ? i : height - 1 - i;
            b.Raw(pixels.data() + y * row, row);
            for (std::size_t pad = row; pad < stride; ++pad) b.U8(0xEE);  // padding that must not show
        }
        return b.Get();
    }
};

inline void Put32(std::vector<char>& bytes, std::size_t offset, uint32_t value) {
    std::memcpy(bytes.data() + offset, &value, sizeof(value));
}
inline void Put16(std::vector<char>& bytes, std::size_t offset, uint16_t value) {
    std::memcpy(bytes.data() + offset, &value, sizeof(value));
}

inline cRgbQuad Quad(uint8_t r, uint8_t g, uint8_t b) { return cRgbQuad{b, g, r, 0}; }

// Entry i is grey i: every colour is its own nearest entry.
inline cColourTable GreyTable() {
    cColourTable table;
    for (int i = 0; i < 256; ++i) table[i] = Quad(i, i, i);
    return table;
}

}  // namespace bmptest
