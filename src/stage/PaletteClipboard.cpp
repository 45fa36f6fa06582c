/*
 * Keeps the clipboard's remembered index on the same entry while its list grows or shrinks;
 * changes to other lists are ignored.
 */
#include "stage/PaletteClipboard.h"

void cPaletteClipboard::Inserted(ePaletteObject kind, ePaletteKind palette, std::size_t position) {
    if (SameList(kind, palette) && m_Index >= position) ++m_Index;
}

void cPaletteClipboard::Deleted(ePaletteObject kind, ePaletteKind palette, std::size_t position) {
    if (!SameList(kind, palette)) return;
    if (m_Index == position)
        Clear();
    else if (m_Index > position)
        --m_Index;
}
