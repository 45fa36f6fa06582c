/*
 * Asks for one number through a rows page bound to m_Count. Count() gives the starting number
 * until accept() applies the page.
 */
#include "ui/controls/CountDialog.h"

#include <QVBoxLayout>

#include "ui/controls/DialogButtons.h"
#include "ui/controls/RowsPage.h"
#include "ui/controls/ValueBox.h"

namespace ui {

// m_Count is declared before m_Page, so it already holds the number when the page is built on it.
cCountDialog::cCountDialog(QWidget* parent, const QString& caption, const ctl::cValueRange& valueRange, int count)
    : QDialog(parent),
      m_Count{static_cast<double>(count)},
      m_Page(new cRowsPage<ctl::cOneValue>({ctl::OneValueRow(valueRange)}, m_Count, this)) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Page);
    layout->addWidget(OkCancelButtons(this));
    // The whole number is selected, so that typing replaces it.
    Box()->setFocus();
    Box()->selectAll();
}

void cCountDialog::accept() {
    // Applied before the dialog closes, so that the caller finds the new number in Count().
    m_Page->Apply();
    QDialog::accept();
}

cValueBox* cCountDialog::Box() const { return qobject_cast<cValueBox*>(m_Page->RowControl(ctl::kAnswerRow)); }

}  // namespace ui
