#pragma once
// The data dialog of a palette entry, which the editor's windows provide. It
// works on a copy, is told which palette the entry belongs to (a stage entry
// may inherit, a common one may not) and returns true when closed with OK.
#include "database/BlockRecord.h"
#include "database/CharaRecord.h"
#include "database/ItemRecord.h"
#include "refs/PaletteKinds.h"

class cPaletteEntryEditor {
public:
    virtual ~cPaletteEntryEditor() = default;
    virtual bool Edit(cEdBlock& entry, ePaletteKind palette) = 0;
    virtual bool Edit(cEdChara& entry, ePaletteKind palette) = 0;
    virtual bool Edit(cEdItem& entry, ePaletteKind palette) = 0;
};
// None until the windows install theirs: palette entries cannot be edited then.
void SetPaletteEntryEditor(cPaletteEntryEditor* editor);
cPaletteEntryEditor* PaletteEntryEditor();
