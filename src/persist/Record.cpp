#include "persist/Record.h"

#include <cstring>
#include <stdexcept>

#include "base/Log.h"
#include "persist/ByteStream.h"
#include "persist/DataVersion.h"
#include "persist/FieldListPool.h"
#include "persist/Path.h"
#include "persist/RecordFile.h"
#include "persist/StoredString.h"

namespace {

std::size_t EntryBytes(const FieldEntry& e) {
    return static_cast<std::size_t>(e.count) * static_cast<std::size_t>(e.size);
}

// Field count if every array entry were registered element by element; a file
// whose writer grouped arrays differently holds the same bytes (see Load).
std::size_t SplitFieldCount(const cFieldList& list) {
    std::size_t n = 0;
    for (const FieldEntry& e : list.fields) n += static_cast<std::size_t>(e.count);
    return n;
}

void RemoveCR(std::string& s) { std::erase(s, '\r'); }

}  // namespace

namespace record_detail {
constinit thread_local cFieldList* tl_pCollecting = nullptr;

void ThrowBadRegistration() {
    throw std::logic_error("a field registered outside RegisterFields, or with a count below 1");
}
}  // namespace record_detail

using record_detail::tl_pCollecting;

void cRecord::CollectFields(int version, cFieldList& list) {
    list.fields.clear();
    list.strings.clear();
    cFieldList* previous = tl_pCollecting;
    tl_pCollecting = &list;
    RegisterFields(version);
    tl_pCollecting = previous;
}

void cRecord::ClearFields() {
    if (!tl_pCollecting) return;
    tl_pCollecting->fields.clear();
    tl_pCollecting->strings.clear();
}

void cRecord::AddString(std::string* member, const char* name) {
    if (!tl_pCollecting) record_detail::ThrowBadRegistration();
    tl_pCollecting->strings.push_back(StringEntry{member, name});
}

void cRecord::Load(cReader& in) {
    cPooledFieldList list;
    CollectFields(LoadVersion(), *list);

    // Plain fields. A shorter list leaves the missing members as they are; a
    // longer one is accepted up to the fully split count (same bytes), and
    // beyond that the file is damaged or foreign.
    uint32_t n = in.U32();
    std::size_t registered = list->fields.size();
    if (n > registered && n > SplitFieldCount(*list)) {
        in.FailAt(in.Position() - sizeof n,
                  "a record of " + std::to_string(n) + " fields where its kind has " + std::to_string(registered),
                  VectorIndexErrorText(registered, registered, 16));
        return;
    }
    std::size_t toRead = n < registered ? n : registered;
    for (std::size_t i = 0; i < toRead && in.Ok(); ++i) {
        const FieldEntry& e = list->fields[i];
        in.Read(e.data, EntryBytes(e));
    }

    uint32_t m = in.U32();
    if (!in.Ok()) return;
    if (m > list->strings.size()) {
        in.FailAt(
            in.Position() - sizeof m,
            "a record of " + std::to_string(m) + " texts where its kind has " + std::to_string(list->strings.size()),
            VectorIndexErrorText(list->strings.size(), list->strings.size(), 8));
        return;
    }
    for (std::size_t i = 0; i < m && in.Ok(); ++i) {
        if (!ReadStoredString(in, *list->strings[i].str)) return;
    }
    if (g_StripCR) {
        for (const StringEntry& e : list->strings) RemoveCR(*e.str);
    }
}

void cRecord::Save(cWriter& out) {
    cPooledFieldList list;
    CollectFields(g_SaveVersion, *list);
    out.U32(static_cast<uint32_t>(list->fields.size()));
    for (const FieldEntry& e : list->fields) out.Write(e.data, EntryBytes(e));
    out.U32(static_cast<uint32_t>(list->strings.size()));
    for (const StringEntry& e : list->strings) WriteStoredString(out, *e.str);
}

void cRecord::ResetFields() {
    cPooledFieldList list;
    CollectFields(g_SaveVersion, *list);
    for (const FieldEntry& e : list->fields) std::memset(e.data, 0, EntryBytes(e));
    for (const StringEntry& e : list->strings) e.str->clear();
}

void cRecord::CopyFields(cRecord& other) {
    cPooledFieldList mine, theirs;
    CollectFields(g_SaveVersion, *mine);
    other.CollectFields(g_SaveVersion, *theirs);
    for (std::size_t i = 0; i < mine->fields.size() && i < theirs->fields.size(); ++i) {
        const FieldEntry& to = mine->fields[i];
        const FieldEntry& from = theirs->fields[i];
        if (to.size == from.size && to.count == from.count) std::memmove(to.data, from.data, EntryBytes(to));
    }
    for (std::size_t i = 0; i < mine->strings.size() && i < theirs->strings.size(); ++i) {
        *mine->strings[i].str = *theirs->strings[i].str;
    }
}

namespace {

template <class T>
bool ElementsEqual(const void* a, const void* b, int count) {
    for (int i = 0; i < count; ++i) {
        T x, y;
        std::memcpy(&x, static_cast<const char*>(a) + i * sizeof(T), sizeof(T));
        std::memcpy(&y, static_cast<const char*>(b) + i * sizeof(T), sizeof(T));
        if (!(x == y)) return false;
    }
    return true;
}

bool EntriesEqual(const FieldEntry& a, const FieldEntry& b) {
    if (a.size != b.size || a.count != b.count) return false;
    switch (a.size) {
        case 1:
            return ElementsEqual<uint8_t>(a.data, b.data, a.count);
        case 2:
            return ElementsEqual<uint16_t>(a.data, b.data, a.count);
        case 4:
            return ElementsEqual<uint32_t>(a.data, b.data, a.count);
        default:
            return ElementsEqual<double>(a.data, b.data, a.count);
    }
}

}  // namespace

int cRecord::EqualFields(cRecord& other) {
    PrepareFields(g_SaveVersion);
    other.PrepareFields(g_SaveVersion);
    cPooledFieldList mine, theirs;
    CollectFields(g_SaveVersion, *mine);
    other.CollectFields(g_SaveVersion, *theirs);
    if (mine->fields.size() != theirs->fields.size() || mine->strings.size() != theirs->strings.size()) return 0;
    for (std::size_t i = 0; i < mine->fields.size(); ++i) {
        if (!EntriesEqual(mine->fields[i], theirs->fields[i])) return 0;
    }
    for (std::size_t i = 0; i < mine->strings.size(); ++i) {
        if (*mine->strings[i].str != *theirs->strings[i].str) return 0;
    }
    return 1;
}

void cRecord::StripCR() {
    cPooledFieldList list;
    CollectFields(g_SaveVersion, *list);
    for (const StringEntry& e : list->strings) RemoveCR(*e.str);
}

int cRecord::LoadFile(const std::string& path) {
    std::unique_ptr<cRecord> scratch = CloneRecord();
    bool ok = LoadWholeFile(path, [&](cReader& in) { scratch->Load(in); });
    if (!ok) return 0;
    TakeRecord(std::move(*scratch));
    return 1;
}

int cRecord::SaveFile(const std::string& path) {
    return SaveWholeFile(path, [&](cWriter& out) { Save(out); }) ? 1 : 0;
}

int cRecord::LoadNewestFile(const std::string& path, const std::string& extension) {
    auto newest = FindNewestVersionFile(path, extension.c_str());
    return newest ? LoadFile(*newest) : 0;
}
