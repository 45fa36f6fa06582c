/*
 * Turns a bitmap file into a cBmpFile, or into a fault with a reason. ReadBmpFile opens the path
 * and hands a reader to ReadBmp, which takes the 54 header bytes, judges sizes, depth, compression
 * and offsets, then reads extension, palette, gap and pixel rows in file order. Reading only goes
 * forward, so the lengths of those parts must add up to the stored data offset. Rows stay as
 * stored, and Stride and Row let callers find them from the top.
 */
#include "media/BmpRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>

#include "persist/ByteStream.h"
#include "persist/Path.h"
#include "text/Sjis.h"

namespace {

constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionBitFields = 3;
constexpr std::size_t kBitFieldsBytes = 12;

// Copied with memcpy because a field such as the 32-bit one at offset 10 is not aligned for its
// type. The bytes are taken in the machine's own order, which matches the file on little-endian
// machines.
template <typename T>
T Field(const cBmpFile& file, std::size_t offset) {
    T value;
    std::memcpy(&value, file.m_Headers.data() + offset, sizeof(value));
    return value;
}

std::optional<cBmpFile> Refuse(cBmpError& error, eBmpFault fault, const char* reasonUtf8) {
    error = cBmpError{fault, text::Sjis(reasonUtf8)};
    return std::nullopt;
}

// Reads and drops n bytes; the caller has checked that the file holds them.
void Skip(cReader& in, std::size_t n) {
    char scratch[4096];
    while (n > 0) {
        const std::size_t part = std::min(n, sizeof(scratch));
        in.Read(scratch, part);
        n -= part;
    }
}

// 32-bit pixels may be described by channel masks; only the usual
// blue-green-red order is read.
bool StandardBitFields(const uint8_t* masks) {
    const uint32_t expected[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
    return std::memcmp(masks, expected, sizeof(expected)) == 0;
}

}  // namespace

// With 24 bits and a width of 5, 15 bytes become (15 + 3) / 4 * 4 = 16.
std::size_t cBmpFile::Stride() const { return (static_cast<std::size_t>(m_Width) * (m_Bits / 8) + 3) / 4 * 4; }

// In a bottom-up file of height 10, y = 0 is stored row 9. y must lie between 0 and m_Height - 1.
const uint8_t* cBmpFile::Row(int y) const {
    const int stored = m_TopDown ? y : m_Height - 1 - y;
    return m_Rows.data() + static_cast<std::size_t>(stored) * Stride();
}

std::optional<cBmpFile> ReadBmp(cReader& in, cBmpError& error) {
    // Stored offsets count from the start of the file, so bytes already read belong to the total.
    const std::size_t fileSize = in.Position() + in.Remaining();
    cBmpFile file;
    in.Read(file.m_Headers.data(), 2);
    if (file.m_Headers[0] != 'B' || file.m_Headers[1] != 'M') {
        return Refuse(error, eBmpFault::kDamaged, "ビットマップファイルではありません。");
    }
    if (!in.Read(file.m_Headers.data() + 2, file.m_Headers.size() - 2))
        return Refuse(error, eBmpFault::kDamaged, "ファイルが途中で切れています。");

    const auto dataOffset = Field<uint32_t>(file, 10);
    const auto infoSize = Field<uint32_t>(file, 14);
    const auto width = Field<int32_t>(file, 18);
    const auto height = Field<int32_t>(file, 22);
    const auto planes = Field<uint16_t>(file, 26);
    const auto bits = Field<uint16_t>(file, 28);
    const auto compression = Field<uint32_t>(file, 30);
    const auto coloursUsed = Field<uint32_t>(file, 46);

    // The lower bound keeps infoSize - kBmpInfoHeaderBytes from wrapping; the upper one limits the
    // extension buffer by the size of the file.
    if (infoSize < kBmpInfoHeaderBytes || infoSize > fileSize || planes != 1) {
        return Refuse(error, eBmpFault::kDamaged, "ビットマップのヘッダーが壊れています。");
    }
    if (bits != 8 && bits != 24 && bits != 32) {
        return Refuse(error, eBmpFault::kDepth, "256色と24bit色以外の形式には対応していません。");
    }
    const bool bitFields = bits == 32 && compression == kCompressionBitFields;
    if (compression != kCompressionNone && !bitFields) {
        return Refuse(error, eBmpFault::kDamaged, "圧縮されたビットマップには対応していません。");
    }
    // INT32_MIN is refused before the negation, which would overflow for it. A picture of 8192 x
    // 8192 just reaches the pixel limit and passes.
    if (width <= 0 || width > kMaxBmpSide || height == 0 || height == INT32_MIN || height > kMaxBmpSide ||
        height < -kMaxBmpSide ||
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height < 0 ? -height : height) > kMaxBmpPixels) {
        return Refuse(error, eBmpFault::kDamaged, "画像の幅か高さが不正です。");
    }
    file.m_Width = width;
    file.m_Height = height < 0 ? -height : height;
    file.m_TopDown = height < 0;
    file.m_Bits = bits;

    // What follows the information header: its own extension (larger header
    // versions), channel masks, the colour table.
    std::vector<uint8_t> extension(infoSize - kBmpInfoHeaderBytes + (bitFields && infoSize < 52 ? kBitFieldsBytes : 0));
    // A stored count of 0 stands for the full 256 entries in an 8-bit file.
    const std::size_t paletteCount = bits == 8 ? (coloursUsed == 0 ? 256 : coloursUsed) : 0;
    if (paletteCount > 256) return Refuse(error, eBmpFault::kDamaged, "ビットマップのヘッダーが壊れています。");
    // An 8-bit file with a 40-byte information header and 256 colours gives 54 + 0 + 1024 = 1078.
    const std::size_t paletteEnd = kBmpHeadersBytes + extension.size() + paletteCount * 4;
    const std::uint64_t dataBytes = static_cast<std::uint64_t>(file.Stride()) * file.m_Height;
    if (dataOffset < paletteEnd) return Refuse(error, eBmpFault::kDamaged, "ビットマップのヘッダーが壊れています。");
    // dataOffset is compared first so that the subtraction cannot wrap below zero.
    if (dataOffset > fileSize || dataBytes > fileSize - dataOffset) {
        return Refuse(error, eBmpFault::kDamaged, "ファイルが途中で切れています。");
    }

    in.Read(extension.data(), extension.size());
    if (bitFields && !StandardBitFields(extension.data())) {
        return Refuse(error, eBmpFault::kDamaged, "この色の並びのビットマップには対応していません。");
    }
    in.Read(file.m_Palette.data(), paletteCount * 4);
    Skip(in, dataOffset - paletteEnd);
    file.m_Rows.resize(dataBytes);
    in.Read(file.m_Rows.data(), file.m_Rows.size());
    if (!in.Ok()) return Refuse(error, eBmpFault::kDamaged, "ファイルが途中で切れています。");
    error = {};
    return file;
}

std::optional<cBmpFile> ReadBmpFile(const std::string& path, cBmpError& error) {
    const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    // Opening a directory for reading can succeed too, so the file type is checked before its size
    // is used.
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0) ::close(fd);
        error = cBmpError{eBmpFault::kCannotOpen, {}};
        return std::nullopt;
    }
    cReader in(fd, static_cast<std::size_t>(info.st_size), path);
    return ReadBmp(in, error);
}
