#include "ui/controls/RangeMoveDialog.h"

#include <QComboBox>
#include <QFormLayout>

#include "ui/controls/DialogButtons.h"
#include "ui/controls/ValueBox.h"
#include "ui/platform/SjisText.h"

namespace ui {
namespace {

QString Text(ctl::eRangeText which) { return FromSjis(ctl::RangeMoveText(which)); }

}  // namespace

cRangeMoveDialog::cRangeMoveDialog(QWidget* parent, std::size_t size)
    : QDialog(parent),
      m_From(new cValueBox(this)),
      m_To(new cValueBox(this)),
      m_Dest(new cValueBox(this)),
      m_Op(new QComboBox(this)) {
    setWindowTitle(Text(ctl::eRangeText::kCaption));
    m_From->SetRange(ctl::RangeEndBounds(size));
    m_To->SetRange(ctl::RangeEndBounds(size));
    m_Dest->SetRange(ctl::RangeDestBounds(size));
    for (cValueBox* box : {m_From, m_To, m_Dest}) box->ShowValue(1);
    for (const std::string& word : ctl::RangeOpWords().Rows()) m_Op->addItem(FromSjis(word));
    connect(m_Op, &QComboBox::currentIndexChanged, this,
            [this](int op) { m_Dest->setEnabled(ctl::RangeDestEnabled(static_cast<ctl::eRangeOp>(op))); });

    auto* form = new QFormLayout(this);
    form->addRow(Text(ctl::eRangeText::kOp), m_Op);
    form->addRow(Text(ctl::eRangeText::kFrom), m_From);
    form->addRow(Text(ctl::eRangeText::kTo), m_To);
    form->addRow(Text(ctl::eRangeText::kDest), m_Dest);
    form->addRow(OkCancelButtons(this));
}

ctl::cRangeMove cRangeMoveDialog::Move() const {
    return {static_cast<ctl::eRangeOp>(std::max(m_Op->currentIndex(), 0)), static_cast<int>(m_From->Value()),
            static_cast<int>(m_To->Value()), static_cast<int>(m_Dest->Value())};
}

}  // namespace ui
