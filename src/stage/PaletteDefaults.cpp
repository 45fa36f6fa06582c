/*
 * Tops up each palette list to at least two entries and reports, by list position, where entry 1
 * had to be made.
 */
#include "stage/PaletteDefaults.h"

#include "stage/PaletteListsFile.h"

std::array<bool, 3> AddDefaultEntries(cPaletteLists& lists, const cEdProjectOption& option) {
    std::array<bool, 3> added{};
    std::size_t kind = 0;
    ForEachList(lists, [&](auto& list) {
        using T = typename std::decay_t<decltype(list)>::value_type;
        if (list.empty()) list.emplace_back();
        // A list that was empty reaches this check with one entry, so it is reported too.
        if (list.size() < 2) {
            T entry = option.Template<T>();
            entry.inheritSource = kInheritNone;
            entry.paletteIndex = 0;
            list.push_back(std::move(entry));
            added[kind] = true;
        }
        ++kind;
    });
    return added;
}
