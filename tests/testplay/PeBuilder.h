#pragma once
// A minimal Windows executable holding one block of a string table, for
// tests of the game-program lookup.
#include <cstdint>
#include <string>
#include <vector>

#include "support/Bytes.h"

struct cPeStrings {
    unsigned block = 1;  // block number: string ids (block - 1) * 16 .. + 15
    uint32_t language = 0x0411;
    std::vector<std::u16string> entries;  // up to 16, from the block's first id
};

inline std::vector<char> BuildPe(const cPeStrings& strings) {
    constexpr uint32_t kSectionRva = 0x1000, kRawOffset = 0x200;
    cBytes block;
    for (std::size_t i = 0; i < 16; ++i) {
        const std::u16string text = i < strings.entries.size() ? strings.entries[i] : u"";
        block.U16(static_cast<uint16_t>(text.size()));
        for (char16_t c : text) block.U16(c);
    }
    auto directory = [](cBytes& b, uint32_t name, uint32_t target) {
        b.U32(0).U32(0).U16(0).U16(0).U16(0).U16(1).U32(name).U32(target);
    };
    cBytes rsrc;
    directory(rsrc, 6, 0x80000000u | 24);              // types: string tables
    directory(rsrc, strings.block, 0x80000000u | 48);  // names: the block
    directory(rsrc, strings.language, 72);             // languages: a data entry
    rsrc.U32(kSectionRva + 88).U32(static_cast<uint32_t>(block.Size())).U32(0).U32(0);
    rsrc.Append(block);

    cBytes file;
    file.Raw("MZ", 2);
    while (file.Size() < 0x3C) file.U8(0);
    file.U32(64);
    file.Raw("PE\0\0", 4).U16(0x14c).U16(1).U32(0).U32(0).U32(0).U16(224).U16(0x0102);
    cBytes optional;
    optional.U16(0x10b);
    while (optional.Size() < 92) optional.U8(0);
    optional.U32(16);
    for (uint32_t i = 0; i < 16; ++i) {
        optional.U32(i == 2 ? kSectionRva : 0).U32(i == 2 ? static_cast<uint32_t>(rsrc.Size()) : 0);
    }
    file.Append(optional);
    file.Raw(".rsrc\0\0\0", 8)
        .U32(static_cast<uint32_t>(rsrc.Size()))
        .U32(kSectionRva)
        .U32(static_cast<uint32_t>(rsrc.Size()))
        .U32(kRawOffset)
        .U32(0)
        .U32(0)
        .U16(0)
        .U16(0)
        .U32(0x40000040);
    while (file.Size() < kRawOffset) file.U8(0);
    file.Append(rsrc);
    return file.Get();
}
