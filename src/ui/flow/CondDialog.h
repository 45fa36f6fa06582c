#pragma once
// The dialog of one condition kind, titled with the kind's name: a rows page
// over the condition (the core's rows of its kind), each change handed to the
// core's value rules and every list, range and enabling shown again after it.
#include <QDialog>

#include "flow/CondEdit.h"
#include "flow/FlowEdit.h"

namespace ui {

class cRowsPageBase;

class cCondDialog : public QDialog {
    Q_OBJECT
public:
    // Edits `cond` in place (the caller passes a copy); the core's value
    // rules apply from the start.
    cCondDialog(cEdCond& cond, eCondOwner owner, QWidget* parent = nullptr);

    // The control of a field (a combo box, value box, check box or variable
    // selector); null when the kind's dialog has none.
    QWidget* FieldControl(cond::eCondField field) const;

private:
    cRowsPageBase* m_Page;
};

// The dialog on a copy of `cond`; OK writes the copy back. True on OK.
bool EditCond(QWidget* parent, cEdCond& cond, eCondOwner owner);

}  // namespace ui
