/*
 * Maps an object's kind to its condition owner, and a dialog's context to the palette it steps
 * through.
 */
#include "objects/ObjectOwners.h"

eCondOwner CondOwnerOf(ePaletteObject kind) {
    switch (kind) {
        case kPaletteBlocks:
            return eCondOwner::kBlock;
        case kPaletteCharas:
            return eCondOwner::kChara;
        case kPaletteItems:
            return eCondOwner::kItem;
    }
    // Reached only by a value outside the three kinds.
    return eCondOwner::kChara;
}

ePaletteKind EntryPalette(eObjectContext context) {
    return context == eObjectContext::kStageEntry ? kPaletteStage : kPaletteCommon;
}
