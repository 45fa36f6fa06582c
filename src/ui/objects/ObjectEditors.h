#pragma once
// The data dialogs as the core opens them: for a placed object (the
// parameter-editing tool, a right double click on the canvas) and for a
// palette entry ("編集", a right click in mode 0). Each runs over the owner
// with the other editor windows disabled. While it lives it is the editor
// the core uses.
#include "objects/ObjectDraft.h"
#include "platform/Installed.h"
#include "stage/EditState.h"
#include "stage/PaletteEntryEditor.h"

class QWidget;

namespace ui {

class cObjectEditors : public cPlacedObjectEditor, public cPaletteEntryEditor {
public:
    explicit cObjectEditors(QWidget* owner);
    cObjectEditors(const cObjectEditors&) = delete;
    cObjectEditors& operator=(const cObjectEditors&) = delete;

    bool Edit(cEdBlock& record) override;
    bool Edit(cEdChara& record) override;
    bool Edit(cEdItem& record) override;
    eEntryEditEnd Edit(cEdBlock& entry, ePaletteKind palette, std::size_t index) override;
    eEntryEditEnd Edit(cEdChara& entry, ePaletteKind palette, std::size_t index) override;
    eEntryEditEnd Edit(cEdItem& entry, ePaletteKind palette, std::size_t index) override;

private:
    template <class T>
    eEntryEditEnd Run(T& record, eObjectContext context, std::size_t index);

    QWidget* m_Owner;
    int m_StepPage = 0;  // "←"/"→" open the neighbour on the page they were pressed on
    platform::cInstalled<cPlacedObjectEditor> m_InstalledPlaced;
    platform::cInstalled<cPaletteEntryEditor> m_InstalledEntry;
};

}  // namespace ui
