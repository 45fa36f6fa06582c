#pragma once
// The editor's colour tables: the project palette every 8-bit picture is shown
// with, the second palette the conversion tool maps to, and the colours that
// mark transparency in 8-bit and in 24/32-bit pictures.
#include <array>
#include <cstdint>
#include <string>

// One colour table entry as bitmap files store it.
struct cRgbQuad {
    uint8_t b = 0, g = 0, r = 0, reserved = 0;
};
using cColourTable = std::array<cRgbQuad, 256>;

struct cRgb {
    uint8_t r = 0, g = 0, b = 0;
};

// Reads the 256 entries that follow the two headers (14 + 40 bytes) of a
// bitmap file; its pixels are not read. False, leaving the table as it was,
// when the file cannot be opened or is too short.
bool LoadPaletteFile(cColourTable& table, const std::string& path);

// The first entry whose red, green and blue equal those of entry `entry`.
int FirstIndexOfColour(const cColourTable& table, int entry);

// The entry nearest to `colour` by squared distance in red, green and blue;
// the lowest index wins a tie.
int NearestIndex(const cColourTable& table, cRgb colour);

// The table of an 8-bit surface: `palette` with entry 0 black and 255 white.
cColourTable SurfaceTable(const cColourTable& palette);

// The process-wide palettes, read with the project's pictures.
struct cPalettes {
    cColourTable m_Palette{};   // bmp\plt\Palette.bmp
    cColourTable m_Palette2{};  // bmp\plt\Palette2.bmp
    int m_TransparentIndex = 0;
    int m_MaskIndex = 15;
    // The key colour of 24/32-bit pictures, compared byte for byte with a
    // pixel's first three stored bytes.
    std::array<uint8_t, 3> m_KeyColour{};
    cColourTable m_SurfaceTable = SurfaceTable({});

    // After m_Palette changed: the transparent and mask indexes and the table
    // of 8-bit surfaces follow it.
    void DeriveFromPalette();

    bool IsKey(const uint8_t* pixel) const {
        return pixel[0] == m_KeyColour[0] && pixel[1] == m_KeyColour[1] && pixel[2] == m_KeyColour[2];
    }
};
