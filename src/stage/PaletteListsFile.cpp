/*
 * Loads, saves and dumps a palette's three lists through the shared record-vector functions, and
 * resets their entry 0. Loading and saving both take their order from ForEachList, so changing
 * that order would make existing data unreadable.
 */
#include "stage/PaletteListsFile.h"

#include "persist/RecordDump.h"
#include "persist/RecordVector.h"

// The palette windows set 1..999 entries besides the empty entry 0.
void LoadPaletteLists(cPaletteLists& lists, cReader& in) {
    ForEachList(lists, [&](auto& list) { LoadVector(list, in, EditedListLimit(1, 999)); });
}

void SavePaletteLists(cPaletteLists& lists, cWriter& out) {
    ForEachList(lists, [&](auto& list) { SaveVector(list, out); });
}

void DumpPaletteLists(cPaletteLists& lists, cJsonWriter& out) {
    out.Key("paletteBlocks");
    DumpVector(lists.m_Blocks, out);
    out.Key("paletteCharas");
    DumpVector(lists.m_Charas, out);
    out.Key("paletteItems");
    DumpVector(lists.m_Items, out);
}

void ResetEmptyEntries(cPaletteLists& lists) {
    ForEachList(lists, [](auto& list) {
        using T = typename std::decay_t<decltype(list)>::value_type;
        // An empty list is grown first because list[0] needs an element.
        if (list.empty()) list.resize(1);
        list[0] = T();
    });
}
