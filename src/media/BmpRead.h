#pragma once
// Reading Windows bitmap files of 8, 24 and 32 bits per pixel. Every size the
// file states is checked against what it holds before anything is allocated,
// so a damaged or foreign file ends in an error, never in a crash or a huge
// allocation.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "media/Palettes.h"

class cReader;

// Larger pictures are refused: no sheet or background comes near them.
inline constexpr int kMaxBmpSide = 32768;
inline constexpr std::uint64_t kMaxBmpPixels = std::uint64_t{64} << 20;

inline constexpr std::size_t kBmpFileHeaderBytes = 14;
inline constexpr std::size_t kBmpInfoHeaderBytes = 40;
inline constexpr std::size_t kBmpHeadersBytes = kBmpFileHeaderBytes + kBmpInfoHeaderBytes;

struct cBmpFile {
    std::array<uint8_t, kBmpHeadersBytes> m_Headers{};  // as stored
    int m_Width = 0;
    int m_Height = 0;        // rows, always positive
    bool m_TopDown = false;  // the file stored a negative height
    int m_Bits = 0;
    cColourTable m_Palette{};     // 8-bit files: the entries the file holds, the rest black
    std::vector<uint8_t> m_Rows;  // Stride() bytes per row, in stored order, padding included

    // Bytes of one stored row (rounded up to a multiple of 4).
    std::size_t Stride() const;
    // The row that shows at `y` from the top, as stored.
    const uint8_t* Row(int y) const;
};

enum class eBmpFault { kNone, kCannotOpen, kDamaged, kDepth };

struct cBmpError {
    eBmpFault m_Fault = eBmpFault::kNone;
    std::string m_Reason;  // Shift-JIS, one line; empty when the file could not be opened
};

std::optional<cBmpFile> ReadBmp(cReader& in, cBmpError& error);
std::optional<cBmpFile> ReadBmpFile(const std::string& path, cBmpError& error);
