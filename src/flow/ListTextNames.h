#pragma once
// Names that list texts take from the current project: database records,
// variables and palette entries, asked through the project references. An index outside its list gives an empty
// name, so a dangling reference shows as a blank rather than failing.
#include <string>
#include <vector>

#include "refs/PaletteKinds.h"

enum class eDbList;

// m_VarScope of conditions and status operations.
enum eVarScope : int { kVarCommon = 0, kVarStage = 1 };

// Name of common variable `number` (data\GValInfo.dat) or of stage variable
// `number` (kept in the current stage).
const std::string& VarName(int scope, int number);

// The eight fixed character-variable labels ("1 キャラ変数-1" ...). Shift-JIS.
const std::vector<std::string>& CharaVarLabels();

// The fixed label of character variable 1..8 ("1 キャラ変数-1" ...).
const std::string& CharaVarWord(int number);

// Name of entry `index` of a palette list: blocks, characters or items of
// the common (0) or the stage (1) palette, as commands number them.
const std::string& PaletteEntryName(int palette, ePaletteObject object, int index);

// The name of a missing entry.
const std::string& NoName();

// Name of entry `index` of a database list.
const std::string& DatabaseName(eDbList list, int index);
