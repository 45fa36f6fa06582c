#pragma once
// The entries every palette list has after normalisation: the empty entry 0
// and at least one more.
#include <array>

#include "settings/ProjectOption.h"
#include "stage/PaletteLists.h"

// A list without entries gets the empty entry 0; a list with fewer than two
// gets entry 1, a copy of the project's default record of its kind with no
// inheritance source. Says which lists (blocks, characters, items) got one.
std::array<bool, 3> AddDefaultEntries(cPaletteLists& lists, const cEdProjectOption& option = ProjectOption());
