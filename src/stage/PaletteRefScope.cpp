/*
 * Keeps, for each thread and kind of palette, the state that references are measured against.
 * Opening a scope saves the current state and replaces it, and closing puts the saved one back, so
 * nested scopes must close in reverse order.
 */
#include "stage/PaletteRefScope.h"

#include <limits>

#include "stage/PaletteLists.h"

namespace {

// Stage files are read on a worker thread; each thread has its own scopes.
thread_local cPaletteRefScope::cState tl_Scopes[2];

}  // namespace

cPaletteRefScope::cPaletteRefScope(ePaletteKind palette, const cPaletteLists* lists)
    : m_Palette(palette), m_Previous(tl_Scopes[palette]) {
    tl_Scopes[palette] = {true, lists};
}

cPaletteRefScope::~cPaletteRefScope() { tl_Scopes[m_Palette] = m_Previous; }

std::optional<int> cPaletteRefScope::Count(ePaletteKind palette, ePaletteObject object) {
    const cState& scope = tl_Scopes[palette];
    if (!scope.open) return std::nullopt;
    // The largest int stands for "no limit", unlike a named but empty list, which gives 0.
    if (!scope.lists) return std::numeric_limits<int>::max();
    return PaletteListCount(*scope.lists, object);
}

int PaletteListCount(const cPaletteLists& lists, ePaletteObject object) {
    return static_cast<int>(object == kPaletteBlocks   ? lists.m_Blocks.size()
                            : object == kPaletteCharas ? lists.m_Charas.size()
                                                       : lists.m_Items.size());
}
