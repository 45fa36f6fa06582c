#pragma once
// The parameter dialog of every command kind, built from the kind's layout
// rows: the rows' controls on a working copy, the kind's notes, the
// distance-over-speed lines, and for "コードの実行" the language summary.
// OK runs the core's confirmation: a refusal shows its message and keeps the
// dialog open; an acceptance writes the working copy back.
#include <QDialog>
#include <vector>

#include "flow/CommandParamsFields.h"
#include "flow/CommandRecord.h"
#include "flow/FlowEdit.h"

class QLabel;

namespace ui {

class cCommandField;

class cCommandDialog : public QDialog {
    Q_OBJECT
public:
    // `command` as the chooser made it (bNew) or a copy of a list's row.
    cCommandDialog(QWidget* parent, const cEdCommand& command, const cCommandListContext& context, bool bNew);

    const cEdCommand& Working() const { return m_Working; }
    // The row of a field, for tests; null when the kind does not show it.
    cCommandField* Field(cmd::cFieldId field) const;

    void accept() override;

private:
    QWidget* FieldsPanel();
    QWidget* NotesPanel();
    void Refresh(const cCommandField* except);

    cEdCommand m_Working;
    cCommandListContext m_Context;
    std::vector<cCommandField*> m_Fields;
    QLabel* m_Ratio = nullptr;
    QLabel* m_RatioNote = nullptr;
};

// Opens the dialog on `command`; true when OK wrote the working copy back.
bool EditCommand(QWidget* parent, cEdCommand& command, const cCommandListContext& context, bool bNew);

}  // namespace ui
