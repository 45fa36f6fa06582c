/*
 * Pairs a combo box of variables with a button that renames the chosen one. Rows count from 0 and
 * variable numbers from 1, and the conversion happens here. Renaming asks for a text, stores it
 * through RenameVariable and refills the list, which keeps the choice.
 */
#include "ui/controls/VariableCombo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>

#include "app/VarNameEdit.h"
#include "platform/Shell.h"
#include "settings/VarNames.h"
#include "ui/controls/TextInputDialog.h"
#include "ui/platform/SjisText.h"

namespace ui {

cVariableCombo::cVariableCombo(QWidget* parent)
    : QWidget(parent), m_Combo(new QComboBox(this)), m_Rename(new QToolButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_Combo, 1);
    layout->addWidget(m_Rename);
    m_Rename->setText(QStringLiteral("_"));
    m_Rename->setToolTip(QStringLiteral("変数名の入力"));
    setFocusProxy(m_Combo);
    // activated comes for the user's choice only, so refilling the list or calling SetVariable
    // emits nothing.
    connect(m_Combo, &QComboBox::activated, this, [this](int row) { emit variableChosen(row + 1); });
    connect(m_Rename, &QToolButton::clicked, this, &cVariableCombo::Rename);
    SetList(m_List);
}

void cVariableCombo::SetList(eVarList list) {
    // Read before clear(), which resets the current row and with it the number to restore.
    const int chosen = Variable();
    m_List = list;
    m_Combo->clear();
    for (const std::string& row : VariableRows(list)) m_Combo->addItem(FromSjis(row));
    // Character variables have fixed labels.
    m_Rename->setEnabled(list != eVarList::kChara);
    SetVariable(chosen);
}

// Number 3 selects row 2; 0 or less selects row -1, which Variable() reads back as 0.
void cVariableCombo::SetVariable(int number) { m_Combo->setCurrentIndex(number >= 1 ? number - 1 : -1); }

int cVariableCombo::Variable() const { return m_Combo->currentIndex() + 1; }

void cVariableCombo::Rename() {
    const int number = Variable();
    if (!VariableNameable(m_List, number)) {
        platform::Shell().Beep();
        return;
    }
    const std::optional<std::string> name = AskText(this, QStringLiteral("変数名の入力"), VariableName(m_List, number),
                                                    ctl::cTextLimits::SingleLine(kVarNameBytes, false));
    if (!name) return;
    RenameVariable(m_List, number, *name);
    SetList(m_List);
}

}  // namespace ui
