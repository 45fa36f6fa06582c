// Reading bitmap files: every depth and row order, the layouts other writers
// produce, and damaged or foreign files refused before anything large is
// allocated.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "media/BmpBuilder.h"
#include "media/BmpRead.h"
#include "persist/ByteStream.h"
#include "text/Sjis.h"

namespace {

using namespace bmptest;

// Reads a file held in memory, so a test can damage single bytes without touching the disk. The
// error is handed back through the parameter, since tests look at it after success as well, where
// it must be kNone.
std::optional<cBmpFile> Read(const std::vector<char>& bytes, cBmpError& error) {
    cReader in(bytes, "test.bmp");
    return ReadBmp(in, error);
}

// A 3 x 2 picture of the depth, so every row carries padding.
cBmp Small(int bits, bool topDown = false) {
    // The fields follow the order in cBmp: width, height, bits, row order, pixels, colour table. A
    // row takes 3 bytes padded to 4 at 8 bits and 9 padded to 12 at 24 bits; at 32 bits its 12
    // bytes need no padding.
    cBmp bmp{3, 2, bits, topDown, {}, GreyTable()};
    // 6, 18 or 24 bytes counting up from 10. No two are equal, so a swapped row or a shifted byte
    // changes the result.
    for (int i = 0; i < 3 * 2 * bits / 8; ++i) bmp.pixels.push_back(static_cast<uint8_t>(10 + i));
    return bmp;
}

// Joins the rows through Row(y), taking only the bytes that hold pixels: 3 x 24 / 8 = 9 for a row
// of 24 bits. The result can be compared directly with cBmp::pixels, which is also unpadded and
// starts at the top.
std::vector<uint8_t> ShownRows(const cBmpFile& file) {
    std::vector<uint8_t> rows;
    for (int y = 0; y < file.m_Height; ++y) {
        rows.insert(rows.end(), file.Row(y), file.Row(y) + file.m_Width * file.m_Bits / 8);
    }
    return rows;
}

TEST(BmpReadTest, EveryDepthReadsInEitherRowOrderWithoutItsPadding) {
    for (int bits : {8, 24, 32}) {
        for (bool topDown : {false, true}) {
            SCOPED_TRACE(testing::Message() << bits << " bits, top-down " << topDown);
            const cBmp bmp = Small(bits, topDown);
            cBmpError error;
            auto file = Read(bmp.Bytes(), error);
            ASSERT_TRUE(file);
            EXPECT_EQ(error.m_Fault, eBmpFault::kNone);
            EXPECT_EQ(file->m_Width, 3);
            EXPECT_EQ(file->m_Height, 2);
            EXPECT_EQ(file->m_Bits, bits);
            // Bytes() writes the rows in the order of the file and pads them with 0xEE. Equality
            // with the unpadded rows from the top therefore shows both that the order was undone
            // and that no padding came through.
            EXPECT_EQ(ShownRows(*file), bmp.pixels);
            // Only 8-bit files carry a colour table; Bytes() writes none at the other depths.
            if (bits == 8) {
                EXPECT_EQ(file->m_Palette[200].g, 200);
            }
        }
    }
}

// Writers that use larger headers, channel masks or short colour tables place
// the pixels by the data offset; the reader follows it.
TEST(BmpReadTest, LargerHeadersMasksAndShortColourTablesAreFollowedToThePixels) {
    // 8 bits, a 124-byte header and 2 colour table entries.
    {
        cBytes b;
        // The file size field is 0 here, and the file must still be read. The pixels start at 14 +
        // 124 + 8 = 146, where 8 bytes are the two table entries.
        b.U8('B').U8('M').U32(0).U32(0).U32(14 + 124 + 8);
        // The 2 near the end is the number of colours used, which makes the table 2 entries long
        // instead of 256.
        b.U32(124).I32(2).I32(1).U16(1).U16(8).U32(0).U32(4).I32(0).I32(0).U32(2).U32(0);
        // The fields above fill the first 40 bytes of the information header; zeros bring it to
        // the 124 bytes it declares.
        for (int i = 40; i < 124; ++i) b.U8(0);
        // Entries are stored as blue, green, red, 0, so entry 1 has red 6.
        b.U8(1).U8(2).U8(3).U8(0).U8(4).U8(5).U8(6).U8(0);  // two entries
        // Two pixels of one byte each and two bytes of padding make up the 4-byte row.
        b.U8(1).U8(0).U8(0).U8(0);                          // one row: pixels 1, 0
        cBmpError error;
        auto file = Read(b.Get(), error);
        ASSERT_TRUE(file) << text::SjisToUtf8(error.m_Reason);
        EXPECT_EQ(ShownRows(*file), (std::vector<uint8_t>{1, 0}));
        EXPECT_EQ(file->m_Palette[1].r, 6);
        EXPECT_EQ(file->m_Palette[2].r, 0);  // beyond the table: black
    }
    // 32 bits with the usual channel masks after a 40-byte header.
    {
        cBytes b;
        b.U8('B').U8('M').U32(0).U32(0).U32(14 + 40 + 12);
        // Compression 3 says that channel masks follow the header. They take three times 4 bytes,
        // which is the 12 in the data offset.
        b.U32(40).I32(1).I32(1).U16(1).U16(32).U32(3).U32(4).I32(0).I32(0).U32(0).U32(0);
        // Red, green and blue masks. In little-endian order they describe pixels stored as blue,
        // green, red and a spare byte, the layout of plain 32-bit files, so the bytes come through
        // unchanged.
        b.U32(0x00FF0000).U32(0x0000FF00).U32(0x000000FF);
        b.U8(7).U8(8).U8(9).U8(0);
        cBmpError error;
        auto file = Read(b.Get(), error);
        ASSERT_TRUE(file) << text::SjisToUtf8(error.m_Reason);
        EXPECT_EQ(ShownRows(*file), (std::vector<uint8_t>{7, 8, 9, 0}));
    }
}

// One way to spoil a good file: `damage` edits its bytes in place, and the read must then fail
// with this fault and this reason.
struct cDamage {
    const char* what;
    std::function<void(std::vector<char>&)> damage;
    eBmpFault fault;
    const char* reason;  // UTF-8
};

TEST(BmpReadTest, DamagedAndForeignFilesAreRefusedWithTheirReason) {
    const char* kNotBitmap = "ビットマップファイルではありません。";
    const char* kHeader = "ビットマップのヘッダーが壊れています。";
    const char* kCut = "ファイルが途中で切れています。";
    const char* kSize = "画像の幅か高さが不正です。";
    const char* kDepth = "256色と24bit色以外の形式には対応していません。";
    const char* kCompressed = "圧縮されたビットマップには対応していません。";
    const cDamage cases[] = {
        {"empty file", [](auto& b) { b.clear(); }, eBmpFault::kDamaged, kNotBitmap},
        {"other magic", [](auto& b) { b[1] = 'A'; }, eBmpFault::kDamaged, kNotBitmap},
        {"headers cut", [](auto& b) { b.resize(30); }, eBmpFault::kDamaged, kCut},
        {"12-byte header", [](auto& b) { Put32(b, kAtInfoSize, 12); }, eBmpFault::kDamaged, kHeader},
        {"header beyond the file", [](auto& b) { Put32(b, kAtInfoSize, 1u << 30); }, eBmpFault::kDamaged, kHeader},
        {"no planes", [](auto& b) { Put16(b, kAtPlanes, 0); }, eBmpFault::kDamaged, kHeader},
        {"4 bits", [](auto& b) { Put16(b, kAtBits, 4); }, eBmpFault::kDepth, kDepth},
        {"16 bits", [](auto& b) { Put16(b, kAtBits, 16); }, eBmpFault::kDepth, kDepth},
        {"run-length", [](auto& b) { Put32(b, kAtCompression, 1); }, eBmpFault::kDamaged, kCompressed},
        {"zero width", [](auto& b) { Put32(b, kAtWidth, 0); }, eBmpFault::kDamaged, kSize},
        {"negative width", [](auto& b) { Put32(b, kAtWidth, static_cast<uint32_t>(-3)); }, eBmpFault::kDamaged, kSize},
        {"zero height", [](auto& b) { Put32(b, kAtHeight, 0); }, eBmpFault::kDamaged, kSize},
        {"lowest height", [](auto& b) { Put32(b, kAtHeight, static_cast<uint32_t>(INT32_MIN)); }, eBmpFault::kDamaged,
         kSize},
        {"side too long", [](auto& b) { Put32(b, kAtWidth, kMaxBmpSide + 1); }, eBmpFault::kDamaged, kSize},
        {"too many pixels",
         [](auto& b) {
             // 900,000,000 pixels, far more than the file holds as well. The expected reason is
             // the size and not the cut file, so the size has to be judged before the file's
             // length.
             Put32(b, kAtWidth, 30000);
             Put32(b, kAtHeight, 30000);
         },
         eBmpFault::kDamaged, kSize},
        // Sizes a picture may have, in a file that does not hold its pixels:
        // refused before the rows are allocated.
        {"pixels beyond the end",
         [](auto& b) {
             // 60,000,000 bytes of pixels against a file of 54 + 1024 + 8 = 1086 bytes. The reason
             // must be the cut file, which shows that the size itself is accepted.
             Put32(b, kAtWidth, 20000);
             Put32(b, kAtHeight, 3000);
         },
         eBmpFault::kDamaged, kCut},
        {"last byte missing", [](auto& b) { b.pop_back(); }, eBmpFault::kDamaged, kCut},
        {"data offset beyond the end", [](auto& b) { Put32(b, kAtDataOffset, 0xFFFFFFF0u); }, eBmpFault::kDamaged,
         kCut},
        {"data offset inside the headers", [](auto& b) { Put32(b, kAtDataOffset, 20); }, eBmpFault::kDamaged, kHeader},
        {"colour table of 300", [](auto& b) { Put32(b, kAtColoursUsed, 300); }, eBmpFault::kDamaged, kHeader},
    };
    for (const cDamage& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so damage does not add up and each refusal has a single cause.
        std::vector<char> bytes = Small(8).Bytes();
        c.damage(bytes);
        cBmpError error;
        EXPECT_FALSE(Read(bytes, error));
        EXPECT_EQ(error.m_Fault, c.fault);
        // The reader gives its reasons in Shift_JIS, while the table above is written in UTF-8.
        EXPECT_EQ(error.m_Reason, text::Sjis(c.reason));
    }
}

TEST(BmpReadTest, ThirtyTwoBitsWithOtherChannelMasksAreRefused) {
    cBytes b;
    b.U8('B').U8('M').U32(0).U32(0).U32(14 + 40 + 12);
    b.U32(40).I32(1).I32(1).U16(1).U16(32).U32(3).U32(4).I32(0).I32(0).U32(0).U32(0);
    // Red and blue have changed places. Everything else equals the 32-bit file accepted in the
    // test above, so the masks alone cause the refusal.
    b.U32(0x000000FF).U32(0x0000FF00).U32(0x00FF0000);
    b.U8(7).U8(8).U8(9).U8(0);
    cBmpError error;
    EXPECT_FALSE(Read(b.Get(), error));
    EXPECT_EQ(error.m_Fault, eBmpFault::kDamaged);
}

TEST(BmpReadTest, AMissingFileOrAFolderCannotBeOpened) {
    cBmpError error;
    EXPECT_FALSE(ReadBmpFile("no\\such.bmp", error));
    EXPECT_EQ(error.m_Fault, eBmpFault::kCannotOpen);
    // The current folder exists, but it must be reported like a missing file and not as a damaged
    // one.
    EXPECT_FALSE(ReadBmpFile(".", error));
    EXPECT_EQ(error.m_Fault, eBmpFault::kCannotOpen);
}

}  // namespace
