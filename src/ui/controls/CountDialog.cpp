#include "ui/controls/CountDialog.h"

#include <QVBoxLayout>

#include "ui/controls/DialogButtons.h"
#include "ui/controls/ValueBox.h"

namespace ui {

cCountDialog::cCountDialog(QWidget* parent, const QString& caption, const ctl::cValueRange& valueRange, int count)
    : QDialog(parent), m_Box(new cValueBox(this)) {
    setWindowTitle(caption);
    m_Box->SetRange(valueRange);
    m_Box->ShowValue(count);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Box);
    layout->addWidget(OkCancelButtons(this));
    // The whole number is selected, so that typing replaces it.
    m_Box->setFocus();
    m_Box->selectAll();
}

int cCountDialog::Count() const { return static_cast<int>(m_Box->Value()); }

}  // namespace ui
