/*
 * Turns the fields a record registers for a version into a reusable layout of offsets.
 * cLayoutCache::Get looks for a finished layout first and otherwise has BuildLayout make one under
 * the mutex. The offsets are relative to the record, while the bounds check uses the whole object
 * around it.
 */
#include "persist/FieldLayout.h"

#include <algorithm>
#include <stdexcept>

#include "persist/Record.h"

namespace {

uint32_t OffsetWithin(const cRecord& record, const void* member, std::size_t bytes, const void* objectBegin,
                      std::size_t objectBytes) {
    const auto* at = static_cast<const char*>(member);
    const auto* begin = static_cast<const char*>(objectBegin);
    // The size is tested before it is subtracted, because objectBytes - bytes would wrap if the
    // field were larger than the object.
    if (at < begin || bytes > objectBytes || static_cast<std::size_t>(at - begin) > objectBytes - bytes) {
        throw std::logic_error("a record registered a field outside itself");
    }
    return static_cast<uint32_t>(at - reinterpret_cast<const char*>(&record));
}

std::unique_ptr<const cFieldLayout> BuildLayout(cRecord& record, int version, const void* objectBegin,
                                                std::size_t objectBytes) {
    cFieldList list;
    record.CollectFields(version, list);
    auto layout = std::make_unique<cFieldLayout>();
    layout->fields.reserve(list.fields.size());
    for (const FieldEntry& e : list.fields) {
        const std::size_t bytes = static_cast<std::size_t>(e.count) * static_cast<std::size_t>(e.size);
        layout->fields.push_back(
            cFieldSlot{OffsetWithin(record, e.data, bytes, objectBegin, objectBytes), e.count, e.size, e.kind, e.name});
        layout->splitCount += static_cast<std::size_t>(e.count);
        // The list starts with 0, so fields of 4 and 2 bytes give 0, 4, 6.
        layout->fileBytes.push_back(layout->fileBytes.back() + bytes);
    }
    std::vector<std::pair<uint32_t, uint32_t>> integers;
    for (std::size_t i = 0; i < layout->fields.size(); ++i) {
        const cFieldSlot& slot = layout->fields[i];
        if (slot.size == 8)
            layout->doubleFields.push_back(i);
        else
            integers.emplace_back(slot.offset, static_cast<uint32_t>(slot.Bytes()));
    }
    // Merging looks only at the last run, so the runs must come in offset order.
    std::sort(integers.begin(), integers.end());
    for (const auto& [offset, bytes] : integers) {
        auto& runs = layout->integerRuns;
        // Touching runs join as well as overlapping ones: (0, 4), (4, 2), (8, 4) become (0, 6),
        // (8, 4). The max keeps a run's length when the next field lies inside it.
        if (!runs.empty() && runs.back().first + runs.back().second >= offset) {
            runs.back().second = std::max(runs.back().second, offset + bytes - runs.back().first);
        } else {
            runs.emplace_back(offset, bytes);
        }
    }
    layout->strings.reserve(list.strings.size());
    for (const StringEntry& e : list.strings) {
        layout->strings.push_back(
            cStringSlot{OffsetWithin(record, e.str, sizeof(std::string), objectBegin, objectBytes), e.name});
    }
    return layout;
}

}  // namespace

const cFieldLayout& cLayoutCache::Get(cRecord& record, int version, const void* objectBegin, std::size_t objectBytes) {
    const bool direct = version >= 0 && version < kDirectVersions;
    if (direct) {
        // This acquire pairs with the release store below, so a thread that sees the pointer also
        // sees the finished layout, without locking.
        if (const cFieldLayout* known = m_ByVersion[version].load(std::memory_order_acquire)) return *known;
    }
    std::lock_guard lock(m_Mutex);
    auto& built = m_Built[version];
    // Another thread may have built it while this one waited for the lock. If building throws, the
    // entry stays null and the next call tries again.
    if (!built) built = BuildLayout(record, version, objectBegin, objectBytes);
    if (direct) m_ByVersion[version].store(built.get(), std::memory_order_release);
    return *built;
}
