#include "ui/flow/CondList.h"

#include <QAction>
#include <QVBoxLayout>

#include "flow/CondEdit.h"
#include "flow/FlowEditRows.h"
#include "platform/Shell.h"
#include "ui/controls/RecordList.h"
#include "ui/flow/CondDialog.h"
#include "ui/flow/CondKindChooser.h"
#include "ui/flow/FlowListRecords.h"
#include "ui/flow/RowListFrame.h"

namespace ui {

cCondList::cCondList(QWidget* parent) : QWidget(parent), m_Frame(new cRowListFrame(true, true, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Frame);
    connect(m_Frame, &cRowListFrame::insertRequested, this, &cCondList::Insert);
    connect(m_Frame, &cRowListFrame::editRequested, this, &cCondList::Edit);
    connect(m_Frame->List(), &cRecordList::recordsChanged, this, &cCondList::changed);
}

void cCondList::Bind(std::vector<cEdCond>& conds, eCondOwner owner) {
    m_Conds = &conds;
    m_Owner = owner;
    const eTargetWording wording = WordingOf(owner);
    BindFlowList<cEdCond>(
        *m_Frame->List(), conds, [wording](const std::vector<cEdCond>& v) { return CondListLines(v, wording); },
        [owner](std::vector<cEdCond>& v, const ::cListSelection& sel) { return PasteConds(v, sel, owner); });
    m_Frame->TakeInsert();
    // A paste refused with its message has neither a beep nor a change to report.
    if (QAction* paste = List()->CommandAction(ctl::eListCommand::kPaste)) {
        paste->disconnect(List());
        connect(paste, &QAction::triggered, this, &cCondList::Paste);
    }
}

void cCondList::Refill() { m_Frame->List()->Refill(); }

cRecordList* cCondList::List() const { return m_Frame->List(); }

void cCondList::Insert() {
    if (!m_Conds) return;
    if (!CanInsertRow(*m_Conds)) {
        platform::Shell().Beep();
        return;
    }
    const int kind = ChooseCondKind(this, m_Owner);
    if (kind == 0) return;
    cEdCond cond = cond::NewCond(kind);
    if (!EditCond(this, cond, m_Owner)) return;
    const ::cListSelection sel = ToFlowSelection(List()->Selection());
    if (ShowEditResult(*List(), InsertCond(*m_Conds, sel, m_Owner, cond))) emit changed();
}

void cCondList::Paste() {
    if (!m_Conds) return;
    const ::cListSelection sel = ToFlowSelection(List()->Selection());
    if (ShowEditResult(*List(), PasteConds(*m_Conds, sel, m_Owner))) emit changed();
}

void cCondList::Edit(int index) {
    if (!EditCond(this, m_Conds->at(static_cast<std::size_t>(index)), m_Owner)) return;
    Refill();
    emit changed();
}

}  // namespace ui
