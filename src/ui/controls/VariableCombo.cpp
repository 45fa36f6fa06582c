// Placeholder until the variable selector is built.
#include "ui/controls/VariableCombo.h"

#include <QComboBox>
#include <QToolButton>

namespace ui {

cVariableCombo::cVariableCombo(QWidget* parent)
    : QWidget(parent), m_Combo(new QComboBox(this)), m_Rename(new QToolButton(this)) {}
void cVariableCombo::SetList(cmd::eVarList list) { m_List = list; }
void cVariableCombo::SetVariable(int) {}
int cVariableCombo::Variable() const { return 0; }
void cVariableCombo::Rename() {}

}  // namespace ui
