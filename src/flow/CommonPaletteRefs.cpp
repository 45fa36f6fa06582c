/*
 * Narrows one command in place through checks chosen by its kind, then calls itself for the
 * commands of its nested flows, so the recursion goes as deep as the flows nest.
 */
#include "flow/CommonPaletteRefs.h"

#include "flow/FlowRecords.h"
#include "refs/PaletteKinds.h"

void KeepToCommonPalette(cEdCommand& c) {
    const eCommandKind kind = c.Kind();
    if ((kind == kCmdShot || kind == kCmdSword) && c.m_Shot && c.m_Shot->m_ItemPalette == kItemPaletteStage) {
        c.m_Shot->m_ItemPalette = kItemPaletteNone;
        c.m_Shot->m_Item = 0;
    }
    if ((kind == kCmdSummonBlock || kind == kCmdSummonChara || kind == kCmdSummonItem) && c.m_Shot &&
        c.m_Shot->m_Palette == kSummonStage) {
        c.m_Shot->m_Palette = kSummonCommon;
        c.m_Shot->m_Record = 1;
    }
    // The size is tested first, since the vector may be shorter than two.
    if (kind == kCmdObtainItem && c.m_Params.size() >= 2 && c.m_Params[0] == kPaletteStage) {
        c.m_Params[0] = kPaletteCommon;
        c.m_Params[1] = 1;
    }
    for (cEdFlow& flow : c.m_Flows) {
        for (cEdCommand& nested : flow.m_Commands) KeepToCommonPalette(nested);
    }
}
