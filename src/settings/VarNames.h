#pragma once
// Names of the common variables (data\GValInfo.dat) and of the stage
// variables (kept in the stage file); character variables have fixed labels.
#include <cstdint>
#include <string>
#include <vector>

#include "persist/Record.h"

class cEdStageVarName : public cRecordOf<cEdStageVarName> {
public:
    std::string name;

    void RegisterFields(int version) override;
};

using cVarNameList = std::vector<cEdStageVarName>;

inline constexpr int kCommonVarCount = 256;  // index 0 is never shown
// Selectors number variables with three digits, so a name list (common or
// stage) holds at most 1..999 and the unshown index 0.
inline constexpr uint32_t kVarNameLimit = 1000;
inline constexpr std::size_t kVarNameBytes = 12;

// A fresh list: 256 records with empty names.
cVarNameList DefaultCommonVarNames();

// Selector rows "%s %s" (number padded to three digits, name) for variables
// 1 .. size-1. Shift-JIS.
std::vector<std::string> VarSelectorRows(const cVarNameList& names);
