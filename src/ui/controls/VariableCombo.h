#pragma once
// A variable selector with its "_" button: the common, stage or character
// variables, listed "001 name"; "_" renames the chosen common or stage
// variable ("変数名の入力") and lists the names again.
#include <QWidget>

#include "refs/VarLists.h"

class QComboBox;
class QToolButton;

namespace ui {

class cVariableCombo : public QWidget {
    Q_OBJECT
public:
    explicit cVariableCombo(QWidget* parent = nullptr);

    // Lists the variables of `list` again, keeping the chosen number.
    void SetList(eVarList list);
    // Chooses variable `number` (from 1); none outside the list.
    void SetVariable(int number);
    // The chosen variable (from 1); 0 for none.
    int Variable() const;

    QComboBox* Combo() const { return m_Combo; }
    QToolButton* RenameButton() const { return m_Rename; }

signals:
    // The user chose variable `number` (from 1).
    void variableChosen(int number);

private:
    void Rename();

    QComboBox* m_Combo;
    QToolButton* m_Rename;
    eVarList m_List = eVarList::kCommon;
};

}  // namespace ui
