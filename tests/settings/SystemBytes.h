#pragma once
// data\System.dat as each version wrote it, built from the layouts.
#include <cstdint>
#include <string>
#include <vector>

#include "settings/SystemTables.h"
#include "support/Bytes.h"

namespace sysbytes {

// The ini keys a file of `version` holds, in its order: Direct3D came with
// 286, DD_VideoStretch with 567 and the two font caches with 568.
inline std::vector<std::string> IniKeysOf(int version) {
    std::vector<std::string> keys;
    for (const cIniRow& row : IniRows()) {
        std::string key = row.key;
        if (version < 286 && key == "Direct3D") continue;
        if (version < 567 && key == "DD_VideoStretch") continue;
        if (version < 568 && (key == "D3D_FontCache" || key == "DD_FontCache")) continue;
        keys.push_back(key);
    }
    return keys;
}

inline constexpr uint32_t kDiscarded = 0xDEADBEEF;

// Entries beyond a version's own sizes, in the tables that migrations bring
// to their full size.
struct cSystemExtras {
    int stock = 0, terms = 0, worldMapMenu = 0, iniEntries = 0;
};

// A file as version `version` wrote it: every registered u32 field holds
// `marker`, the vectors have the sizes of that version (and `extras`) and
// contents that show where each entry came from (stock i holds 0x10 + i, term
// i is "t<i>" ...).
inline cBytes SystemFileOf(int v, uint32_t marker, const cSystemExtras& extras = {}) {
    cBytes fields;
    uint32_t n = 0;
    auto field = [&](bool present) {
        if (!present) return;
        fields.U32(marker);
        ++n;
    };
    field(v >= 185);
    field(true), field(true), field(true);
    field(v >= 205), field(v >= 170), field(v >= 113), field(v >= 184), field(v >= 157);
    field(true);
    field(v >= 191), field(v >= 191);
    field(true), field(true);
    for (int mode = 0; mode < 2; ++mode) field(v >= 167), field(v >= 167), field(v >= 188), field(v >= 224);
    field(v >= 188), field(v >= 192);
    if (v >= 187) {
        field(true);
        fields.U8(static_cast<uint8_t>(marker)).U8(static_cast<uint8_t>(marker)).U8(static_cast<uint8_t>(marker));
        ++n;
    }
    field(v >= 214);
    if (v >= 221 && v <= 259) {
        fields.U32(kDiscarded);
        ++n;
    }
    field(v >= 261), field(v >= 272), field(v >= 287), field(v >= 515), field(v >= 289), field(v >= 525);
    field(v >= 555);

    cBytes b;
    b.I32(v).U32(n).Append(fields).U32(1).Str("T");
    int stock = 25 - (v < 168) - (v < 201) - (v < 210) + extras.stock;
    b.U32(stock);
    for (int i = 0; i < stock; ++i) b.U8(static_cast<uint8_t>(0x10 + i));
    if (v >= 501) {
        b.U32(25);
        for (int i = 0; i < 25; ++i) b.U8(2);
    }
    b.U32(5);
    for (int i = 0; i < 5; ++i) {
        b.U32(v >= 204 ? 4 : 3).U32(marker).U32(marker).U32(marker);
        if (v >= 204) b.U32(marker);
        b.U32(1).Str("s" + std::to_string(i));
    }
    b.U32(4).I32(marker).I32(marker).I32(marker).I32(marker);
    if (v >= 191) b.U32(4).I32(marker).I32(marker).I32(marker).I32(marker);
    if (v >= 186) {
        b.U32(4);
        for (int i = 0; i < 4; ++i) b.U32(1).U32(marker).U32(0).U32(5).U8(1).U8(1).U8(1).U8(1).U8(1);
    }
    int terms = 28 - 3 * (v < 169) - 2 * (v < 181) - 2 * (v < 193) + extras.terms;
    b.U32(terms);
    for (int i = 0; i < terms; ++i) b.Str("t" + std::to_string(i));
    b.U32(17);
    for (int i = 0; i < 17; ++i) b.Str("w" + std::to_string(i));
    b.U32(4).I32(0).I32(1).I32(2).I32(3);
    if (v >= 202) b.U32(4).U8(0).U8(0).U8(0).U8(0);
    for (int size : {7, (v < 169 ? 3 : 4) + extras.worldMapMenu, 6}) {
        b.U32(size);
        for (int i = 0; i < size; ++i) b.U32(1).U32(0).U32(1).Str("m" + std::to_string(i));
    }
    std::vector<std::string> keys = IniKeysOf(v);
    for (int i = 0; i < extras.iniEntries; ++i) keys.push_back("x" + std::to_string(i));
    b.U32(static_cast<uint32_t>(keys.size()));
    for (const std::string& key : keys) {
        b.U32(2).U32(key == "FreeStage" ? 1 : 0).I32(static_cast<int32_t>(marker)).U32(2).Str(key).Str("");
    }
    return b;
}

}  // namespace sysbytes
