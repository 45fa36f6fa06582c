/*
 * Reads colour tables from bitmap files and answers questions about their colours.
 * DeriveFromPalette has to run after each change of m_Palette, as the indexes and surface table
 * are stored results.
 */
#include "media/Palettes.h"

#include <fstream>

#include "persist/Path.h"

namespace {
constexpr std::streamoff kHeadersBytes = 14 + 40;

bool SameColour(const cRgbQuad& a, const cRgbQuad& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
}  // namespace

bool LoadPaletteFile(cColourTable& table, const std::string& path) {
    std::ifstream in(NativePath(path), std::ios::binary);
    // Filled first and assigned only on success, so a short file cannot leave the caller's table
    // half replaced.
    cColourTable read;
    static_assert(sizeof(read) == 256 * 4);
    if (!in.seekg(kHeadersBytes) || !in.read(reinterpret_cast<char*>(read.data()), sizeof(read))) return false;
    table = read;
    return true;
}

int FirstIndexOfColour(const cColourTable& table, int entry) {
    // The search ends at `entry` at the latest, as that entry equals itself; `entry` must be
    // within 0 to 255.
    int index = 0;
    while (!SameColour(table[index], table[entry])) ++index;
    return index;
}

int NearestIndex(const cColourTable& table, cRgb colour) {
    int best = 0;
    int bestDistance = 0;
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        const int dr = table[i].r - colour.r, dg = table[i].g - colour.g, db = table[i].b - colour.b;
        const int distance = dr * dr + dg * dg + db * db;
        if (i == 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

cColourTable SurfaceTable(const cColourTable& palette) {
    cColourTable table = palette;
    table[0] = cRgbQuad{0, 0, 0, 0};
    table[255] = cRgbQuad{255, 255, 255, 0};
    return table;
}

void cPalettes::DeriveFromPalette() {
    m_TransparentIndex = FirstIndexOfColour(m_Palette, 0);
    // If entries 3 and 15 share a colour, the mask index becomes 3.
    m_MaskIndex = FirstIndexOfColour(m_Palette, 15);
    m_SurfaceTable = SurfaceTable(m_Palette);
}
