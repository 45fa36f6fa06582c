#pragma once
// Writing 8-bit Windows bitmaps: file and information headers, a 256-entry
// colour table and the rows bottom-up, each padded to 4 bytes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct cBmpColour {
    uint8_t red = 0, green = 0, blue = 0;
};
using cBmpColourTable = std::array<cBmpColour, 256>;

inline constexpr std::size_t kBmpFileHeaderSize = 14;
inline constexpr std::size_t kBmpInfoHeaderSize = 40;

// The bytes of an 8-bit bitmap of `pixels` (palette indexes, rows top-down,
// width × height of them).
std::vector<char> Bmp8Bytes(int width, int height, const std::vector<uint8_t>& pixels, const cBmpColourTable& colours);

// Writes them to the stored-form path; false when the file cannot be written.
bool WriteBmp8File(const std::string& stored, int width, int height, const std::vector<uint8_t>& pixels,
                   const cBmpColourTable& colours);
