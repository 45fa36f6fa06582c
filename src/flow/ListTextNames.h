#pragma once
// Names that list texts take from the current project: database records,
// variables and palette entries. An index outside its list gives an empty
// name, so a dangling reference shows as a blank rather than failing.
#include <string>
#include <vector>

#include "stage/PaletteKinds.h"

// m_VarScope of conditions and status operations.
enum eVarScope : int { kVarCommon = 0, kVarStage = 1 };

// Name of common variable `number` (data\GValInfo.dat) or of stage variable
// `number` (kept in the current stage).
const std::string& VarName(int scope, int number);

// The fixed label of character variable 1..8 ("1 キャラ変数-1" ...).
const std::string& CharaVarWord(int number);

// Name of entry `index` of a palette list: blocks, characters or items of
// the common (0) or the stage (1) palette, as commands number them.
const std::string& PaletteEntryName(int palette, ePaletteObject object, int index);

// The name of a missing entry.
const std::string& NoName();

// Name of record `index` of a list of named records.
template <class T>
const std::string& RecordName(const std::vector<T>& records, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= records.size()) return NoName();
    return records[static_cast<std::size_t>(index)].m_Name;
}
