#pragma once
// The dialog of one condition kind, titled with the kind's name: one control
// per row of the kind's layout in the core, each change handed to the core's
// value rules and every list, range and enabling shown again after it.
#include <QDialog>
#include <optional>
#include <vector>

#include "flow/CondEdit.h"
#include "flow/FlowEdit.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace ui {

class cValueBox;
class cVariableCombo;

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
    struct cControl {
        const cond::cCondRow* row;
        QLabel* label = nullptr;
        QComboBox* combo = nullptr;
        cValueBox* value = nullptr;
        QCheckBox* check = nullptr;
        cVariableCombo* variable = nullptr;
        std::optional<cmd::eVarList> variableList = std::nullopt;  // the list the selector shows
    };
    QWidget* MakeControl(cControl& control);
    void Change(const cControl& control, int32_t value);
    // The condition into the controls, leaving the one being typed into alone.
    void Show(const cControl* typing = nullptr);
    void ShowChoices(const cControl& control);

    cEdCond& m_Cond;
    eTargetWording m_Wording;
    std::vector<cControl> m_Controls;
    bool m_bShowing = false;
};

// The dialog on a copy of `cond`; OK writes the copy back. True on OK.
bool EditCond(QWidget* parent, cEdCond& cond, eCondOwner owner);

}  // namespace ui
