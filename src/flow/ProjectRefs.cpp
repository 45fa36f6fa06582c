#include "flow/ProjectRefs.h"

#include "app/Project.h"

int DatabaseCount(eDbList list) { return g_Project.m_DatabaseSizes.m_Count[static_cast<std::size_t>(list)]; }

std::optional<int> SwordTypeTime(int index) {
    const std::vector<int>& times = g_Project.m_DatabaseSizes.m_SwordTimes;
    if (!InList(index, static_cast<int>(times.size()))) return std::nullopt;
    return times[static_cast<std::size_t>(index)];
}

int PaletteCount(ePaletteKind palette, ePaletteObject object) {
    return g_Project.m_PaletteSizes.Count(palette, object);
}
