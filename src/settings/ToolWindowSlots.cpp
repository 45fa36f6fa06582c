/*
 * Turns the three view options into reads and writes of the shown flags in the configuration's
 * placement records. Both public functions go through Placements, so reading and writing agree on
 * the records an option covers.
 */
#include "settings/ToolWindowSlots.h"

#include <cstddef>
#include <vector>

namespace {

// The block window must stay first in the palette list, because ViewShown reads only the front
// record while SetViewShown writes them all.
std::vector<int> Placements(eViewOption option) {
    switch (option) {
        case eViewOption::kCommonPalettes:
        case eViewOption::kStagePalettes: {
            const ePaletteKind palette = option == eViewOption::kCommonPalettes ? kPaletteCommon : kPaletteStage;
            return {PalettePlacement(palette, kPaletteBlocks), PalettePlacement(palette, kPaletteCharas),
                    PalettePlacement(palette, kPaletteItems)};
        }
        case eViewOption::kGroupInfo:
            break;
    }
    return {kPlacementGroupInfo};
}

}  // namespace

bool ViewShown(const cEdEditConfig& config, eViewOption option) {
    return config.m_Placements[static_cast<std::size_t>(Placements(option).front())].m_Shown != 0;
}

void SetViewShown(cEdEditConfig& config, eViewOption option, bool shown) {
    for (int index : Placements(option)) config.m_Placements[static_cast<std::size_t>(index)].m_Shown = shown ? 1 : 0;
}
