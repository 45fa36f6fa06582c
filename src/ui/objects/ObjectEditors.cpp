/*
 * Opens the data sheet for a block, character or item and writes the result back. The Edit
 * overloads choose the context and share Run, which also carries the page from one sheet to the
 * next when the user steps between entries.
 */
#include "ui/objects/ObjectEditors.h"

#include "ui/objects/ObjectSheet.h"
#include "ui/platform/WindowRegistry.h"

namespace ui {

cObjectEditors::cObjectEditors(QWidget* owner) : m_Owner(owner), m_InstalledPlaced(*this), m_InstalledEntry(*this) {}

template <class T>
eEntryEditEnd cObjectEditors::Run(T& record, eObjectContext context, std::size_t index) {
    cObjectSheet<T> sheet(record, context, index, m_Owner);
    sheet.SetCurrentPage(m_StepPage);
    // Used up at once, so after OK or cancel the next sheet starts on page 0.
    m_StepPage = 0;
    RunModal(sheet, kDisableOthers);
    const eEntryEditEnd end = sheet.End();
    // Leaves before the assignment below, so cancelling keeps the caller's record unchanged.
    if (end == eEntryEditEnd::kCancel) return end;
    // Stepping away from page 2 stores 2 here, and the next Run opens there.
    if (end != eEntryEditEnd::kOk) m_StepPage = sheet.CurrentPage();
    record = sheet.Record();
    return end;
}

bool cObjectEditors::Edit(cEdBlock& record) { return Run(record, eObjectContext::kPlaced, 0) == eEntryEditEnd::kOk; }
bool cObjectEditors::Edit(cEdChara& record) { return Run(record, eObjectContext::kPlaced, 0) == eEntryEditEnd::kOk; }
bool cObjectEditors::Edit(cEdItem& record) { return Run(record, eObjectContext::kPlaced, 0) == eEntryEditEnd::kOk; }

namespace {

eObjectContext EntryContext(ePaletteKind palette) {
    return palette == kPaletteStage ? eObjectContext::kStageEntry : eObjectContext::kCommonEntry;
}

}  // namespace

eEntryEditEnd cObjectEditors::Edit(cEdBlock& entry, ePaletteKind palette, std::size_t index) {
    return Run(entry, EntryContext(palette), index);
}
eEntryEditEnd cObjectEditors::Edit(cEdChara& entry, ePaletteKind palette, std::size_t index) {
    return Run(entry, EntryContext(palette), index);
}
eEntryEditEnd cObjectEditors::Edit(cEdItem& entry, ePaletteKind palette, std::size_t index) {
    return Run(entry, EntryContext(palette), index);
}

}  // namespace ui
