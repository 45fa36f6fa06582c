#pragma once
// The three lists of a palette as they follow one another in the common
// palette, the stage and a stage palette file: three record-vector streams.
#include "persist/ByteStream.h"
#include "persist/JsonWriter.h"
#include "stage/PaletteLists.h"

void LoadPaletteLists(cPaletteLists& lists, cReader& in);
void SavePaletteLists(cPaletteLists& lists, cWriter& out);
void DumpPaletteLists(cPaletteLists& lists, cJsonWriter& out);  // three keys

// Entry 0 of every list back to the empty entry (a list without one gets it).
void ResetEmptyEntries(cPaletteLists& lists);

// Calls fn(list) for the block, character and item lists in that order.
template <class Fn>
void ForEachList(cPaletteLists& lists, Fn&& fn) {
    fn(lists.m_Blocks);
    fn(lists.m_Charas);
    fn(lists.m_Items);
}
