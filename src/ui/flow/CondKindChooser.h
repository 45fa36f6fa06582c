#pragma once
// The condition chooser "条件": one button per condition kind; pressing one
// chooses the kind. "距離条件" is offered only where distance conditions
// are allowed.
#include <QDialog>
#include <vector>

#include "flow/FlowEdit.h"

class QPushButton;

namespace ui {

class cCondKindChooser : public QDialog {
    Q_OBJECT
public:
    explicit cCondKindChooser(eCondOwner owner, QWidget* parent = nullptr);

    // The chosen kind; 0 before a button was pressed.
    int Kind() const { return m_Kind; }
    QPushButton* KindButton(int kind) const;

private:
    std::vector<QPushButton*> m_Buttons;  // kinds 1..
    int m_Kind = 0;
};

// The chooser, modal; the chosen kind, or 0 when it was cancelled.
int ChooseCondKind(QWidget* parent, eCondOwner owner);

}  // namespace ui
