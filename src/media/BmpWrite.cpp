/*
 * Builds an 8-bit bitmap in memory and hands the finished bytes to WriteMediaFile in one piece.
 * Bmp8Bytes computes the sizes first, because the headers state them ahead of the data, and then
 * appends headers, colours and rows in file order. `pixels` must hold width × height indexes
 * without padding.
 */
#include "media/BmpWrite.h"

#include "media/MediaFile.h"

namespace {

// Low byte first, whatever the machine's own order; PutU32 relies on this for its two halves.
void PutU16(std::vector<char>& out, uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void PutU32(std::vector<char>& out, uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

}  // namespace

std::vector<char> Bmp8Bytes(int width, int height, const std::vector<uint8_t>& pixels, const cBmpColourTable& colours) {
    const auto w = static_cast<uint32_t>(width);
    const auto h = static_cast<uint32_t>(height);
    const uint32_t rowSize = (w + 3) / 4 * 4;
    // 14 + 40 + 4 * 256 = 1078; a 5 x 2 picture then has rows of 8 bytes, an image of 16 and a
    // file of 1094.
    const uint32_t dataOffset = kBmpFileHeaderSize + kBmpInfoHeaderSize + 4 * colours.size();
    const uint32_t imageSize = rowSize * h;
    std::vector<char> out;
    out.reserve(dataOffset + imageSize);
    out.push_back('B');
    out.push_back('M');
    PutU32(out, dataOffset + imageSize);
    PutU32(out, 0);  // reserved
    PutU32(out, dataOffset);
    PutU32(out, kBmpInfoHeaderSize);
    PutU32(out, w);
    PutU32(out, h);  // positive: rows bottom-up
    PutU16(out, 1);  // planes
    PutU16(out, 8);  // bits per pixel
    PutU32(out, 0);  // no compression
    PutU32(out, imageSize);
    PutU32(out, 2835);  // 72 dots per inch
    PutU32(out, 2835);
    PutU32(out, 256);  // colours used
    PutU32(out, 0);    // all of them important
    for (const cBmpColour& c : colours) {
        out.push_back(static_cast<char>(c.blue));
        out.push_back(static_cast<char>(c.green));
        out.push_back(static_cast<char>(c.red));
        out.push_back(0);
    }
    // The test decrements, so the body sees h - 1 down to 0 and the unsigned counter ends the loop
    // without an extra pass.
    for (uint32_t y = h; y-- > 0;) {
        const auto* row = pixels.data() + static_cast<std::size_t>(y) * w;
        out.insert(out.end(), row, row + w);
        out.insert(out.end(), rowSize - w, 0);
    }
    return out;
}

bool WriteBmp8File(const std::string& stored, int width, int height, const std::vector<uint8_t>& pixels,
                   const cBmpColourTable& colours) {
    return WriteMediaFile(stored, Bmp8Bytes(width, height, pixels, colours));
}
