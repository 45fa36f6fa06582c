/*
 * Inserts, pastes and picks up palette entries, and makes the records for new ones. Whatever takes
 * an inheritance default goes through AssignSource, which sets source, index and flags and copies
 * the flagged groups; PasteEntry instead keeps the record's own data and only drops a source its
 * palette may not have. Inserting and pasting return the position actually used.
 */
#include "stage/PaletteOps.h"

#include <algorithm>

#include "stage/Inheritance.h"

namespace {
// A stage entry may only inherit from the common palette.
int StageEntrySource(const cInheritDefault& inherit) {
    return inherit.source == kInheritStage ? kInheritNone : inherit.source;
}
}  // namespace

template <class T>
std::size_t InsertStageEntry(cPaletteLists& stage, const cPaletteLists& common, std::size_t position,
                             const T& defaultRecord, const cInheritDefault& inherit) {
    std::vector<T>& list = stage.Of<T>();
    // Entry 0 stays in front, so with 4 entries position 0 becomes 1 and 9 becomes 4, which
    // appends. The min lowers the first bound to 0 for an empty list, since clamp needs its bounds
    // in order.
    position = std::clamp<std::size_t>(position, std::min<std::size_t>(1, list.size()), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), defaultRecord);
    AssignSource(list[position], StageEntrySource(inherit), position, inherit.flags, common, stage);
    return position;
}

template <class T>
ctl::cNewRecord<T> NewPaletteEntries(ePaletteKind palette, const T& defaultRecord, const cInheritDefault& inherit,
                                     const cPaletteLists& common, const cPaletteLists& stage) {
    // The default record and the inheritance default are captured by value but both palettes by
    // reference, so the palettes must outlive the returned function.
    return [=, &common, &stage](std::size_t index) {
        T r = defaultRecord;
        if (palette == kPaletteStage) AssignSource(r, StageEntrySource(inherit), index, inherit.flags, common, stage);
        return r;
    };
}

template <class T>
std::size_t PasteEntry(cPaletteLists& lists, ePaletteKind palette, std::size_t position, const T& record) {
    std::vector<T>& list = lists.Of<T>();
    if (list.size() <= 1) {
        position = list.size();
        list.push_back(record);
    } else {
        // Pasting overwrites an entry here: with 4 entries, position 9 becomes 3, the last one.
        position = std::clamp<std::size_t>(position, 1, list.size() - 1);
        list[position] = record;
    }
    T& entry = list[position];
    // Only the source is cleared; index and flags stay as pasted, and ResolveInheritance ignores
    // them without a source.
    if (palette == kPaletteCommon || entry.inheritSource == kInheritStage) entry.inheritSource = kInheritNone;
    return position;
}

template <class T>
T TakeAsBrush(ePaletteKind palette, long long entry, const cInheritDefault& inherit, const cPaletteLists& common,
              const cPaletteLists& stage) {
    const std::vector<T>& list = (palette == kPaletteCommon ? common : stage).template Of<T>();
    if (entry < 0 || static_cast<unsigned long long>(entry) >= list.size()) return list.empty() ? T() : list[0];
    T brush = list[static_cast<std::size_t>(entry)];
    // Unlike a stage entry, a brush may inherit from the stage palette, so the default's source
    // goes in unmapped. Entry 0 copies nothing.
    AssignSource(brush, inherit.source, static_cast<std::size_t>(entry), inherit.flags, common, stage);
    return brush;
}

#define QV_PALETTE_OPS_FOR(T)                                                                             \
    template std::size_t InsertStageEntry<T>(cPaletteLists&, const cPaletteLists&, std::size_t, const T&, \
                                             const cInheritDefault&);                                     \
    template ctl::cNewRecord<T> NewPaletteEntries<T>(ePaletteKind, const T&, const cInheritDefault&,      \
                                                     const cPaletteLists&, const cPaletteLists&);         \
    template std::size_t PasteEntry<T>(cPaletteLists&, ePaletteKind, std::size_t, const T&);              \
    template T TakeAsBrush<T>(ePaletteKind, long long, const cInheritDefault&, const cPaletteLists&,      \
                              const cPaletteLists&);
QV_PALETTE_OPS_FOR(cEdBlock)
QV_PALETTE_OPS_FOR(cEdChara)
QV_PALETTE_OPS_FOR(cEdItem)
