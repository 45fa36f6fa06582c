#pragma once
// data\PrjOption.dat as each version wrote it, built from the layouts.
#include <array>
#include <cstdint>
#include <vector>

#include "database/ObjectLayouts.h"
#include "support/Bytes.h"

namespace optbytes {

using cFlags = std::vector<uint8_t>;
// Vectors by situation (new stage, common placement, stage placement), then
// kind (block, chara, item).
using cFlagTable = std::array<std::array<cFlags, 3>, 3>;

inline cFlags Repeat(std::size_t n, uint8_t value) { return cFlags(n, value); }

inline cEdBlock TemplateBlock() {
    cEdBlock b;
    b.graphic = 1;
    return b;
}
inline cEdChara TemplateChara() {
    cEdChara c;
    c.graphic = 1;
    return c;
}
inline cEdItem TemplateItem() {
    cEdItem i;
    i.graphic = 1;
    return i;
}

// A whole file as `version` wrote it: palettes {0,0,0} {1,1,1} {2,2,2}, auto
// program 1, program "p.exe", old stage files 1, default templates (their own
// flags given), and the vectors the version holds.
inline cBytes OptionFile(int version, const cFlagTable& flags, const cFlags& templateCharaFlags = Repeat(37, 0)) {
    const bool legacy = version < 130;
    const int fieldCount = legacy + (version >= 51) * 2 + (version >= 70) + 1 + (version >= 142);
    cBytes b;
    b.I32(version).U32(static_cast<uint32_t>(fieldCount));
    if (legacy) b.U32(77);
    if (version >= 51) b.U32(0).U32(0).U32(0);
    if (version >= 70) b.U32(1).U32(1).U32(1);
    if (version >= 51) b.U32(2).U32(2).U32(2);
    b.U32(1);
    if (version >= 142) b.U32(1);
    if (legacy)
        b.U32(4).Str("legacy").Str("x").Str("y");
    else
        b.U32(1);
    b.Str("p.exe");
    if (version >= 120) {
        b.Append(BlockBytes(TemplateBlock(), Repeat(11, 0)));
        b.Append(CharaBytes(version, TemplateChara(), templateCharaFlags));
        b.Append(ItemBytes(TemplateItem(), Repeat(13, 0)));
    }
    for (int c = 0; c < 3; ++c) {
        if (version < (c == 1 ? 70 : 50)) continue;
        for (const cFlags& f : flags[static_cast<std::size_t>(c)]) b.Append(FlagBytes(f));
    }
    return b;
}

}  // namespace optbytes
