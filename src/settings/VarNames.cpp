/*
 * Builds the list of common variable names, registers the one stored field of a name record and
 * formats names as selector rows.
 */
#include "settings/VarNames.h"

#include <cstdio>

#include "text/Sjis.h"

void cEdStageVarName::RegisterFields(int /*version*/) {
    ClearFields();
    AddString(&name, "name");
}

cVarNameList DefaultCommonVarNames() { return cVarNameList(kCommonVarCount); }

std::vector<std::string> VarSelectorRows(const cVarNameList& names) {
    std::vector<std::string> rows;
    // Index 0 is skipped, so row 0 is variable 1, shown as "001 " plus its name.
    for (std::size_t i = 1; i < names.size(); ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%03d", static_cast<int>(i));
        rows.push_back(std::string(number) + " " + names[i].name);
    }
    return rows;
}

