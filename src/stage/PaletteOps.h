#pragma once
// Entry operations of the palette lists that the palette windows and the
// tools call: a new stage entry, a paste, and taking an entry as the brush.
// Each gets the inheritance default of its situation from the caller.
#include <cstddef>
#include <cstdint>
#include <span>

#include "controls/RecordList.h"
#include "database/InheritGroups.h"
#include "refs/PaletteKinds.h"
#include "stage/PaletteLists.h"

// Inserts a copy of the project's default record into the stage list at
// `position` (beyond the end: at the end; entry 0 stays the empty entry) and
// lets it inherit from the entry with the same index of the chosen source.
// Returns the position of the new entry.
template <class T>
std::size_t InsertStageEntry(cPaletteLists& stage, const cPaletteLists& common, std::size_t position,
                             const T& defaultRecord, const cInheritDefault& inherit);

// The palette lists in the count dialog ("データ数", 1..999 entries) and the
// range dialog: entry 0, the empty entry, is never counted, moved or dropped.
inline constexpr ctl::cListShape kPaletteListShape{1, 1, 999};
inline constexpr std::size_t kPaletteMaxSize = 1000;

// The entries a larger count adds: copies of the project's default record;
// in the stage palette, entry i inherits from the entry i of the chosen source
// (never the stage palette itself), as a newly inserted entry does.
template <class T>
ctl::cNewRecord<T> NewPaletteEntries(ePaletteKind palette, const T& defaultRecord, const cInheritDefault& inherit,
                                     const cPaletteLists& common, const cPaletteLists& stage);

// Overwrites the entry at `position` (clamped to the last entry; entry 0 stays
// empty, so a list holding only it gets the record appended) with `record`.
// Common entries never inherit; stage entries never inherit from their own
// palette. Returns the position written.
template <class T>
std::size_t PasteEntry(cPaletteLists& lists, ePaletteKind palette, std::size_t position, const T& record);

// The brush record for entry `entry` of a palette: a copy of the entry given
// the source and flags of the placement default. An entry outside the list
// gives a copy of the empty entry 0, unchanged.
template <class T>
T TakeAsBrush(ePaletteKind palette, long long entry, const cInheritDefault& inherit, const cPaletteLists& common,
              const cPaletteLists& stage);
