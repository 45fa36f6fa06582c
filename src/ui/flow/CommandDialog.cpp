#include "ui/flow/CommandDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Messages.h"
#include "flow/CommandDefaults.h"
#include "flow/CommandPanels.h"
#include "flow/CommandParamsLayout.h"
#include "flow/CommandParamsSpeed.h"
#include "ui/controls/DialogButtons.h"
#include "ui/flow/CodePanel.h"
#include "ui/flow/CommandField.h"
#include "ui/flow/VariableLists.h"
#include "ui/platform/QtShell.h"
#include "ui/platform/SjisText.h"

namespace ui {
namespace {

// The longest dialogs (shots, messages, status operations) continue in a
// further column rather than growing taller than a small screen.
constexpr int kLinesPerColumn = 19;
// Rows that read as one sentence (a status operation's two sides and its
// operator) go on in a further line after this many controls.
constexpr int kControlsPerLine = 5;

QLabel* NoteLabel(const std::string& sjis, QWidget* parent) {
    auto* label = new QLabel(FromSjis(sjis), parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

cCommandDialog::cCommandDialog(QWidget* parent, const cEdCommand& command, const cCommandListContext& context,
                               bool bNew)
    : QDialog(parent), m_Working(command), m_Context(context) {
    if (!bNew) cmd::PrepareForDialog(m_Working);
    setWindowTitle(FromSjis(CommandKindName(m_Working.Kind())));

    auto* column = new QVBoxLayout(this);
    column->addWidget(FieldsPanel());
    column->addWidget(NotesPanel());
    switch (ExtraPanelOf(m_Working.Kind())) {
        case eCommandPanel::kCode:
            column->addWidget(new cCodePanel(this));
            break;
        case eCommandPanel::kVariableLists:
            column->addWidget(new cVariableLists(this));
            break;
        case eCommandPanel::kNone:
            break;
    }
    column->addStretch(1);
    column->addWidget(OkCancelButtons(this));
    Refresh(nullptr);
}

QWidget* cCommandDialog::FieldsPanel() {
    auto* panel = new QWidget(this);
    auto* columns = new QHBoxLayout(panel);
    columns->setContentsMargins(0, 0, 0, 0);
    const std::vector<cmd::cFieldRow>& rows = cmd::CommandLayout(m_Working.Kind());
    // Lines start at the rows with a label; the columns share them evenly.
    const int lineCount = static_cast<int>(std::count_if(
        rows.begin(), rows.end(), [&](const cmd::cFieldRow& row) { return !row.label.empty() || &row == &rows[0]; }));
    const int columnCount = std::max(1, (lineCount + kLinesPerColumn - 1) / kLinesPerColumn);
    const int linesPerColumn = (lineCount + columnCount - 1) / columnCount;
    QGridLayout* grid = nullptr;
    QHBoxLayout* line = nullptr;
    int lines = 0;
    for (const cmd::cFieldRow& row : rows) {
        auto* field = new cCommandField(row, m_Working, m_Context, panel);
        m_Fields.push_back(field);
        connect(field, &cCommandField::changed, this, [this, field] { Refresh(field); });
        // A row without a label sits beside the one before it.
        if (line && row.label.empty() && line->count() < kControlsPerLine) {
            line->addWidget(field->Widget());
            continue;
        }
        if (!grid || lines == linesPerColumn) {
            grid = new QGridLayout;
            grid->setColumnStretch(1, 1);
            auto* holder = new QVBoxLayout;
            holder->addLayout(grid);
            holder->addStretch(1);
            columns->addLayout(holder);
            lines = 0;
        }
        line = new QHBoxLayout;
        line->addWidget(field->Widget());
        if (field->Label()) {
            grid->addWidget(field->Label(), lines, 0);
            grid->addLayout(line, lines, 1);
        } else {
            grid->addLayout(line, lines, 0, 1, 2);
        }
        ++lines;
    }
    return panel;
}

QWidget* cCommandDialog::NotesPanel() {
    auto* panel = new QWidget(this);
    auto* notes = new QVBoxLayout(panel);
    notes->setContentsMargins(0, 0, 0, 0);
    m_Ratio = new QLabel(panel);
    m_RatioNote = NoteLabel(cmd::DistanceOverSpeedNote(), panel);
    notes->addWidget(m_Ratio);
    notes->addWidget(m_RatioNote);
    for (const std::string& note : cmd::CommandNotes(m_Working)) notes->addWidget(NoteLabel(note, panel));
    return panel;
}

cCommandField* cCommandDialog::Field(cmd::cFieldId field) const {
    for (cCommandField* f : m_Fields) {
        if (f->Row().field == field) return f;
    }
    return nullptr;
}

void cCommandDialog::Refresh(const cCommandField* except) {
    // A change may move other values, lists and ranges; the edited control keeps what the user is typing.
    for (cCommandField* field : m_Fields) {
        if (field != except) field->Load();
        field->UpdateEnabled();
    }
    const bool bRatio = cmd::DistanceOverSpeedApplies(m_Working);
    m_Ratio->setVisible(bRatio);
    m_RatioNote->setVisible(bRatio);
    if (bRatio) m_Ratio->setText(FromSjis(cmd::DistanceOverSpeedRatioText(m_Working)));
}

void cCommandDialog::accept() {
    if (const std::optional<std::string> refusal = cmd::ConfirmCommand(m_Working)) {
        ShowMessage(AsWindowRef(this), *refusal, CommandKindName(m_Working.Kind()), platform::eButtons::kOk);
        return;
    }
    QDialog::accept();
}

bool EditCommand(QWidget* parent, cEdCommand& command, const cCommandListContext& context, bool bNew) {
    cCommandDialog dialog(parent, command, context, bNew);
    if (dialog.exec() != QDialog::Accepted) return false;
    command = dialog.Working();
    return true;
}

}  // namespace ui
