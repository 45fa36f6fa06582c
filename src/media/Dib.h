#pragma once
// cDib: the editor's off-screen picture. Pixels are rows from the top, each
// exactly width x bytes-per-pixel apart (no padding): 8-bit pixels index the
// surface's colour table, 24-bit pixels are blue, green, red, 32-bit pixels
// blue, green, red and an unused byte. An optional mask of the same size and
// depth marks transparency: white keeps what lies below, black (or the mask
// index in 8 bits) lets the picture through. Drawing with the mask ANDs it
// onto the target and then ORs the picture, whose transparent pixels are black.
#include <cstdint>
#include <string>
#include <vector>

#include "media/Palettes.h"

struct cBmpFile;

// What the editor image table and the loaders ask for. The name "E" asks for
// an empty surface of the given size and depth instead of a file.
struct cImageDesc {
    std::string m_Name;  // stored path
    int m_Bits = 8;      // of an empty surface
    bool m_Mask = false;
    int m_MirrorWidth = 0;  // cells mirrored after loading (0: none)
    int m_MirrorHeight = 0;
    int m_Width = 0;  // of an empty surface
    int m_Height = 0;
};

inline constexpr const char* kEmptySurfaceName = "E";

// Why a picture could not be loaded.
struct cPictureError {
    std::string m_Path;
    bool m_UnsupportedDepth = false;
    std::string m_Reason;  // Shift-JIS; empty when the file could not be opened

    // The message of cDib::Load: "… が読み込めません！" or, for another depth,
    // "… の読み込みに失敗しました！" with the reason on the next line.
    std::string LoadMessage() const;
    // `headlineFormat` (Shift-JIS, one %s for the path), then the reason on the next line.
    std::string Message(const char* headlineFormat) const;
};

enum class ePenStyle { kSolid, kDot };

class cDib {
public:
    // A surface filled white (mask included). 8-bit surfaces take `table`, or a
    // black one with entry 255 white. False for another depth or a size beyond
    // what a bitmap file may hold.
    bool Create(int width, int height, int bits, bool mask, const cColourTable* table = nullptr);
    // Loads the descriptor's file (or makes its empty surface), mirrors its
    // cells and builds its mask. Load shows the error message itself;
    // LoadQuiet leaves showing it to the caller.
    bool Load(const cImageDesc& desc, const cPalettes& palettes);
    bool LoadQuiet(const cImageDesc& desc, const cPalettes& palettes, cPictureError& error);
    void Free();

    bool IsEmpty() const { return m_Pixels.empty(); }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int Bits() const { return m_Bits; }
    int BytesPerPixel() const { return m_Bits / 8; }
    std::size_t RowBytes() const { return static_cast<std::size_t>(m_Width) * BytesPerPixel(); }
    uint8_t* Pixel(int x, int y) { return m_Pixels.data() + y * RowBytes() + x * BytesPerPixel(); }
    const uint8_t* Pixel(int x, int y) const { return m_Pixels.data() + y * RowBytes() + x * BytesPerPixel(); }
    bool HasMask() const { return !m_Mask.empty(); }
    const uint8_t* MaskPixel(int x, int y) const { return m_Mask.data() + y * RowBytes() + x * BytesPerPixel(); }
    const cColourTable& ColourTable() const { return m_Table; }
    // The colour shown at (x, y), through the colour table in 8 bits.
    cRgb ColourAt(int x, int y) const;

    // Draws `width` x `height` pixels of `source` from (sx, sy) at (x, y):
    // through the source's mask unless `opaque` or the source has none, else
    // as a copy. Parts outside either surface are left out. Source and target
    // rectangles of one surface must not overlap.
    void Blit(int x, int y, int width, int height, const cDib& source, int sx, int sy, bool opaque);
    // The same, scaled to the target rectangle (nearest pixel).
    void StretchBlit(int x, int y, int width, int height, const cDib& source, int sx, int sy, int sourceWidth,
                     int sourceHeight, bool opaque);

    // Every pixel in the colour; 8-bit surfaces take the nearest table entry.
    void Fill(cRgb colour);
    // The pen of Line and Frame. False for a width below 1.
    bool SetPen(ePenStyle style, int width, cRgb colour);
    // Both end points included; a dotted pen draws every other point.
    void Line(int x1, int y1, int x2, int y2);
    // The outline of the rectangle of that size at (x, y).
    void Frame(int x, int y, int width, int height);

    // Mirrors every cell in place: cells `cellWidth` wide left to right,
    // `cellHeight` high top to bottom, both given: turned half round. A cell
    // size of 0 takes the whole surface on that side; cells cut by the edge
    // are left as they are.
    void MirrorCells(int cellWidth, int cellHeight);

private:
    void TakeFile(const cBmpFile& file, const cPalettes& palettes);
    void BuildMask(const cPalettes& palettes);
    void Store(uint8_t* pixel, cRgb colour) const;
    cRgb MaskColourAt(int x, int y) const;
    void Plot(int x, int y);

    int m_Width = 0;
    int m_Height = 0;
    int m_Bits = 0;
    std::vector<uint8_t> m_Pixels;
    std::vector<uint8_t> m_Mask;
    cColourTable m_Table = SurfaceTable({});
    ePenStyle m_PenStyle = ePenStyle::kSolid;
    int m_PenWidth = 1;
    cRgb m_PenColour{};
};
