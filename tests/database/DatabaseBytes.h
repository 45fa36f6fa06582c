/*
 * Builds the expected bytes of database records by hand, so tests can compare them with what the
 * loader reads and the writer puts out. A record opens with the number of its numeric members,
 * then their values, then the number of its strings and the strings; nested records follow behind
 * their own count. Members that exist only from some version on change both the count and the
 * values, so the two conditions must stay in step. Finished records go into ListFile, which does
 * not check that they were built for the version it writes.
 */
#pragma once
// Record streams of the database files, built from their layouts so a reader
// sees why each byte is there. Each takes the version it is written for.
#include <cstdint>
#include <string>
#include <vector>

#include "support/Bytes.h"

namespace dbbytes {

// Three numbers and no strings, so the record ends with a zero string count.
inline cBytes AnimeFrame(int32_t cell, int32_t time, int32_t run = 0) {
    return cBytes().U32(3).I32(cell).I32(time).I32(run).U32(0);
}

struct cFrame {
    int32_t cell, time, run;
};

// From version 55 on, three sample members of 2, 1 and 2 bytes come first. Below that the count is
// 0 and the last three arguments have no effect.
inline cBytes Anime(int version, const std::string& name, std::vector<cFrame> frames = {{0, 1, 0}}, uint16_t number = 0,
                    uint8_t sheet = 1, uint16_t start = 0) {
    cBytes b;
    if (version >= 55)
        b.U32(3).U16(number).U8(sheet).U16(start);
    else
        b.U32(0);
    b.U32(1).Str(name).U32(static_cast<uint32_t>(frames.size()));
    for (const cFrame& f : frames) b.Append(AnimeFrame(f.cell, f.time, f.run));
    return b;
}

// `states` are complete anime streams.
inline cBytes AnimeSet(int version, const std::string& name, const std::vector<cBytes>& states, int32_t invincible = 4,
                       int32_t guard = 8, int32_t flying = 0) {
    cBytes b;
    // The count and the flying value hang on the same version limit; changing one alone would
    // shift every byte behind it.
    b.U32(version >= 119 ? 3 : 2).I32(invincible).I32(guard);
    if (version >= 119) b.I32(flying);
    b.U32(1).Str(name).U32(static_cast<uint32_t>(states.size()));
    for (const cBytes& s : states) b.Append(s);
    return b;
}

inline cBytes CharaBmp(int version, const std::string& name, const std::string& path, uint32_t nameFromFile = 0,
                       uint32_t giant = 0, uint32_t scale = 2) {
    cBytes b;
    // The count is 0 below version 152, 1 from 152 and 3 from 172, where two members arrive
    // together.
    b.U32((version >= 152 ? 1 : 0) + (version >= 172 ? 2 : 0));
    if (version >= 152) b.U32(nameFromFile);
    if (version >= 172) b.U32(giant).U32(scale);
    return b.U32(2).Str(name).Str(path);
}

// Tests fill this by position, so the order of the members is part of its use.
struct cPos {
    int32_t offsetX = 0, offsetY = 0, flipX = 1, flipY = 0, direction = 0, sourceX = 0, sourceY = 0, width = 0,
            height = 0, time = 0;
};

inline cBytes SwordPos(int version, const cPos& p) {
    cBytes b;
    // The two flip values raise the count from 8 to 10 and sit between the offsets and the
    // direction, not at the end.
    b.U32(version >= 138 ? 10 : 8).I32(p.offsetX).I32(p.offsetY);
    if (version >= 138) b.I32(p.flipX).I32(p.flipY);
    return b.I32(p.direction).I32(p.sourceX).I32(p.sourceY).I32(p.width).I32(p.height).I32(p.time).U32(0);
}

inline cBytes SwordType(int version, const std::string& name, const std::string& left, const std::string& right,
                        const std::vector<cPos>& positions, uint32_t nameFromFile = 0) {
    cBytes b;
    b.U32(version >= 151 ? 1 : 0);
    if (version >= 151) b.U32(nameFromFile);
    b.U32(3).Str(name).Str(left).Str(right).U32(static_cast<uint32_t>(positions.size()));
    for (const cPos& p : positions) b.Append(SwordPos(version, p));
    return b;
}

inline cBytes Effect(int version, const std::string& name, const std::string& path,
                     const std::vector<std::pair<int32_t, int32_t>>& frames, uint32_t nameFromFile = 0,
                     int32_t width = 32, int32_t height = 32, uint32_t allowGiant = 0) {
    cBytes b;
    b.U32(version >= 151 ? 4 : 3);
    if (version >= 151) b.U32(nameFromFile);
    b.I32(width).I32(height).U32(allowGiant).U32(2).Str(name).Str(path);
    b.U32(static_cast<uint32_t>(frames.size()));
    for (auto [cell, time] : frames) b.U32(2).I32(cell).I32(time).U32(0);
    return b;
}

// Character and screen effects.
inline cBytes KindEffect(const std::string& name, int32_t kind, std::vector<int32_t> params = {0, 0, 0, 0, 0}) {
    cBytes b;
    // The count is 2 although six numbers follow: the kind is one member and the whole parameter
    // array the other. The array length is not written, so a caller must pass five values to match
    // the default shape.
    b.U32(2).I32(kind);
    for (int32_t p : params) b.I32(p);
    return b.U32(1).Str(name);
}

// Pictures, sounds and BGM.
inline cBytes Media(int version, const std::string& name, const std::string& path, uint32_t nameFromFile = 0) {
    cBytes b;
    b.U32(version >= 151 ? 1 : 0);
    if (version >= 151) b.U32(nameFromFile);
    return b.U32(2).Str(name).Str(path);
}

// A whole list file: version word, count, then the records.
inline cBytes ListFile(int version, const std::vector<cBytes>& records) {
    cBytes b;
    b.I32(version).U32(static_cast<uint32_t>(records.size()));
    for (const cBytes& r : records) b.Append(r);
    return b;
}

}  // namespace dbbytes
