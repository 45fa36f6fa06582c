#include "ui/command/CommandList.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "flow/CommandDefaults.h"
#include "flow/FlowClipboards.h"
#include "flow/FlowEditRows.h"
#include "platform/Shell.h"
#include "ui/command/CommandChooser.h"
#include "ui/command/CommandDialog.h"
#include "ui/controls/RecordList.h"

namespace ui {
namespace {

cListSelection ToCore(const ctl::cListSelection& sel) { return {sel.caret, sel.selected}; }
ctl::cListSelection FromCore(const cListSelection& sel) { return {sel.m_Caret, sel.m_Lines}; }

// The commands behind the record list: every operation follows the
// flow-editing rules. Inserting is the command list's own (the chooser and
// the kind's dialog come first).
class cCommandRecords final : public cListRecords {
public:
    cCommandRecords(std::vector<cEdCommand>& commands, const cCommandListContext& context)
        : m_Commands(commands), m_Context(context) {}

    std::size_t Size() const override { return m_Commands.size(); }
    std::vector<std::string> Lines(const ctl::cListShape&) const override { return CommandListLines(m_Commands); }
    bool Run(ctl::eListCommand command, const ctl::cListShape&, ctl::cListSelection& sel) override {
        const cListSelection in = ToCore(sel);
        cEditResult result = cEditResult::Refused(in);
        switch (command) {
            case ctl::eListCommand::kCut:
                result = CutRows(m_Commands, in);
                break;
            case ctl::eListCommand::kCopy:
                result = CopyRows(m_Commands, in);
                break;
            case ctl::eListCommand::kPaste:
                result = PasteCommands(m_Commands, in, m_Context);
                break;
            case ctl::eListCommand::kDelete:
                result = DeleteRows(m_Commands, in);
                break;
            default:
                break;
        }
        sel = FromCore(result.selection);
        return result.Done();
    }
    bool ClipboardFilled() const override { return !g_FlowClipboards.m_Commands.empty(); }
    bool ChangeCount(const ctl::cListShape&, ctl::cListSelection&, int) override { return false; }
    bool MoveRange(const ctl::cRangeMove&, std::size_t) override { return false; }

private:
    std::vector<cEdCommand>& m_Commands;
    const cCommandListContext& m_Context;
};

}  // namespace

cCommandList::cCommandList(QWidget* parent) : QWidget(parent), m_List(new cRecordList(this)) {
    auto* insert = new QPushButton(QStringLiteral("挿入"), this);
    auto* edit = new QPushButton(QStringLiteral("編集"), this);
    auto* remove = new QPushButton(QStringLiteral("削除"), this);
    for (QPushButton* button : {insert, edit, remove}) button->setAutoDefault(false);
    connect(insert, &QPushButton::clicked, this, &cCommandList::InsertNew);
    connect(edit, &QPushButton::clicked, this, &cCommandList::EditChosen);
    connect(remove, &QPushButton::clicked, this, [this] { m_List->Run(ctl::eListCommand::kDelete); });
    connect(m_List, &QListWidget::itemDoubleClicked, this, &cCommandList::EditChosen);
    connect(m_List, &cRecordList::recordsChanged, this, &cCommandList::changed);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(insert);
    buttons->addWidget(edit);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_List, 1);
    column->addLayout(buttons);
}

void cCommandList::Bind(std::vector<cEdCommand>& commands, const cCommandListContext& context) {
    m_Commands = &commands;
    m_Context = context;
    ctl::cListShape shape;
    shape.bMultiSelect = true;
    shape.bExtraLine = true;  // the place to insert or paste at the end
    m_List->Bind(std::make_unique<cCommandRecords>(commands, m_Context), shape, ctl::eListMode::kInsertDelete);
    // The menu's "新規挿入" opens the chooser as the button does; a command list has no insert key.
    if (QAction* insert = m_List->CommandAction(ctl::eListCommand::kInsert)) {
        insert->setShortcut(QKeySequence());
        disconnect(insert, &QAction::triggered, nullptr, nullptr);
        connect(insert, &QAction::triggered, this, &cCommandList::InsertNew);
    }
}

void cCommandList::Refill() { m_List->Refill(); }

cRecordList* cCommandList::List() const { return m_List; }

void cCommandList::InsertNew() {
    if (!m_Commands || !CanInsertRow(*m_Commands)) {
        platform::Shell().Beep();
        return;
    }
    const std::optional<int> kind = ChooseCommandKind(window(), m_Context.m_Host);
    if (!kind) return;
    cEdCommand command = cmd::NewCommand(m_Context.m_Host, *kind);
    if (!EditCommand(window(), command, m_Context, true)) return;
    const std::optional<cEdCommand> listed = CommandForList(command, m_Context);
    if (!listed) return;
    const cEditResult result = InsertCommand(*m_Commands, ToCore(m_List->Selection()), *listed);
    if (!result.Done()) {
        platform::Shell().Beep();
        return;
    }
    m_List->Refill();
    m_List->Select(FromCore(result.selection));
    emit changed();
}

void cCommandList::EditChosen() {
    const int index = m_List->EditedRecord();
    if (!m_Commands || index < 0) {
        platform::Shell().Beep();
        return;
    }
    cEdCommand copy = (*m_Commands)[static_cast<std::size_t>(index)];
    if (!EditCommand(window(), copy, m_Context, false)) return;
    std::optional<cEdCommand> listed = CommandForList(copy, m_Context);
    if (!listed) return;
    (*m_Commands)[static_cast<std::size_t>(index)] = std::move(*listed);
    m_List->Refill();
    emit changed();
}

}  // namespace ui
