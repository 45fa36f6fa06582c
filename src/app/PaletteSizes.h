#pragma once
// Entry counts of the six palette lists (blocks, characters and items of the
// common palette and of the current stage's palette), entry 0 included. The
// palette code keeps them current; record validation checks palette
// references against them. The common palette's counts are now read from the
// palette itself (PaletteCount), so only the stage row is used.

enum ePaletteKind : int { kPaletteCommon = 0, kPaletteStage = 1 };
enum ePaletteObject : int { kPaletteBlocks = 0, kPaletteCharas = 1, kPaletteItems = 2 };

struct cPaletteSizes {
    // A normalised palette holds at least two entries (entry 0 stays empty).
    int m_Count[2][3] = {{2, 2, 2}, {2, 2, 2}};

    int Count(ePaletteKind palette, ePaletteObject object) const { return m_Count[palette][object]; }
};
