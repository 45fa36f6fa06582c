/*
 * Loads pictures, mirrors their cells and draws on them. LoadQuiet drives loading: it drops the
 * old picture, takes the file's rows, mirrors the cells, builds the mask from the transparent
 * pixels and only then blackens them. Pixels and mask share one layout, so the same offset serves
 * both. Single colours reach the surface through Store, which converts them to its depth, while
 * blits between equal depths combine raw bytes. Drawing changes the pixels and leaves the
 * surface's own mask as it was.
 */
#include "media/Dib.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/Messages.h"
#include "media/BmpRead.h"
#include "text/Sjis.h"

namespace {

// Both sides and the product are limited: 32768 x 32768 passes the side checks but fails on the
// pixel count.
bool ValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxBmpSide && height <= kMaxBmpSide &&
           static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) <= kMaxBmpPixels;
}

cRgb ColourOfBytes(const uint8_t* p, int bits, const cColourTable& table) {
    if (bits == 8) {
        const cRgbQuad& q = table[*p];
        return cRgb{q.r, q.g, q.b};
    }
    // 24-bit and 32-bit pixels store blue first; a fourth byte is ignored.
    return cRgb{p[2], p[1], p[0]};
}

// The cells of one side: how many whole cells there are and how wide each is.
struct cCellSide {
    int size;
    int count;
    bool flip;
};

// Without a cell size the whole side counts as one cell that is not flipped. A side of 100 with
// cells of 32 gives 3 cells and leaves the last 4 pixels out; a cell larger than the side gives
// none.
cCellSide CellSide(int cell, int whole) {
    if (cell <= 0) return cCellSide{whole, 1, false};
    return cCellSide{cell, whole / cell, true};
}

// Turns the `count` pixels from `first` round, in place.
template <int kBytes>
void ReversePixels(uint8_t* first, int count) {
    // The two pointers move towards each other and stop when they meet, so the middle pixel of an
    // odd count stays. With 5 pixels, 0 and 4 swap, then 1 and 3.
    uint8_t* last = first + static_cast<std::size_t>(count - 1) * kBytes;
    for (; first < last; first += kBytes, last -= kBytes) std::swap_ranges(first, first + kBytes, last);
}

// Mirrors the whole cells of one plane in place, rows turned within each cell
// across, then rows swapped within each cell down; what lies beyond the last
// whole cell on either side is neither read nor written.
void MirrorPlane(std::vector<uint8_t>& plane, int width, int bytes, const cCellSide& across, const cCellSide& down) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * bytes;
    if (across.flip) {
        // The pixel size is a template argument, so the choice is made once per plane and not for
        // each pixel.
        const auto reverse = bytes == 1 ? ReversePixels<1> : bytes == 3 ? ReversePixels<3> : ReversePixels<4>;
        const std::size_t cellBytes = static_cast<std::size_t>(across.size) * bytes;
        for (int y = 0; y < down.count * down.size; ++y) {
            uint8_t* row = plane.data() + y * rowBytes;
            for (int cx = 0; cx < across.count; ++cx) reverse(row + cx * cellBytes, across.size);
        }
    }
    if (down.flip) {
        // Limits the row swap to whole cells. If only the height was given, this is the full row,
        // since the side across is then one cell of the whole width.
        const std::size_t wholeCells = static_cast<std::size_t>(across.count) * across.size * bytes;
        for (int cy = 0; cy < down.count; ++cy) {
            // Half the rows are enough, as each swap settles two; the middle row of an odd cell
            // height stays in place.
            for (int y = 0; y < down.size / 2; ++y) {
                uint8_t* top = plane.data() + (cy * down.size + y) * rowBytes;
                uint8_t* bottom = plane.data() + (cy * down.size + down.size - 1 - y) * rowBytes;
                std::swap_ranges(top, top + wholeCells, bottom);
            }
        }
    }
}

}  // namespace

std::string cPictureError::Message(const char* headlineFormat) const {
    std::string text = FormatMessageTextf(headlineFormat, m_Path.c_str());
    if (!m_Reason.empty()) text += "\n" + m_Reason;
    return text;
}

// The temporary Shift-JIS string lives until the full expression ends, so the pointer passed to
// Message stays valid during the call.
std::string cPictureError::LoadMessage() const {
    return Message(m_UnsupportedDepth ? text::Sjis("%s の読み込みに失敗しました！").c_str()
                                      : text::Sjis("%s が読み込めません！").c_str());
}

// The old picture is gone even when the new size or depth is refused. Width and depth must be set
// before the buffer is sized, because RowBytes is worked out from them.
bool cDib::Create(int width, int height, int bits, bool mask, const cColourTable* table) {
    Free();
    if (!ValidSize(width, height) || (bits != 8 && bits != 24 && bits != 32)) return false;
    m_Width = width;
    m_Height = height;
    m_Bits = bits;
    m_Table = table ? *table : SurfaceTable({});
    // White: entry 255 of every 8-bit table, all ones in 24 and 32 bits.
    m_Pixels.assign(RowBytes() * height, 0xFF);
    if (mask) m_Mask = m_Pixels;
    return true;
}

// Shows a message only on failure, built from the error that LoadQuiet filled in.
bool cDib::Load(const cImageDesc& desc, const cPalettes& palettes) {
    cPictureError error;
    if (LoadQuiet(desc, palettes, error)) return true;
    ErrorBox(error.LoadMessage());
    return false;
}

bool cDib::LoadQuiet(const cImageDesc& desc, const cPalettes& palettes, cPictureError& error) {
    Free();
    // The path is recorded up front so that every failure below can name the picture, including a
    // refused empty surface, which adds no reason.
    error = cPictureError{desc.m_Name, false, {}};
    try {
        // An empty surface returns here: no cells are mirrored, and a requested mask stays white
        // as Create made it.
        if (desc.m_Name == kEmptySurfaceName) {
            return Create(desc.m_Width, desc.m_Height, desc.m_Bits, desc.m_Mask, &palettes.m_SurfaceTable);
        }
        cBmpError bmpError;
        std::optional<cBmpFile> file = ReadBmpFile(desc.m_Name, bmpError);
        if (!file) {
            error.m_UnsupportedDepth = bmpError.m_Fault == eBmpFault::kDepth;
            error.m_Reason = bmpError.m_Reason;
            return false;
        }
        TakeFile(*file, palettes);
        MirrorCells(desc.m_MirrorWidth, desc.m_MirrorHeight);
        if (desc.m_Mask) BuildMask(palettes);
        // Key pixels turn black, so that drawing through the mask leaves what lies below.
        if (m_Bits != 8) {
            // This must follow BuildMask, which recognises transparent pixels by the key colour
            // that is overwritten here. Pixels of 8 bits keep their index.
            for (int y = 0; y < m_Height; ++y) {
                for (int x = 0; x < m_Width; ++x) {
                    uint8_t* p = Pixel(x, y);
                    if (palettes.IsKey(p)) std::memset(p, 0, BytesPerPixel());
                }
            }
        }
        return true;
    } catch (const std::bad_alloc&) {
        // Memory may run out after the size was already set; Free brings size and buffers back to
        // the empty state together.
        Free();
        error.m_Reason = text::Sjis("メモリが不足しています。");
        return false;
    }
}

// The colour table and the pen survive; IsEmpty depends on the pixel buffer alone.
void cDib::Free() {
    m_Width = m_Height = m_Bits = 0;
    m_Pixels = {};
    m_Mask = {};
}

void cDib::TakeFile(const cBmpFile& file, const cPalettes& palettes) {
    m_Width = file.m_Width;
    m_Height = file.m_Height;
    m_Bits = file.m_Bits;
    m_Table = palettes.m_SurfaceTable;  // 8-bit pictures show the project palette, not their own
    m_Pixels.resize(RowBytes() * m_Height);
    // Row turns bottom-up files the right way up, and copying only RowBytes drops the padding of
    // the stored row.
    for (int y = 0; y < m_Height; ++y) std::memcpy(Pixel(0, y), file.Row(y), RowBytes());
}

void cDib::BuildMask(const cPalettes& palettes) {
    // The mask is as large as the picture, so each mask pixel sits at the offset of the pixel it
    // describes.
    m_Mask.resize(m_Pixels.size());
    const int bytes = BytesPerPixel();
    for (std::size_t i = 0; i < m_Pixels.size(); i += bytes) {
        if (m_Bits == 8) {
            m_Mask[i] = m_Pixels[i] == palettes.m_TransparentIndex ? 0xFF : static_cast<uint8_t>(palettes.m_MaskIndex);
        } else {
            // All bytes of the pixel get the same value, because drawing applies the mask byte by
            // byte.
            std::memset(&m_Mask[i], palettes.IsKey(&m_Pixels[i]) ? 0xFF : 0x00, bytes);
        }
    }
}

void cDib::MirrorCells(int cellWidth, int cellHeight) {
    if (IsEmpty() || (cellWidth <= 0 && cellHeight <= 0)) return;
    const cCellSide across = CellSide(cellWidth, m_Width);
    const cCellSide down = CellSide(cellHeight, m_Height);
    MirrorPlane(m_Pixels, m_Width, BytesPerPixel(), across, down);
    // A mask already present is turned with the same cells; otherwise it would no longer cover its
    // picture.
    if (HasMask()) MirrorPlane(m_Mask, m_Width, BytesPerPixel(), across, down);
}

cRgb cDib::ColourAt(int x, int y) const { return ColourOfBytes(Pixel(x, y), m_Bits, m_Table); }

cRgb cDib::MaskColourAt(int x, int y) const { return ColourOfBytes(MaskPixel(x, y), m_Bits, m_Table); }

// In 8 bits the nearest table entry is searched on each call, so callers filling many pixels do
// better to store once and copy, as Fill does.
void cDib::Store(uint8_t* pixel, cRgb colour) const {
    switch (m_Bits) {
        case 8:
            *pixel = static_cast<uint8_t>(NearestIndex(m_Table, colour));
            break;
        case 32:
            pixel[3] = 0;
            [[fallthrough]];
        default:
            pixel[0] = colour.b;
            pixel[1] = colour.g;
            pixel[2] = colour.r;
    }
}

void cDib::Blit(int x, int y, int width, int height, const cDib& source, int sx, int sy, bool opaque) {
    StretchBlit(x, y, width, height, source, sx, sy, width, height, opaque);
}

void cDib::StretchBlit(int x, int y, int width, int height, const cDib& source, int sx, int sy, int sourceWidth,
                       int sourceHeight, bool opaque) {
    if (IsEmpty() || source.IsEmpty() || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return;
    const bool masked = !opaque && source.HasMask();
    const bool sameDepth = source.m_Bits == m_Bits;
    const int bytes = BytesPerPixel();
    // Ends worked out in 64 bits: a rectangle may reach far beyond either surface.
    const int right = static_cast<int>(std::min<int64_t>(int64_t{x} + width, m_Width));
    const int bottom = static_cast<int>(std::min<int64_t>(int64_t{y} + height, m_Height));
    for (int ty = std::max(y, 0); ty < bottom; ++ty) {
        // Scaling from 2 rows to 4 takes source rows 0, 0, 1, 1. Since ty is never below y, the
        // division rounds down, and a target clipped at the top still starts at the matching
        // source row.
        const int64_t sourceY = sy + (int64_t{ty} - y) * sourceHeight / height;
        if (sourceY < 0 || sourceY >= source.m_Height) continue;
        const int fromY = static_cast<int>(sourceY);
        for (int tx = std::max(x, 0); tx < right; ++tx) {
            const int64_t sourceX = sx + (int64_t{tx} - x) * sourceWidth / width;
            if (sourceX < 0 || sourceX >= source.m_Width) continue;
            const int fromX = static_cast<int>(sourceX);
            uint8_t* to = Pixel(tx, ty);
            const uint8_t* from = source.Pixel(fromX, fromY);
            if (sameDepth) {
                // Bytes as they are: indexes through the same table, or colours.
                const uint8_t* mask = masked ? source.MaskPixel(fromX, fromY) : nullptr;
                // Where the mask is 0xFF and the picture 0, the target byte stays; where the mask
                // is 0, the picture's byte replaces it.
                for (int i = 0; i < bytes; ++i)
                    to[i] = static_cast<uint8_t>(mask ? (to[i] & mask[i]) | from[i] : from[i]);
                continue;
            }
            // Between different depths, picture, mask and target are first turned into colours,
            // each through its own surface's table, and then combined by the same AND and OR.
            cRgb colour = source.ColourAt(fromX, fromY);
            if (masked) {
                const cRgb mask = source.MaskColourAt(fromX, fromY);
                const cRgb below = ColourAt(tx, ty);
                colour = cRgb{static_cast<uint8_t>((below.r & mask.r) | colour.r),
                              static_cast<uint8_t>((below.g & mask.g) | colour.g),
                              static_cast<uint8_t>((below.b & mask.b) | colour.b)};
            }
            Store(to, colour);
        }
    }
}

void cDib::Fill(cRgb colour) {
    if (IsEmpty()) return;
    // The colour is converted once into the first pixel, whose bytes are then copied to the rest.
    Store(Pixel(0, 0), colour);
    const int bytes = BytesPerPixel();
    for (std::size_t i = bytes; i < m_Pixels.size(); i += bytes) std::memcpy(&m_Pixels[i], m_Pixels.data(), bytes);
}

bool cDib::SetPen(ePenStyle style, int width, cRgb colour) {
    // A refused width leaves the previous pen in force.
    if (width < 1) return false;
    m_PenStyle = style;
    m_PenWidth = width;
    m_PenColour = colour;
    return true;
}

void cDib::Plot(int x, int y) {
    // Width 1 covers offset 0, width 3 covers -1 to 1, and an even width reaches one further right
    // and down: width 4 covers -1 to 2.
    const int from = -(m_PenWidth - 1) / 2;
    for (int dy = from; dy < from + m_PenWidth; ++dy) {
        for (int dx = from; dx < from + m_PenWidth; ++dx) {
            const int px = x + dx, py = y + dy;
            // Clipping is done per pixel, so lines may start or end outside the surface.
            if (px >= 0 && py >= 0 && px < m_Width && py < m_Height) Store(Pixel(px, py), m_PenColour);
        }
    }
}

void cDib::Line(int x1, int y1, int x2, int y2) {
    if (IsEmpty()) return;
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
    // The error term decides when to step on each axis. From (0, 0) to (3, 1) it starts at 3 - 1 =
    // 2, and the points are (0, 0), (1, 0), (2, 1) and (3, 1).
    int error = dx + dy;
    for (int point = 0;; ++point) {
        if (m_PenStyle == ePenStyle::kSolid || point % 2 == 0) Plot(x1, y1);
        // Tested after plotting, so the end point is drawn and a line of zero length still gives
        // one point.
        if (x1 == x2 && y1 == y2) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y1 += stepY;
        }
    }
}

void cDib::Frame(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    // The far edges are inclusive: a width of 3 at x = 10 ends at 12.
    const int right = x + width - 1, bottom = y + height - 1;
    // Each side is a line of its own, so a dotted pattern starts afresh at every corner.
    Line(x, y, right, y);
    Line(right, y, right, bottom);
    Line(right, bottom, x, bottom);
    Line(x, bottom, x, y);
}
