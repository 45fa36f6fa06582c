#pragma once
// The words of the stage settings' combos, one table per stored choice
// (Shift-JIS). The scroll modes are the system flags' words (flow/StatusTables.h).
#include "text/TextTable.h"

// m_CollisionLevel 1..19 at positions 0..18.
const text::cTextTable& CollisionLevels();
// m_ShotPrecision 0..5.
const text::cTextTable& ShotPrecisions();
// Where a collision range sits: 0 centred on the character, 1 at its feet.
const text::cTextTable& RangePositions();
// Whether the game draws a collision range: 0 no, 1 yes, 2 its frame only.
const text::cTextTable& RangeDisplays();
// The colour a collision range is drawn in, 0..7.
const text::cTextTable& RangeColours();
// The side a resize adds or removes columns (rows) at: 0 right (bottom), 1 left (top).
const text::cTextTable& ResizeSidesX();
const text::cTextTable& ResizeSidesY();
