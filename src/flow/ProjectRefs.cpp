/*
 * Answers how many records a list holds and how long a sword type lasts, reading the database and
 * stage of g_Project.
 */
#include "flow/ProjectRefs.h"

#include "app/Project.h"
#include "stage/PaletteRefScope.h"

int DatabaseCount(eDbList list) {
    int count = 0;
    int position = 0;
    g_Project.m_Database.ForEachList([&](auto& items) {
        // The enumerators of eDbList must follow the visiting order of ForEachList; a list that is
        // never reached counts 0.
        if (position++ == static_cast<int>(list)) count = static_cast<int>(items.size());
    });
    return count;
}

std::optional<int> SwordTypeTime(int index) {
    const auto& types = g_Project.m_Database.m_SwordTypes;
    if (!InList(index, static_cast<int>(types.size()))) return std::nullopt;
    return types[static_cast<std::size_t>(index)].TotalTime();
}

int PaletteCount(ePaletteKind palette, ePaletteObject object) {
    // A count supplied by cPaletteRefScope takes precedence over the project's own palettes.
    if (auto scoped = cPaletteRefScope::Count(palette, object)) return *scoped;
    return PaletteListCount(palette == kPaletteCommon ? CommonPaletteLists() : g_Project.m_Stage.m_Palette, object);
}
