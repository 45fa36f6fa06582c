/*
 * Shows a list of flows beside the details of the one being edited. ShowFlow copies that flow into
 * m_Working, which the detail controls edit, and FlowEdited copies it back into the bound vector
 * and refreshes the list. Bind has to come first: without a vector, ShowFlow and Refill do
 * nothing. EditFlowsWindow puts the page in a modal window over a copy of the flows.
 */
#include "ui/flow/FlowPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "flow/FlowEditRows.h"
#include "flow/FlowPageRows.h"
#include "ui/controls/DialogButtons.h"
#include "ui/controls/FlowListRecords.h"
#include "ui/controls/RecordList.h"
#include "ui/controls/RowListFrame.h"
#include "ui/flow/CommandList.h"
#include "ui/flow/CondList.h"
#include "ui/flow/KeyCondList.h"
#include "ui/controls/RowsPage.h"
#include "ui/platform/SjisText.h"

namespace ui {
namespace {

QGroupBox* Group(const char* utf8, QWidget* parent) { return new QGroupBox(Text(utf8), parent); }

}  // namespace

cFlowPage::cFlowPage(QWidget* parent) : QWidget(parent), m_Flows(new cRowListFrame(false, false, this)) {
    setObjectName(QStringLiteral("FlowPage"));
    auto* flows = Group("フロー", this);
    (new QVBoxLayout(flows))->addWidget(m_Flows);
    m_Flows->setMinimumWidth(160);
    // The extra line is wider than any flow row: it may be cut off.
    m_Flows->List()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(flows);
    layout->addWidget(MakeDetail(), 1);
    connect(m_Flows->List(), &cRecordList::recordChosen, this, &cFlowPage::ShowFlow);
    connect(m_Flows->List(), &cRecordList::recordsChanged, this, [this] {
        // Rows came or went: the caret may stand on another flow now.
        ShowFlow(m_Flows->List()->EditedRecord());
        emit changed();
    });
}

// Builds the rows pages and lists over the one m_Working, with their changes all led to
// FlowEdited. The command list is not bound here, since its context is known only in Bind.
QWidget* cFlowPage::MakeDetail() {
    m_Detail = new QWidget(this);
    m_Head = new cRowsPage<cEdFlow>(FlowHeadRows(), m_Working, m_Detail);
    m_CondFields = new cRowsPage<cEdFlow>(FlowCondRows(), m_Working, m_Detail);
    m_KeyFields = new cRowsPage<cEdFlow>(FlowKeyRows(), m_Working, m_Detail);
    m_Conds = new cCondList(m_Detail);
    m_KeyConds = new cKeyCondList(m_Detail);
    m_Commands = new cCommandList(m_Detail);
    m_Note = new QLabel(m_Detail);
    m_Note->setObjectName(QStringLiteral("TimingNote"));
    m_Note->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* conds = Group("基本条件", m_Detail);
    auto* condLayout = new QVBoxLayout(conds);
    condLayout->addWidget(m_Conds, 1);
    condLayout->addWidget(m_CondFields);
    auto* keys = Group("キー条件", m_Detail);
    auto* keyLayout = new QVBoxLayout(keys);
    keyLayout->addWidget(m_KeyConds, 1);
    keyLayout->addWidget(m_KeyFields);
    auto* commands = Group("コマンド", m_Detail);
    auto* commandLayout = new QVBoxLayout(commands);
    commandLayout->addWidget(m_Commands, 1);
    commandLayout->addWidget(m_Note);

    // Room for a few conditions and a screenful of commands, within a small screen.
    m_Conds->List()->AskRoomFor(4);
    m_KeyConds->List()->AskRoomFor(4);
    m_Commands->List()->AskRoomFor(8);

    auto* grid = new QGridLayout(m_Detail);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_Head, 0, 0, Qt::AlignLeft);
    grid->addWidget(conds, 1, 0);
    grid->addWidget(keys, 1, 1);
    grid->addWidget(commands, 2, 0, 1, 2);
    // With room to spare, the commands get about three times the height of the conditions: 600
    // dots would go roughly 150 to 450.
    grid->setRowStretch(1, 1);
    grid->setRowStretch(2, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    for (cRowsPageBase* fields : {m_Head, m_CondFields, m_KeyFields}) {
        connect(fields, &cRowsPageBase::changed, this, &cFlowPage::FlowEdited);
    }
    connect(m_Conds, &cCondList::changed, this, &cFlowPage::FlowEdited);
    connect(m_KeyConds, &cKeyCondList::changed, this, &cFlowPage::FlowEdited);
    connect(m_Commands, &cCommandList::changed, this, &cFlowPage::FlowEdited);
    // One binding is enough, because ShowFlow assigns into the same m_Working and then refills the
    // lists.
    m_Conds->Bind(m_Working.m_Conds, eCondOwner::kFlow);
    m_KeyConds->Bind(m_Working.m_KeyConds);
    return m_Detail;
}

// Replaces the caller's vector with what OpenFlowList returns, then keeps a pointer to it, so the
// vector must stay alive while the page uses it.
void cFlowPage::Bind(std::vector<cEdFlow>& flows, const cFlowListContext& context) {
    flows = OpenFlowList(flows, context);
    m_FlowVector = &flows;
    m_Context = context;
    // With no flow current, FlowEdited returns early, so nothing that happens during the binding
    // can write the old working flow into the new vector.
    m_Index = -1;
    m_Commands->Bind(m_Working.m_Commands, {kHostFlow, context.m_bCommonPaletteEntry});
    // The lambdas take the context by value because they are called after Bind has returned.
    BindFlowList<cEdFlow>(
        *m_Flows->List(), flows, FlowListLines,
        [context](std::vector<cEdFlow>& v, const ::cListSelection& sel) { return PasteFlows(v, sel, context); },
        [context](std::vector<cEdFlow>& v, const ::cListSelection& sel) { return InsertFlow(v, sel, context); });
    ShowFlow(m_Flows->List()->EditedRecord());
}

void cFlowPage::SetInherited(bool bInherited) {
    m_bInherited = bInherited;
    ApplyState();
}

// Reads the list and the current flow again from the vector, for use when the flows were changed
// from elsewhere.
void cFlowPage::Refill() {
    if (!m_FlowVector) return;
    m_Flows->List()->Refill();
    ShowFlow(m_Flows->List()->EditedRecord());
}

// An index outside the vector becomes -1: with three flows, both 3 and -1 show an empty flow, and
// ApplyState then disables the details. m_Working is replaced before the controls load, since they
// read from it.
void cFlowPage::ShowFlow(int index) {
    if (!m_FlowVector) return;
    m_Index = index >= 0 && index < static_cast<int>(m_FlowVector->size()) ? index : -1;
    m_Working = m_Index >= 0 ? (*m_FlowVector)[static_cast<std::size_t>(m_Index)] : cEdFlow();
    for (cRowsPageBase* fields : {m_Head, m_CondFields, m_KeyFields}) fields->Load();
    m_Conds->Refill();
    m_KeyConds->Refill();
    m_Commands->Refill();
    ApplyState();
}

// Without a current flow there is no place to write to, so the edit is not stored.
void cFlowPage::FlowEdited() {
    if (m_Index < 0) return;
    // A new timing may have cleared the group the head still shows.
    m_Head->Load();
    (*m_FlowVector)[static_cast<std::size_t>(m_Index)] = m_Working;
    // The list makes its lines from the vector, so the working flow must be written back before
    // this.
    m_Flows->List()->Refill();
    ApplyState();
    emit changed();
}

// Sets what can be edited from the working flow, the context and the inherited flag. It has to run
// after a change to any of these, since nothing else updates the enabling or the timing note.
void cFlowPage::ApplyState() {
    const cFlowPageState state = FlowPageState(m_Working, m_Context, m_bInherited);
    m_Flows->setEnabled(state.bControls);
    m_Detail->setEnabled(state.bControls && m_Index >= 0);
    m_Head->AllowRow(kFlowIdRow, state.bId);
    m_Head->AllowRow(kFlowGroupRow, state.bGroup);
    m_Note->setText(FromSjis(*state.timingNote));
}

bool EditFlowsWindow(QWidget* parent, std::vector<cEdFlow>& flows, const cFlowListContext& context) {
    QDialog window(parent);
    window.setObjectName(QStringLiteral("FlowDataWindow"));
    window.setWindowTitle(Text("フローデータ"));
    // The page writes each edit into its vector at once, so it gets a copy; cancelling simply
    // drops it, and OK moves it over the caller's flows.
    std::vector<cEdFlow> working = flows;
    auto* page = new cFlowPage(&window);
    page->Bind(working, context);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(page);
    layout->addWidget(OkCancelButtons(&window));
    window.resize(900, 720);
    if (window.exec() != QDialog::Accepted) return false;
    flows = std::move(working);
    return true;
}

}  // namespace ui
