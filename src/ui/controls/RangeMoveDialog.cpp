/*
 * Puts a rows page over m_Move above the OK and Cancel buttons. The page writes each edit straight
 * into m_Move, so Move() holds the edits even after a cancel and callers test the result of exec()
 * first.
 */
#include "ui/controls/RangeMoveDialog.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "ui/controls/DialogButtons.h"
#include "ui/controls/RowsPage.h"
#include "ui/controls/ValueBox.h"
#include "ui/platform/SjisText.h"

namespace ui {

// The page loads from m_Move while being built, so m_Move has to stay declared before m_Page.
cRangeMoveDialog::cRangeMoveDialog(QWidget* parent, std::size_t size)
    : QDialog(parent), m_Page(new cRowsPage<ctl::cRangeMove>(ctl::RangeMoveRows(size), m_Move, this)) {
    setWindowTitle(FromSjis(ctl::RangeMoveText(ctl::eRangeText::kCaption)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Page);
    layout->addWidget(OkCancelButtons(this));
}

cValueBox* cRangeMoveDialog::From() const { return qobject_cast<cValueBox*>(m_Page->RowControl("from")); }
cValueBox* cRangeMoveDialog::To() const { return qobject_cast<cValueBox*>(m_Page->RowControl("to")); }
cValueBox* cRangeMoveDialog::Dest() const { return qobject_cast<cValueBox*>(m_Page->RowControl("dest")); }
QComboBox* cRangeMoveDialog::Op() const { return qobject_cast<QComboBox*>(m_Page->RowControl("op")); }

}  // namespace ui
