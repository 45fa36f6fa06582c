#include "ui/flow/KeyCondList.h"

#include <QVBoxLayout>

#include "flow/FlowEdit.h"
#include "flow/FlowEditRows.h"
#include "flow/KeyCondEdit.h"
#include "platform/Shell.h"
#include "ui/controls/RecordList.h"
#include "ui/flow/FlowListRecords.h"
#include "ui/flow/KeyCondDialog.h"
#include "ui/flow/RowListFrame.h"

namespace ui {

cKeyCondList::cKeyCondList(QWidget* parent) : QWidget(parent), m_Frame(new cRowListFrame(true, true, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Frame);
    connect(m_Frame, &cRowListFrame::insertRequested, this, &cKeyCondList::Insert);
    connect(m_Frame, &cRowListFrame::editRequested, this, &cKeyCondList::Edit);
    connect(m_Frame->List(), &cRecordList::recordsChanged, this, &cKeyCondList::changed);
}

void cKeyCondList::Bind(std::vector<cEdKeyCond>& keyConds) {
    m_KeyConds = &keyConds;
    BindFlowList<cEdKeyCond>(*m_Frame->List(), keyConds, KeyCondListLines, PasteKeyConds);
    m_Frame->TakeInsert();
}

void cKeyCondList::Refill() { m_Frame->List()->Refill(); }

cRecordList* cKeyCondList::List() const { return m_Frame->List(); }

void cKeyCondList::Insert() {
    if (!m_KeyConds) return;
    if (!CanInsertRow(*m_KeyConds)) {
        platform::Shell().Beep();
        return;
    }
    cEdKeyCond keyCond = keycond::NewKeyCond();
    if (!EditKeyCond(this, keyCond)) return;
    const ::cListSelection sel = ToFlowSelection(List()->Selection());
    if (ShowEditResult(*List(), InsertKeyCond(*m_KeyConds, sel, keyCond))) emit changed();
}

void cKeyCondList::Edit(int index) {
    if (!EditKeyCond(this, m_KeyConds->at(static_cast<std::size_t>(index)))) return;
    Refill();
    emit changed();
}

}  // namespace ui
