#pragma once
// Record vectors: a u32 count, then each element's record stream.
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "persist/ByteStream.h"
#include "persist/RecordFile.h"
#include "persist/SharedList.h"

// Smallest element stream: its field count and string count.
inline constexpr std::size_t kMinRecordBytes = 8;

// The most entries a list edited through a list control reaches: its
// `reserved` leading entries and twice the control's maximum less one, as a
// paste into a list one short of its maximum may add a whole clipboard taken
// from a full list. More than that in a file is damage.
constexpr uint32_t EditedListLimit(int reserved, int maximum) {
    return static_cast<uint32_t>(reserved + 2 * maximum - 1);
}

// Lists whose editing has no stated maximum: the count dialogs' 999.
inline constexpr uint32_t kOpenListLimit = EditedListLimit(0, 999);

// No limit of the editor's own: only the bytes left and the file's allocation
// ceiling bound the list.
inline constexpr uint32_t kAnyCount = std::numeric_limits<uint32_t>::max();

// A table of `size` entries that a migration brings to that size, cutting or
// filling: files older than `settledSince`, the first version that migration
// leaves alone, may hold any count; from then on more than `size` is damage.
constexpr uint32_t FixedTableLimit(std::size_t size, int version, int settledSince) {
    return version < settledSince ? kAnyCount : static_cast<uint32_t>(size);
}

// Every element starts from a freshly constructed one, so members that the
// file's version lacks keep the class defaults. More than `maxCount` elements
// is damage.
template <class T>
void LoadVector(std::vector<T>& v, cReader& in, uint32_t maxCount) {
    uint32_t n = in.U32();
    if (!in.CheckCount(n, maxCount, kMinRecordBytes, sizeof(T))) return;
    v.clear();
    v.resize(n);
    for (T& element : v) {
        element.Load(in);
        if (!in.Ok()) return;
    }
}

template <class T>
void SaveVector(std::vector<T>& v, cWriter& out) {
    out.U32(static_cast<uint32_t>(v.size()));
    for (T& element : v) element.Save(out);
}

// A shared list reads into a list of its own and saves the list every holder
// shares: records normalise as they save, alike for every holder.
template <class T>
void LoadVector(cSharedList<T>& v, cReader& in, uint32_t maxCount) {
    std::vector<T> items;
    LoadVector(items, in, maxCount);
    v.Assign(std::move(items));
}
template <class T>
void SaveVector(cSharedList<T>& v, cWriter& out) {
    std::vector<T> none;
    SaveVector(v.empty() ? none : v.EditForAll(), out);
}

// 1 on success; 0 when the file cannot be opened or is damaged, and then `v`
// is exactly as it was.
template <class T>
int LoadVectorFile(std::vector<T>& v, const std::string& path, uint32_t maxCount) {
    std::vector<T> scratch;
    if (!LoadWholeFile(path, [&](cReader& in) { LoadVector(scratch, in, maxCount); })) return 0;
    v.swap(scratch);
    return 1;
}

template <class T>
int SaveVectorFile(std::vector<T>& v, const std::string& path) {
    return SaveWholeFile(path, [&](cWriter& out) { SaveVector(v, out); }) ? 1 : 0;
}
