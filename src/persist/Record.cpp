/*
 * Loads, saves, clears, copies and compares records without knowing their members by name.
 * RegisterFields announces the members to the list that CollectFields has made current, and the
 * methods then work from a cFieldLayout of offsets, sizes and counts. A record in a file is a
 * field count, the raw field bytes, a text count and the texts. Load takes the layout for
 * LoadVersion(), while the other operations use the one for g_SaveVersion, so they touch only
 * members registered for that version.
 */
#include "persist/Record.h"

#include <cstring>
#include <stdexcept>

#include "base/Log.h"
#include "persist/ByteStream.h"
#include "persist/DataVersion.h"
#include "persist/Path.h"
#include "persist/RecordFile.h"
#include "persist/StoredString.h"

namespace {

void RemoveCR(std::string& s) { std::erase(s, '\r'); }

// Slots hold offsets and not addresses, so one layout can be applied to different records; the
// offset counts from the cRecord part of the object.
template <class Slot>
char* At(cRecord& record, const Slot& slot) {
    return reinterpret_cast<char*>(&record) + slot.offset;
}

// One field between a record and its bytes in a file; single values are
// copied by width so that the compiler can do it in one move.
void CopySlot(char* to, const char* from, const cFieldSlot& slot) {
    // An array turns into case 0 here and so reaches the default branch, which copies all its
    // elements at once.
    switch (slot.count == 1 ? slot.size : 0) {
        case 1:
            std::memcpy(to, from, 1);
            break;
        case 2:
            std::memcpy(to, from, 2);
            break;
        case 4:
            std::memcpy(to, from, 4);
            break;
        case 8:
            std::memcpy(to, from, 8);
            break;
        default:
            std::memcpy(to, from, slot.Bytes());
    }
}

std::string& StringAt(cRecord& record, const cStringSlot& slot) {
    return *reinterpret_cast<std::string*>(At(record, slot));
}

}  // namespace

namespace record_detail {
// The list being filled on this thread, null while no collection runs. Being per thread, it lets
// several threads collect at the same time.
constinit thread_local cFieldList* tl_pCollecting = nullptr;

void ThrowBadRegistration() {
    throw std::logic_error("a field registered outside RegisterFields, or with a count below 1");
}
}  // namespace record_detail

using record_detail::tl_pCollecting;

void cRecord::CollectFields(int version, cFieldList& list) {
    list.fields.clear();
    list.strings.clear();
    // Kept so that a collection started inside another one hands the outer list back when it ends.
    cFieldList* previous = tl_pCollecting;
    tl_pCollecting = &list;
    RegisterFields(version);
    tl_pCollecting = previous;
}

// Within RegisterFields this drops everything registered so far, so a registration can start over.
// Outside a collection it does nothing, where AddString throws.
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
    const cFieldLayout& layout = Layout(LoadVersion());

    // Plain fields. A shorter list leaves the missing members as they are; a
    // longer one is accepted up to the fully split count (same bytes), and
    // beyond that the file is damaged or foreign.
    uint32_t n = in.U32();
    const std::size_t registered = layout.fields.size();
    // With 3 registered fields and a splitCount of 6, a count of 2 reads two fields, a count of 5
    // reads the three registered ones, and a count of 7 fails.
    if (n > registered && n > layout.splitCount) {
        // The count has already been read, so stepping back by its size makes the reported
        // position that of the count itself.
        in.FailAt(in.Position() - sizeof n,
                  "a record of " + std::to_string(n) + " fields where its kind has " + std::to_string(registered),
                  VectorIndexErrorText(registered, registered, 16));
        return;
    }
    const std::size_t toRead = n < registered ? n : registered;
    // fileBytes[k] is the size of the first k fields together, so a single Take covers them all
    // and the loop only has to advance through the bytes.
    if (const char* bytes = in.Take(layout.fileBytes[toRead])) {
        for (std::size_t i = 0; i < toRead; ++i) {
            const cFieldSlot& slot = layout.fields[i];
            CopySlot(At(*this, slot), bytes, slot);
            bytes += slot.Bytes();
        }
    } else {
        // Across a block boundary, or short: field by field, which also
        // reports where a cut file ends.
        for (std::size_t i = 0; i < toRead && in.Ok(); ++i) {
            const cFieldSlot& slot = layout.fields[i];
            in.Read(At(*this, slot), slot.Bytes());
        }
    }

    uint32_t m = in.U32();
    // Checked before m is used, since a failure in the fields above or in reading the count leaves
    // it without meaning.
    if (!in.Ok()) return;
    if (m > layout.strings.size()) {
        in.FailAt(
            in.Position() - sizeof m,
            "a record of " + std::to_string(m) + " texts where its kind has " + std::to_string(layout.strings.size()),
            VectorIndexErrorText(layout.strings.size(), layout.strings.size(), 8));
        return;
    }
    // Fewer texts than the layout has are accepted, and the remaining strings keep their values.
    for (std::size_t i = 0; i < m && in.Ok(); ++i) {
        if (!ReadStoredString(in, StringAt(*this, layout.strings[i]))) return;
    }
    if (g_StripCR) {
        // Goes over every string of the layout, including those the file did not supply.
        for (const cStringSlot& slot : layout.strings) RemoveCR(StringAt(*this, slot));
    }
}

void cRecord::Save(cWriter& out) {
    const cFieldLayout& layout = Layout(g_SaveVersion);
    out.U32(static_cast<uint32_t>(layout.fields.size()));
    // The last entry of fileBytes is the size of all fields, so the space is taken once and the
    // loop fills it exactly, in the order Load reads it.
    char* bytes = out.Append(layout.fileBytes.back());
    for (const cFieldSlot& slot : layout.fields) {
        CopySlot(bytes, At(*this, slot), slot);
        bytes += slot.Bytes();
    }
    out.U32(static_cast<uint32_t>(layout.strings.size()));
    for (const cStringSlot& slot : layout.strings) WriteStoredString(out, StringAt(*this, slot));
}

void cRecord::ResetFields() {
    const cFieldLayout& layout = Layout(g_SaveVersion);
    // Zero bytes are the number 0 for integers and for doubles alike.
    for (const cFieldSlot& slot : layout.fields) std::memset(At(*this, slot), 0, slot.Bytes());
    for (const cStringSlot& slot : layout.strings) StringAt(*this, slot).clear();
}

// Members are paired by their position in the two layouts, not by name. A pair that differs in
// element size or count is skipped and the rest still copied; surplus members on either side are
// left alone.
void cRecord::CopyFields(cRecord& other) {
    const cFieldLayout& mine = Layout(g_SaveVersion);
    const cFieldLayout& theirs = other.Layout(g_SaveVersion);
    for (std::size_t i = 0; i < mine.fields.size() && i < theirs.fields.size(); ++i) {
        const cFieldSlot& to = mine.fields[i];
        const cFieldSlot& from = theirs.fields[i];
        // memmove allows source and target to be the same memory, as when a record is copied onto
        // itself.
        if (to.size == from.size && to.count == from.count) std::memmove(At(*this, to), At(other, from), to.Bytes());
    }
    for (std::size_t i = 0; i < mine.strings.size() && i < theirs.strings.size(); ++i) {
        StringAt(*this, mine.strings[i]) = StringAt(other, theirs.strings[i]);
    }
}

namespace {

template <class T>
bool ElementsEqual(const char* a, const char* b, int count) {
    for (int i = 0; i < count; ++i) {
        T x, y;
        std::memcpy(&x, a + i * sizeof(T), sizeof(T));
        std::memcpy(&y, b + i * sizeof(T), sizeof(T));
        // Follows the rules for doubles, so a NaN differs even from itself, and a record that
        // holds one is not equal to its own copy.
        if (!(x == y)) return false;
    }
    return true;
}

// Integers are equal when their bytes are; doubles compare as numbers (0.0
// equals -0.0).
bool SlotsEqual(const cFieldSlot& slot, const char* a, const char* b) {
    // The size alone decides: every 8-byte field is compared as a double.
    if (slot.size == 8) return ElementsEqual<double>(a, b, slot.count);
    return std::memcmp(a, b, slot.Bytes()) == 0;
}

}  // namespace

// Needs both records to share this layout, since the same offsets are applied to each.
// Neighbouring integers are compared as whole runs of bytes; doubles are kept out of the runs
// because equal numbers can differ in their bytes.
bool cRecord::SameClassEqual(const cFieldLayout& layout, cRecord& other) {
    for (const auto& [offset, bytes] : layout.integerRuns) {
        if (std::memcmp(reinterpret_cast<const char*>(this) + offset, reinterpret_cast<const char*>(&other) + offset,
                        bytes) != 0) {
            return false;
        }
    }
    for (std::size_t i : layout.doubleFields) {
        const cFieldSlot& slot = layout.fields[i];
        if (!SlotsEqual(slot, At(*this, slot), At(other, slot))) return false;
    }
    for (const cStringSlot& slot : layout.strings) {
        if (StringAt(*this, slot) != StringAt(other, slot)) return false;
    }
    return true;
}

int cRecord::EqualFields(cRecord& other) {
    PrepareFields(g_SaveVersion);
    other.PrepareFields(g_SaveVersion);
    const cFieldLayout& mine = Layout(g_SaveVersion);
    const cFieldLayout& theirs = other.Layout(g_SaveVersion);
    // One shared layout object means the same offsets on both sides, which allows the comparison
    // by runs. Otherwise the layouts must agree in their counts and in the shape of each field,
    // and the members are compared pair by pair.
    if (&mine == &theirs) return SameClassEqual(mine, other) ? 1 : 0;
    if (mine.fields.size() != theirs.fields.size() || mine.strings.size() != theirs.strings.size()) return 0;
    for (std::size_t i = 0; i < mine.fields.size(); ++i) {
        const cFieldSlot& a = mine.fields[i];
        const cFieldSlot& b = theirs.fields[i];
        if (a.size != b.size || a.count != b.count || !SlotsEqual(a, At(*this, a), At(other, b))) return 0;
    }
    for (std::size_t i = 0; i < mine.strings.size(); ++i) {
        if (StringAt(*this, mine.strings[i]) != StringAt(other, theirs.strings[i])) return 0;
    }
    return 1;
}

void cRecord::StripCR() {
    for (const cStringSlot& slot : Layout(g_SaveVersion).strings) RemoveCR(StringAt(*this, slot));
}

int cRecord::LoadFile(const std::string& path) {
    // Load can stop halfway with some members already overwritten, so it works on a clone, and
    // this record changes only after the whole file was read. Starting from a clone also matters
    // for a file with fewer fields: the members it lacks keep this record's values.
    std::unique_ptr<cRecord> scratch = CloneRecord();
    bool ok = LoadWholeFile(path, [&](cReader& in) { scratch->Load(in); });
    if (!ok) return 0;
    TakeRecord(std::move(*scratch));
    return 1;
}

int cRecord::SaveFile(const std::string& path) {
    return SaveWholeFile(path, [&](cWriter& out) { Save(out); }) ? 1 : 0;
}

// Returns 0 both when no versioned file exists and when the newest one cannot be loaded; older
// versions are not tried in its place.
int cRecord::LoadNewestFile(const std::string& path, const std::string& extension) {
    auto newest = FindNewestVersionFile(path, extension.c_str());
    return newest ? LoadFile(*newest) : 0;
}
