#pragma once
// Streams of single records for the flow tests (load from bytes of a given
// data version, save to bytes at the current version), and database sizes.
#include <gtest/gtest.h>

#include <vector>

#include "app/Project.h"
#include "flow/ProjectRefs.h"
#include "persist/ByteStream.h"
#include "persist/DataVersion.h"
#include "support/Bytes.h"

template <class T>
std::vector<char> SavedBytes(T& record) {
    cWriter out;
    record.Save(out);
    return out.Bytes();
}

// Loads `record` from `bytes` as a file of `version` would hold it; true when
// the stream was read without damage and to its end.
template <class T>
bool LoadFromBytes(T& record, int version, const cBytes& bytes) {
    g_LoadVersion = static_cast<uint32_t>(version);
    cReader in(bytes.Get());
    record.Load(in);
    bool ok = in.Ok() && in.Remaining() == 0;
    g_LoadVersion = kDataVersion;
    return ok;
}

// A record saved and loaded again (at the current version).
template <class T>
T Reloaded(T& record) {
    cBytes bytes;
    auto saved = SavedBytes(record);
    bytes.Raw(saved.data(), saved.size());
    T copy;
    EXPECT_TRUE(LoadFromBytes(copy, kDataVersion, bytes));
    return copy;
}

// Database lists of the given sizes in g_Project.
inline void SetDatabaseCount(eDbList list, int count) {
    g_Project.m_DatabaseSizes.m_Count[static_cast<std::size_t>(list)] = count;
}

inline void SetAllDatabaseCounts(int count) { g_Project.m_DatabaseSizes.m_Count.fill(count); }

// Sword types whose swings last these times (1/10 s).
inline void SetSwordTimes(const std::vector<int>& times) {
    SetDatabaseCount(eDbList::kSwordType, static_cast<int>(times.size()));
    g_Project.m_DatabaseSizes.m_SwordTimes = times;
}
