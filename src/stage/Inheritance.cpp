/*
 * Copies groups of fields from a palette entry into a record that names it by source kind and
 * index. Each operation on a record turns the kind into a list, null for no source or an unknown
 * kind, then checks the index against it. AssignSource finishes through ResolveInheritance, while
 * ValidateSource repairs the reference without copying groups.
 */
#include "stage/Inheritance.h"

#include <algorithm>
#include <vector>

#include "base/Messages.h"
#include "database/InheritGroups.h"
#include "stage/PaletteListsFile.h"
#include "text/Sjis.h"

namespace {

// The list a source kind names; none for no source or a kind that does not exist.
template <class T>
const std::vector<T>* SourceList(int source, const cPaletteLists& common, const cPaletteLists& stage) {
    switch (source) {
        case kInheritCommon:
            return &common.Of<T>();
        case kInheritStage:
            return &stage.Of<T>();
        default:
            return nullptr;
    }
}

}  // namespace

template <class T>
void ResolveInheritance(T& r, const cPaletteLists& common, const cPaletteLists& stage) {
    if (r.paletteIndex == 0 || r.inheritSource == kInheritNone) return;
    const std::vector<T>* list = SourceList<T>(r.inheritSource, common, stage);
    if (!list) return;
    if (r.paletteIndex >= list->size()) {
        r.inheritSource = kInheritNone;
        return;
    }
    const T& source = (*list)[r.paletteIndex];
    const auto groups = InheritGroups<T>();
    // The flag vector's length can differ from the group count, so the shorter one bounds the
    // loop: 3 flags for 5 groups leave the last two groups alone.
    const std::size_t count = std::min(groups.size(), r.m_bbInherit.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (r.m_bbInherit.IsSet(i)) groups[i].copy(r, source);
    }
}

template <class T>
void ValidateSource(T& r, const cPaletteLists& common, const cPaletteLists& stage) {
    const std::vector<T>* list = SourceList<T>(r.inheritSource, common, stage);
    const bool unknownKind = r.inheritSource != kInheritNone && !list;
    if (unknownKind || (list && r.paletteIndex >= list->size())) {
        r.inheritSource = kInheritNone;
        r.paletteIndex = 0;
    }
    r.Validate();
}

template <class T>
void AssignSource(T& r, int source, std::size_t index, std::span<const uint8_t> flags, const cPaletteLists& common,
                  const cPaletteLists& stage) {
    const std::vector<T>* list = SourceList<T>(source, common, stage);
    const bool unknownKind = source != kInheritNone && !list;
    constexpr std::size_t kMaxIndex = 0xFFFF;  // what paletteIndex can hold
    // The limit also applies without a source, because the cast below would wrap 65536 to 0 and
    // name the empty entry.
    if (unknownKind || (list && index >= list->size()) || index > kMaxIndex) {
        r.inheritSource = kInheritNone;
        r.paletteIndex = 0;
        r.m_bbInherit.ClearAll();
    } else {
        r.inheritSource = static_cast<uint8_t>(source);
        r.paletteIndex = static_cast<uint16_t>(index);
        // A length mismatch is only reported; the flags are still taken, and ResolveInheritance
        // limits its loop to the shorter length.
        if (r.m_bbInherit.size() != flags.size()) {
            DebugMessage("%s", text::Sjis("lpData->m_bbInherit.size() != DefInheritCheck.size()\n"
                                          "デフォルトの継承設定がおかしい？")
                                   .c_str());
        }
        r.m_bbInherit.assign(flags);
    }
    ResolveInheritance(r, common, stage);
}

void ResolveStageEntries(cPaletteLists& stage, const cPaletteLists& common) {
    ForEachList(stage, [&](auto& list) {
        // Entries are resolved in place, so one that inherits from an earlier entry of its list
        // gets resolved values, and from a later one the values before resolving.
        for (auto& entry : list) ResolveInheritance(entry, common, stage);
    });
}

// The template bodies live in this file, so each record type needs its instantiation here or its
// callers fail to link.
#define QV_INHERITANCE_FOR(T)                                                                           \
    template void ResolveInheritance<T>(T&, const cPaletteLists&, const cPaletteLists&);                \
    template void ValidateSource<T>(T&, const cPaletteLists&, const cPaletteLists&);                    \
    template void AssignSource<T>(T&, int, std::size_t, std::span<const uint8_t>, const cPaletteLists&, \
                                  const cPaletteLists&);
QV_INHERITANCE_FOR(cEdBlock)
QV_INHERITANCE_FOR(cEdChara)
QV_INHERITANCE_FOR(cEdItem)
