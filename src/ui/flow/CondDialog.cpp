#include "ui/flow/CondDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "flow/CondTables.h"
#include "ui/controls/DialogButtons.h"
#include "ui/controls/ValueBox.h"
#include "ui/controls/VariableCombo.h"
#include "ui/platform/SjisText.h"

namespace ui {
namespace {

using cond::eCondControl;

// The first stored value of a choice-like control's list.
int32_t FirstValue(const cEdCond& c, const cond::cCondRow& row) {
    if (row.control != eCondControl::kFlagValue) return 0;
    const cFlagRow* flag = cond::FlagOf(c);
    return flag ? flag->firstValue : 0;
}

template <class Rows, class Text>
QStringList Texts(const Rows& rows, Text text) {
    QStringList list;
    for (const auto& row : rows) list << FromSjis(text(row));
    return list;
}

// What a combo row lists for the current values.
QStringList ChoiceTexts(const cEdCond& c, const cond::cCondRow& row, eTargetWording wording) {
    auto plain = [](const std::string& s) { return s; };
    auto named = [](const auto& r) { return r.text; };
    switch (row.control) {
        case eCondControl::kChoice:
            return Texts(row.words->Rows(), plain);
        case eCondControl::kTarget:
            return Texts(TargetWords(wording).Rows(), plain).mid(0, TargetChoiceCount(c.m_Kind));
        case eCondControl::kStatus:
            return Texts(cond::StatusListOf(c, row.field), named);
        case eCondControl::kFlag:
            return Texts(cond::FlagListOf(c), named);
        case eCondControl::kFlagValue: {
            const cFlagRow* flag = cond::FlagOf(c);
            return flag ? Texts(flag->values.Rows(), plain) : QStringList{};
        }
        default:
            return {};
    }
}

}  // namespace

cCondDialog::cCondDialog(cEdCond& cond, eCondOwner owner, QWidget* parent)
    : QDialog(parent), m_Cond(cond), m_Wording(WordingOf(owner)) {
    setObjectName(QStringLiteral("CondDialog"));
    setWindowTitle(FromSjis(CondKindTexts()[m_Cond.m_Kind]));
    cond::ApplyValueRules(m_Cond);
    auto* form = new QFormLayout;
    const std::vector<cond::cCondRow>& rows = cond::CondLayout(m_Cond.m_Kind);
    m_Controls.reserve(rows.size());
    for (const cond::cCondRow& row : rows) {
        cControl& control = m_Controls.emplace_back(cControl{&row});
        QWidget* widget = MakeControl(control);
        if (control.check) {
            form->addRow(widget);
        } else {
            // Room for the longest word of any list the control may show.
            widget->setMinimumWidth(240);
            control.label = new QLabel(FromSjis(row.label), this);
            control.label->setBuddy(widget);
            form->addRow(control.label, widget);
        }
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancelButtons(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Show();
}

QWidget* cCondDialog::MakeControl(cControl& control) {
    const int index = static_cast<int>(&control - m_Controls.data());
    auto changed = [this, index](int32_t value) { Change(m_Controls[static_cast<std::size_t>(index)], value); };
    switch (control.row->control) {
        case eCondControl::kNumber:
            control.value = new cValueBox(this);
            connect(control.value, &cValueBox::edited, this,
                    [this, index, changed] { changed(static_cast<int32_t>(m_Controls[index].value->Value())); });
            return control.value;
        case eCondControl::kCheck:
            control.check = new QCheckBox(FromSjis(control.row->label), this);
            connect(control.check, &QCheckBox::clicked, this, [changed](bool bOn) { changed(bOn ? 1 : 0); });
            return control.check;
        case eCondControl::kVariable:
            control.variable = new cVariableCombo(this);
            connect(control.variable, &cVariableCombo::variableChosen, this, changed);
            return control.variable;
        default:
            control.combo = new QComboBox(this);
            connect(control.combo, &QComboBox::activated, this, [this, index, changed](int position) {
                changed(FirstValue(m_Cond, *m_Controls[static_cast<std::size_t>(index)].row) + position);
            });
            return control.combo;
    }
}

QWidget* cCondDialog::FieldControl(cond::eCondField field) const {
    for (const cControl& c : m_Controls) {
        if (c.row->field != field) continue;
        if (c.combo) return c.combo;
        if (c.value) return c.value;
        if (c.check) return c.check;
        return c.variable;
    }
    return nullptr;
}

void cCondDialog::Change(const cControl& control, int32_t value) {
    if (m_bShowing) return;
    cond::ChangeField(m_Cond, control.row->field, value);
    Show(&control);
}

void cCondDialog::ShowChoices(const cControl& control) {
    const QStringList texts = ChoiceTexts(m_Cond, *control.row, m_Wording);
    QStringList shown;
    for (int i = 0; i < control.combo->count(); ++i) shown << control.combo->itemText(i);
    if (shown != texts) {
        control.combo->clear();
        control.combo->addItems(texts);
    }
    const int32_t position = cond::GetField(m_Cond, control.row->field) - FirstValue(m_Cond, *control.row);
    control.combo->setCurrentIndex(position >= 0 && position < texts.size() ? position : -1);
}

void cCondDialog::Show(const cControl* typing) {
    m_bShowing = true;
    for (cControl& control : m_Controls) {
        const cond::eCondField field = control.row->field;
        const int32_t value = cond::GetField(m_Cond, field);
        if (control.combo) {
            const QSignalBlocker block(control.combo);
            ShowChoices(control);
        } else if (control.value) {
            const cond::cValueRange range = cond::RangeOf(m_Cond, field);
            const ctl::cValueRange valueRange = ctl::RangeFor<int32_t>(range.min, range.max);
            // New limits rewrite the box, so only a changed range is given.
            if (valueRange.min != control.value->Range().min || valueRange.max != control.value->Range().max) {
                control.value->SetRange(valueRange);
            }
            if (&control != typing) control.value->ShowValue(value);
        } else if (control.check) {
            control.check->setChecked(value != 0);
        } else if (control.variable) {
            // Listing the variables again only when the list changes keeps the selector quick.
            const cmd::eVarList list = cond::VariableListOf(m_Cond, field);
            if (control.variableList != list) control.variable->SetList(list);
            control.variableList = list;
            control.variable->SetVariable(value);
        }
        const bool bEnabled = cond::IsEnabled(m_Cond, field);
        if (control.label) control.label->setEnabled(bEnabled);
        FieldControl(field)->setEnabled(bEnabled);
    }
    m_bShowing = false;
}

bool EditCond(QWidget* parent, cEdCond& cond, eCondOwner owner) {
    cEdCond copy = cond;
    cCondDialog dialog(copy, owner, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    cond = copy;
    return true;
}

}  // namespace ui
