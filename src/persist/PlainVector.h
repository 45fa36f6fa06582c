#pragma once
// Vectors of plain values and of strings as children of a record: a u32
// count, then the elements (raw little-endian values, or the string form of
// StoredString.h).
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "persist/ByteStream.h"
#include "persist/JsonWriter.h"
#include "persist/StoredString.h"

// On damage (more than `maxCount` elements among them) the vector is left as
// it was and the stream is marked failed.
template <class T>
void LoadPlainVector(std::vector<T>& v, cReader& in, uint32_t maxCount) {
    static_assert(std::is_arithmetic_v<T>, "plain vectors hold numbers");
    uint32_t n = in.U32();
    if (!in.CheckCount(n, maxCount, sizeof(T), sizeof(T))) return;
    std::vector<T> loaded(n);
    if (in.Read(loaded.data(), n * sizeof(T))) v.swap(loaded);
}

template <class T>
void SavePlainVector(const std::vector<T>& v, cWriter& out) {
    out.U32(static_cast<uint32_t>(v.size()));
    out.Write(v.data(), v.size() * sizeof(T));
}

template <class T>
void DumpPlainVector(const std::vector<T>& v, cJsonWriter& out) {
    out.BeginArray();
    for (T value : v) out.Int(value);
    out.EndArray();
}

using cStringVector = std::vector<std::string>;

// Each stored string takes at least its 4-byte length.
inline void LoadStringVector(cStringVector& v, cReader& in, uint32_t maxCount) {
    uint32_t n = in.U32();
    if (!in.CheckCount(n, maxCount, 4, sizeof(std::string))) return;
    cStringVector loaded(n);
    for (std::string& s : loaded) {
        if (!ReadStoredString(in, s)) return;
    }
    v.swap(loaded);
}

inline void SaveStringVector(cStringVector& v, cWriter& out) {
    out.U32(static_cast<uint32_t>(v.size()));
    for (std::string& s : v) WriteStoredString(out, s);
}

inline void DumpStringVector(const cStringVector& v, cJsonWriter& out) {
    out.BeginArray();
    for (const std::string& s : v) out.SjisText(s);
    out.EndArray();
}
