#pragma once
// The pictures of the starter project, each drawn by code, and the sheet
// layouts the editor reads them with.
#include <utility>

#include "starter/Canvas.h"

namespace starter {

inline constexpr int kTile = 32;
inline constexpr int kSheetRows = 15;    // tiles per column of a 32-dot sheet
inline constexpr int kSheetTiles = 120;  // graphic numbers 0..119; 0 stays empty

// Top-left corner of tile n of a 32-dot sheet: tiles run down columns of 15.
inline std::pair<int, int> TileAt(int n) { return {n / kSheetRows * kTile, n % kSheetRows * kTile}; }

// 256 × 480: 120 block tiles.
cCanvas BlockSheet();
// The columns of a character sheet, which anime frames name.
enum eCharaFrame { kStand, kWalkA, kStand2, kWalkB, kJump, kAttack, kHurt, kDown, kCharaFrameCount };

// 256 × 480 for sheet 0..7: row r is character 15 × sheet + r, facing left;
// its eight columns are the frames of eCharaFrame.
cCanvas CharaSheet(int sheet);
// 512 × 480: item n at column 2 × (n / 15), row n mod 15; the next column
// holds its second frame.
cCanvas ItemSheet();
// 64 × 480: item n at half size, 16 × 16, in columns of 30.
cCanvas ItemMiniSheet(const cCanvas& items);
// 128 × 480: shot n in the 32 × 16 slot at column n / 30, row n mod 30: two
// 16 × 16 frames side by side.
cCanvas ShotSheet();
// 256 × 480: 120 mark tiles (numbered badges and signs).
cCanvas MarkSheet();
// 160 × 320: 50 world-map chips, five per row; the first ten are water,
// mountain, forest, wall, snow, grass, road, bridge, sand and flowers.
cCanvas MapChipSheet();
// 64 × 480: world-map event n in row n, two frames.
cCanvas WorldEventSheet();
// 416 × 16: the 16 × 16 symbols for "a" to "z", left to right.
cCanvas SymbolSheet();
// 256 × 480: 120 accessory tiles (crowns, hats, swords, shields, wings).
cCanvas AccessorySheet();
// 192 × 64: the golem, a giant of 64-dot cells (giant scale 2) facing left,
// one frame a cell.
inline constexpr int kGolemScale = 2;
enum eGolemFrame { kGolemStand, kGolemWalkA, kGolemWalkB, kGolemFrameCount };
cCanvas GolemSheet();
// 96 × 32: a sword in one 32-dot cell per pose of the swing, raised, forward
// and lowered, held at the cell's side nearest the character; for facing
// left, or with every cell turned round for facing right.
enum eSwordPose { kSwordRaised, kSwordForward, kSwordLowered, kSwordPoseCount };
cCanvas SwordSheet(bool facingRight);
// 160 × 32: a spark in five 32-dot cells, from the first flash to the last embers.
inline constexpr int kSparkFrames = 5;
cCanvas SparkSheet();
// 640 × 480 stage backgrounds.
cCanvas SkyBackground();
cCanvas NightBackground();
// 128 × 128: the 256 project colours as 8 × 8 swatches (the palette files).
cCanvas ColourSwatches();
// 256 × 64: a banner for the picture list.
cCanvas TitlePicture();
// Toolbar strips of 16 × 16 buttons.
cCanvas ToolbarPalettes();    // blocks, characters, items
cCanvas ToolbarTestPlay();    // test play, whole-game test play
cCanvas ToolbarTools();       // pen, line, rectangle, fill, parameters
cCanvas ToolbarRightClick();  // right click edits, right click opens the menu

}  // namespace starter
