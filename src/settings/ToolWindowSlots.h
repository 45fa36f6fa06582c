#pragma once
// Which placement record of the editor configuration belongs to which window,
// and the view options of the palette windows, kept in the placements'
// shown flags.
#include "refs/PaletteKinds.h"
#include "settings/EditConfig.h"

inline constexpr int kPlacementMain = 0;
// The six palette windows: the common palette's three, then the stage's.
constexpr int PalettePlacement(ePaletteKind palette, ePaletteObject kind) { return 1 + palette * 3 + kind; }
inline constexpr int kPlacementGroupInfo = 7;

enum class eViewOption { kCommonPalettes, kStagePalettes, kGroupInfo };

// A palette option is kept in all three windows of its palette; it reads
// from the block window's.
bool ViewShown(const cEdEditConfig& config, eViewOption option);
void SetViewShown(cEdEditConfig& config, eViewOption option, bool shown);
