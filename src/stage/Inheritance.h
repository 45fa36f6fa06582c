#pragma once
// Inheritance of palette entries and placed objects: a record names a source
// entry (common or stage palette, by index) and takes every group whose flag
// is set from it. The operations work on the lists they are given, so the
// stage, the common palette and the tools share them.
#include <cstddef>
#include <cstdint>
#include <span>

#include "stage/PaletteLists.h"

// Copies every flagged group from the source entry. A source index beyond its
// list clears the source (the index is kept); index 0 never serves as a
// source. Only the class's groups are copied, however long the flag vector.
template <class T>
void ResolveInheritance(T& r, const cPaletteLists& common, const cPaletteLists& stage);

// Resolves every entry of a stage palette's three lists, in list order, as
// reading them implies: against the common palette and the stage palette
// itself. Stage palettes are resolved before the cells that inherit from them.
void ResolveStageEntries(cPaletteLists& stage, const cPaletteLists& common);

// A source beyond its list (or a source kind that does not exist) becomes no
// source with index 0; then the record's own consistency rules run.
template <class T>
void ValidateSource(T& r, const cPaletteLists& common, const cPaletteLists& stage);

// Gives r a source and the flags of an inheritance default, then resolves it.
// A source beyond its list leaves r without a source and with every flag
// clear (its length kept). Source 0 keeps the index and the flags and copies
// nothing.
template <class T>
void AssignSource(T& r, int source, std::size_t index, std::span<const uint8_t> flags, const cPaletteLists& common,
                  const cPaletteLists& stage);
