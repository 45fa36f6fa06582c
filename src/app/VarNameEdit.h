#pragma once
// The variables a selector lists and the renaming behind its "_" button.
// Common names are written to data\GValInfo.dat at once, since they belong
// to no document the user saves; stage names are kept in the stage and
// written with it.
#include <string>
#include <vector>

#include "refs/VarLists.h"

// The selector's rows, one per variable from 1 (Shift-JIS).
std::vector<std::string> VariableRows(eVarList list);

// Whether variable `number` (from 1) has a name that can be changed: a
// common or stage variable the list holds.
bool VariableNameable(eVarList list, int number);

// The name of a nameable variable (Shift-JIS).
const std::string& VariableName(eVarList list, int number);

// Stores the name of a nameable variable, cut to its 12 bytes. False (and
// the user told) when the common names could not be written.
bool RenameVariable(eVarList list, int number, const std::string& name);
