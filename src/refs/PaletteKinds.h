#pragma once
// The two palettes and the three kinds of object each of them lists.

enum ePaletteKind : int { kPaletteCommon = 0, kPaletteStage = 1 };
enum ePaletteObject : int { kPaletteBlocks = 0, kPaletteCharas = 1, kPaletteItems = 2 };
