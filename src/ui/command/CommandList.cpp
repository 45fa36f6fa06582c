/*
 * Connects a row list's buttons to the command dialogs and to the vector given to Bind. Insert and
 * edit both work on a local command, pass it through CommandForList and only then touch the
 * vector, so a cancelled dialog leaves it as it was. Each path that changes the vector ends in the
 * changed signal.
 */
#include "ui/command/CommandList.h"

#include <QVBoxLayout>

#include "flow/CommandDefaults.h"
#include "flow/FlowEditRows.h"
#include "platform/Shell.h"
#include "ui/command/CommandChooser.h"
#include "ui/command/CommandDialog.h"
#include "ui/controls/RecordList.h"
#include "ui/flow/FlowListRecords.h"
#include "ui/flow/RowListFrame.h"

namespace ui {

cCommandList::cCommandList(QWidget* parent) : QWidget(parent), m_Frame(new cRowListFrame(true, true, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Frame);
    connect(m_Frame, &cRowListFrame::insertRequested, this, &cCommandList::InsertNew);
    connect(m_Frame, &cRowListFrame::editRequested, this, &cCommandList::Edit);
    connect(m_Frame->List(), &cRecordList::recordsChanged, this, &cCommandList::changed);
}

// Keeps a pointer to the vector and a copy of the context. The paste lambda reads m_Context when
// it runs, so it uses the context of the latest Bind.
void cCommandList::Bind(std::vector<cEdCommand>& commands, const cCommandListContext& context) {
    m_Commands = &commands;
    m_Context = context;
    BindFlowList<cEdCommand>(
        *List(), commands, CommandListLines,
        [this](std::vector<cEdCommand>& v, const ::cListSelection& sel) { return PasteCommands(v, sel, m_Context); });
    m_Frame->TakeInsert();
}

void cCommandList::Refill() { List()->Refill(); }

cRecordList* cCommandList::List() const { return m_Frame->List(); }

void cCommandList::InsertNew() {
    if (!m_Commands) return;
    // Asked before any dialog opens, so that nobody fills in a command the list has no room for.
    if (!CanInsertRow(*m_Commands)) {
        platform::Shell().Beep();
        return;
    }
    const std::optional<int> kind = ChooseCommandKind(window(), m_Context.m_Host);
    if (!kind) return;
    cEdCommand command = cmd::NewCommand(m_Context.m_Host, *kind);
    if (!EditCommand(window(), command, m_Context, true)) return;
    const std::optional<cEdCommand> listed = CommandForList(command, m_Context);
    if (!listed) return;
    // Read only after the dialogs have closed, just before the insertion that uses it.
    const ::cListSelection sel = ToFlowSelection(List()->Selection());
    if (ShowEditResult(*List(), InsertCommand(*m_Commands, sel, *listed))) emit changed();
}

// at() throws for an index outside the vector, so the unchecked write below is reached only with a
// valid one.
void cCommandList::Edit(int index) {
    cEdCommand copy = m_Commands->at(static_cast<std::size_t>(index));
    if (!EditCommand(window(), copy, m_Context, false)) return;
    std::optional<cEdCommand> listed = CommandForList(copy, m_Context);
    if (!listed) return;
    (*m_Commands)[static_cast<std::size_t>(index)] = std::move(*listed);
    Refill();
    emit changed();
}

}  // namespace ui
