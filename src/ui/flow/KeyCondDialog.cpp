/*
 * Shows one key condition as a rows page in two columns above OK and キャンセル. The page writes each
 * edit straight into the record it was given, so EditKeyCond hands the dialog a copy and assigns
 * it back only on acceptance. The accessors look controls up by the core's row names and cast them
 * to the kind expected there, giving null if the kind differs.
 */
#include "ui/flow/KeyCondDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>

#include "flow/KeyCondDialogRows.h"
#include "flow/KeyCondEdit.h"
#include "ui/controls/DialogButtons.h"
#include "ui/controls/ValueBox.h"
#include "ui/controls/RowsPage.h"
#include "ui/platform/SjisText.h"

namespace ui {
namespace {

// Called in the constructor's initializer list, so the value rules have changed the record before
// the page first loads it. The rules therefore apply even if the user edits nothing.
cEdKeyCond& Settled(cEdKeyCond& keyCond) {
    keycond::ApplyValueRules(keyCond);
    return keyCond;
}

}  // namespace

cKeyCondDialog::cKeyCondDialog(cEdKeyCond& keyCond, QWidget* parent)
    : QDialog(parent), m_Page(new cRowsPage<cEdKeyCond>(keycond::KeyCondRows(), Settled(keyCond), this, 2)) {
    setObjectName(QStringLiteral("KeyCondDialog"));
    setWindowTitle(Text("キー条件"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Page);
    layout->addWidget(OkCancelButtons(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QComboBox* cKeyCondDialog::KeyState(int key) const {
    return qobject_cast<QComboBox*>(m_Page->RowControl(keycond::KeyRowId(key)));
}
cValueBox* cKeyCondDialog::PressMin() const {
    return qobject_cast<cValueBox*>(m_Page->RowControl(keycond::kPressMinRow));
}
cValueBox* cKeyCondDialog::PressMax() const {
    return qobject_cast<cValueBox*>(m_Page->RowControl(keycond::kPressMaxRow));
}
QCheckBox* cKeyCondDialog::AnyLength() const {
    return qobject_cast<QCheckBox*>(m_Page->RowControl(keycond::kAnyLengthRow));
}
QComboBox* cKeyCondDialog::Mode() const { return qobject_cast<QComboBox*>(m_Page->RowControl(keycond::kKeyModeRow)); }

bool EditKeyCond(QWidget* parent, cEdKeyCond& keyCond) {
    cEdKeyCond copy = keyCond;
    cKeyCondDialog dialog(copy, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Reached only on OK; any other way of closing leaves the caller's record as it was.
    keyCond = copy;
    return true;
}

}  // namespace ui
