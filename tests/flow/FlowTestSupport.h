#pragma once
// Streams of single records for the flow tests (load from bytes of a given
// data version, save to bytes at the current version), and database sizes.
#include <gtest/gtest.h>

#include <vector>

#include "app/Project.h"
#include "refs/ProjectRefs.h"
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
    int position = 0;
    g_Project.m_Database.ForEachList([&](auto& items) {
        if (position++ == static_cast<int>(list)) items.resize(static_cast<std::size_t>(count));
    });
}

// Palette lists of the given sizes (entry 0 included).
inline void SetPaletteCounts(cPaletteLists& lists, int blocks, int charas, int items) {
    lists.m_Blocks.resize(static_cast<std::size_t>(blocks));
    lists.m_Charas.resize(static_cast<std::size_t>(charas));
    lists.m_Items.resize(static_cast<std::size_t>(items));
}

inline void SetAllDatabaseCounts(int count) {
    g_Project.m_Database.ForEachList([&](auto& items) { items.resize(static_cast<std::size_t>(count)); });
}

// Sword types whose swings last these times (1/10 s): one position each.
inline void SetSwordTimes(const std::vector<int>& times) {
    auto& types = g_Project.m_Database.m_SwordTypes;
    types.assign(times.size(), cEdSwordType());
    for (std::size_t i = 0; i < times.size(); ++i) {
        types[i].m_Positions.assign(1, cEdSwordPos());
        types[i].m_Positions[0].m_Time = times[i];
    }
}
