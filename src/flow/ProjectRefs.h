#pragma once
// The list sizes that commands check their record numbers against, read
// from g_Project.
#include <optional>

#include "stage/PaletteKinds.h"
#include "database/DatabaseLists.h"

int DatabaseCount(eDbList list);

// Duration of a sword type in 1/10 s; nothing when the type does not exist.
std::optional<int> SwordTypeTime(int index);

int PaletteCount(ePaletteKind palette, ePaletteObject object);

// True when `number` names an entry of a list with `count` entries.
inline bool InList(int number, int count) { return number >= 0 && number < count; }
