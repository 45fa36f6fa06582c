#pragma once
// A record class's registered fields for one data version, as offsets from the
// record. RegisterFields depends only on the version, so each class works its
// list out once per version and every load, save, copy and compare of a
// million stage cells reuses it.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

enum class eFieldKind : uint8_t { kUnsigned, kSigned, kFloat };

struct cFieldSlot {
    uint32_t offset;   // from the record
    int32_t count;     // number of elements, at least 1
    int8_t size;       // element width: 1, 2, 4 or 8 (8 is a double)
    eFieldKind kind;   // how a dump shows the elements
    const char* name;  // for dumps; never stored in a file

    std::size_t Bytes() const { return static_cast<std::size_t>(count) * static_cast<std::size_t>(size); }
};

struct cStringSlot {
    uint32_t offset;  // of a std::string member, from the record
    const char* name;
};

struct cFieldLayout {
    std::vector<cFieldSlot> fields;
    std::vector<cStringSlot> strings;
    // Bytes the first i fields take in a file, for every i up to fields.size().
    std::vector<std::size_t> fileBytes{0};
    // For comparing two records of the class: the integer fields as runs of
    // adjacent bytes (offset, length), and the fields of doubles, which
    // compare as numbers.
    std::vector<std::pair<uint32_t, uint32_t>> integerRuns;
    std::vector<std::size_t> doubleFields;
    // Field count if every array were registered element by element; a file
    // whose writer grouped arrays differently holds the same bytes.
    std::size_t splitCount = 0;
};

class cRecord;

// The layouts of one record class, built on first use of each version and kept
// for the life of the program. Safe to use from several threads.
class cLayoutCache {
public:
    // `objectBegin` and `objectBytes` bound the whole object `record` belongs
    // to; a registration outside them is a programming error.
    const cFieldLayout& Get(cRecord& record, int version, const void* objectBegin, std::size_t objectBytes);

private:
    static constexpr int kDirectVersions = 1024;  // beyond every data version so far

    std::array<std::atomic<const cFieldLayout*>, kDirectVersions> m_ByVersion{};
    std::mutex m_Mutex;
    std::map<int, std::unique_ptr<const cFieldLayout>> m_Built;
};
