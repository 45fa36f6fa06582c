#pragma once
// The "一覧" pickers of the object dialogs: which composed sheet shows the
// pictures of a graphic kind or the marks, and which number a point of it
// picks. The sheets hold 32-dot cells numbered down columns of 15.
#include <optional>

#include "stage/CellPicture.h"

// The palette image of a graphic kind (eSampleSheet); none for the special
// bitmaps, which have no sheet.
std::optional<eEditorImage> GraphicSheetImage(int graphicKind);
inline constexpr eEditorImage kMarkSheetImage = kImageMarkPalette;

// The number at dot (x, y) of a sheet; none outside the 8 × 15 cells.
std::optional<int> SheetNumberAt(int x, int y);
// Where number n is drawn on its sheet.
cPartRect SheetNumberCell(int n);
