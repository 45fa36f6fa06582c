#pragma once
// Streams of single records for the flow tests: load from bytes of a given
// data version, save to bytes at the current version.
#include <gtest/gtest.h>

#include <vector>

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
