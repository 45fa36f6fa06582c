#pragma once
// The pieces of the starter project's data, written by WriteStarterProject.
#include "database/Database.h"
#include "stage/PaletteLists.h"
#include "worldmap/WorldMap.h"

namespace starter {

// Graphic numbers on the sheets (see starter/Art.h): blocks 1..8 are ground,
// dirt, bricks, stone, ladder, spikes, bonus block and planks; characters 1,
// 16, 31 and 46 head the human, slime, winged and ghost rows; items 1..4 are
// coin, heart, gem and star.
enum eCommonBlock { kGround = 1, kDirtBlock, kBricks, kStone, kLadder, kSpikes, kBonus, kPlanks };
enum eCommonChara { kHero = 1, kSlime, kBird, kGhost };
enum eCommonItem { kCoin = 1, kHeart, kGem, kStar };
enum eSound { kCoinSoundEntry = 1, kJumpSoundEntry, kChimeSoundEntry };
enum eBgm { kFieldBgm = 1, kTitleBgm, kMeadowBgm };

// An entry on every database page, naming the media files and the frames of
// their sheets.
void FillStarterDatabase(cEdDatabase& db);
// Blocks, characters and items drawn from the sheets.
void FillStarterPalette(cPaletteLists& p);
// Paints the sample stage with the editing tools, as the current stage, and
// saves it; false when it cannot be written.
bool WriteSampleStage();
// The new-stage dialog's first template: 20 × 15, ground along the bottom.
bool WriteTemplateStage();
// Chip types named after the chip sheet, an island, and a castle that starts
// the sample stage.
void FillStarterWorldMap(cEdWorldMap& map);

}  // namespace starter
