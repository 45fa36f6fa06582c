#pragma once
// What block, character and item records share as palette entries, placed
// objects and project templates.
#include <cstdint>

#include "refs/SampleSheets.h"  // the sheets graphicKind chooses from

// inheritSource: where the flagged groups are taken from.
enum eInheritSource : uint8_t { kInheritNone = 0, kInheritCommon = 1, kInheritStage = 2 };

inline constexpr uint16_t kMaxGraphic = 119;

// Before version 219 the shot sheet was numbered from 0, so shot 0 of an old
// file is shot 1 now.
inline void MigrateShotGraphic(int version, uint8_t graphicKind, uint16_t& graphic) {
    if (version < 219 && graphicKind == kSheetShot) {
        graphic = graphic + 1 > kMaxGraphic ? kMaxGraphic : static_cast<uint16_t>(graphic + 1);
    }
}

// "巨大化" stores the linear scale 1..10; 0 (damaged or very old data) means 1.
inline void RepairGiant(uint8_t& giant) {
    if (giant == 0) giant = 1;
}
