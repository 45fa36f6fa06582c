#pragma once
// The palette windows' clipboard: one entry at a time, of the kind of the
// current layer, with where it came from so that a cut can be completed and
// the remembered index follows inserts and deletes in its list.
#include <cstddef>

#include "database/BlockRecord.h"
#include "database/CharaRecord.h"
#include "database/ItemRecord.h"
#include "database/ObjectKind.h"
#include "refs/PaletteKinds.h"

class cPaletteClipboard {
public:
    // Takes a copy of entry `index` of `palette`; a cut is completed by the
    // next insert of the copied data.
    template <class T>
    void Take(const T& entry, ePaletteKind palette, std::size_t index, bool cut) {
        PerKind<T>(m_Block, m_Chara, m_Item) = entry;
        m_Kind = ObjectKindOf<T>();
        m_Palette = palette;
        m_Index = index;
        m_Filled = true;
        m_Cut = cut;
    }
    void Clear() { m_Filled = m_Cut = false; }

    // Filled with an entry of `kind`.
    bool Holds(ePaletteObject kind) const { return m_Filled && m_Kind == kind; }
    bool Cut() const { return m_Filled && m_Cut; }
    ePaletteKind Palette() const { return m_Palette; }
    std::size_t Index() const { return m_Index; }
    template <class T>
    const T& Record() const {
        return PerKind<T>(m_Block, m_Chara, m_Item);
    }

    // Bookkeeping of the remembered index when list `kind` of `palette`
    // changes: an entry inserted at or before it moves it up; deleting an
    // entry before it moves it down, deleting it empties the clipboard.
    void Inserted(ePaletteObject kind, ePaletteKind palette, std::size_t position);
    void Deleted(ePaletteObject kind, ePaletteKind palette, std::size_t position);

private:
    bool SameList(ePaletteObject kind, ePaletteKind palette) const { return Holds(kind) && m_Palette == palette; }

    cEdBlock m_Block;
    cEdChara m_Chara;
    cEdItem m_Item;
    ePaletteObject m_Kind = kPaletteBlocks;
    ePaletteKind m_Palette = kPaletteCommon;
    std::size_t m_Index = 0;
    bool m_Filled = false;
    bool m_Cut = false;
};
