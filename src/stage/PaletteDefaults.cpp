#include "stage/PaletteDefaults.h"

#include "stage/PaletteListsFile.h"

void AddDefaultEntries(cPaletteLists& lists, const cEdProjectOption& option) {
    ForEachList(lists, [&](auto& list) {
        using T = typename std::decay_t<decltype(list)>::value_type;
        if (list.empty()) list.emplace_back();
        if (list.size() >= 2) return;
        T entry = option.Template<T>();
        entry.inheritSource = kInheritNone;
        entry.paletteIndex = 0;
        list.push_back(std::move(entry));
    });
}
