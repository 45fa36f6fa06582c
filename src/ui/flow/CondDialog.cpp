/*
 * Edits one condition through a rows page that is chosen by its kind and writes straight into the
 * condition it was given.
 */
#include "ui/flow/CondDialog.h"

#include <QVBoxLayout>

#include "flow/CondDialogRows.h"
#include "ui/controls/DialogButtons.h"
#include "ui/controls/RowsPage.h"
#include "ui/platform/SjisText.h"

namespace ui {

namespace {

// Returns its argument so that the value rules can run inside the constructor's initializer list,
// where the page is made.
cEdCond& Settled(cEdCond& cond) {
    cond::ApplyValueRules(cond);
    return cond;
}

}  // namespace

cCondDialog::cCondDialog(cEdCond& cond, eCondOwner owner, QWidget* parent)
    : QDialog(parent),
      m_Page(new cRowsPage<cEdCond>(cond::CondDialogRows(cond.m_Kind, WordingOf(owner)), Settled(cond), this)) {
    setObjectName(QStringLiteral("CondDialog"));
    setWindowTitle(FromSjis(CondKindTexts()[cond.m_Kind]));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Page);
    layout->addWidget(OkCancelButtons(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// HasRow is asked first because a kind need not have a row for each field.
QWidget* cCondDialog::FieldControl(cond::eCondField field) const {
    const std::string id = cond::RowIdOf(field);
    return m_Page->HasRow(id) ? m_Page->RowControl(id) : nullptr;
}

// Cancelling drops the copy, so `cond` changes only on OK.
bool EditCond(QWidget* parent, cEdCond& cond, eCondOwner owner) {
    cEdCond copy = cond;
    cCondDialog dialog(copy, owner, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    cond = copy;
    return true;
}

}  // namespace ui
