#include "ui/flow/KeyCondDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "flow/KeyCondEdit.h"
#include "flow/KeyTables.h"
#include "text/Sjis.h"
#include "ui/controls/DialogButtons.h"
#include "ui/controls/ValueBox.h"
#include "ui/platform/SjisText.h"

namespace ui {
namespace {

QStringList Words(const text::cTextTable& table) {
    QStringList words;
    for (const std::string& row : table.Rows()) words << FromSjis(row);
    return words;
}

// The direction keys in the first column, the action keys in the second.
constexpr int kFirstActionKey = 10;

}  // namespace

cKeyCondDialog::cKeyCondDialog(cEdKeyCond& keyCond, QWidget* parent) : QDialog(parent), m_KeyCond(keyCond) {
    setObjectName(QStringLiteral("KeyCondDialog"));
    setWindowTitle(Text("キー条件"));
    keycond::ApplyValueRules(m_KeyCond);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeKeys());
    layout->addWidget(new QLabel(Text("※「離」は「1～∞」で固定される"), this));
    layout->addWidget(MakeTimes());
    layout->addWidget(OkCancelButtons(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Show();
}

QWidget* cKeyCondDialog::MakeKeys() {
    auto* keys = new QWidget(this);
    auto* grid = new QGridLayout(keys);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnMinimumWidth(2, 24);
    for (int key = 0; key < kKeyCount; ++key) {
        auto* combo = new QComboBox(keys);
        combo->addItems(Words(KeyStateWords()));
        connect(combo, &QComboBox::activated, this, [this, key](int state) {
            m_KeyCond.m_Keys[static_cast<std::size_t>(key)] = static_cast<uint8_t>(state);
        });
        auto* label = new QLabel(FromSjis(KeyLabels()[key]), keys);
        label->setBuddy(combo);
        const bool bAction = key >= kFirstActionKey;
        const int row = bAction ? key - kFirstActionKey : key;
        grid->addWidget(label, row, bAction ? 3 : 0);
        grid->addWidget(combo, row, bAction ? 4 : 1);
        m_Keys.push_back(combo);
    }
    return keys;
}

QWidget* cKeyCondDialog::MakeTimes() {
    auto* times = new QWidget(this);
    m_PressMin = new cValueBox(times);
    m_PressMax = new cValueBox(times);
    m_AnyLength = new QCheckBox(Text("1～∞"), times);
    m_Mode = new QComboBox(times);
    m_Mode->addItems(Words(KeyModeTexts()));
    m_Replace = new QCheckBox(Text("「→」を「前」、「←」を「後ろ」に置き換える"), times);
    for (cValueBox* box : {m_PressMin, m_PressMax}) box->setMinimumWidth(72);
    m_PressMin->SetRange(ctl::RangeFor<int16_t>(keycond::PressMinRange().min, keycond::PressMinRange().max));
    connect(m_PressMin, &cValueBox::edited, this, [this] {
        keycond::ChangePressMin(m_KeyCond, static_cast<int>(m_PressMin->Value()));
        Show(m_PressMin);
    });
    connect(m_PressMax, &cValueBox::edited, this, [this] {
        keycond::ChangePressMax(m_KeyCond, static_cast<int>(m_PressMax->Value()));
        Show(m_PressMax);
    });
    connect(m_AnyLength, &QCheckBox::clicked, this, [this](bool bOn) {
        keycond::ChangeAnyLength(m_KeyCond, bOn);
        Show();
    });
    connect(m_Mode, &QComboBox::activated, this,
            [this](int mode) { m_KeyCond.m_KeyMode = static_cast<uint8_t>(mode); });
    connect(m_Replace, &QCheckBox::clicked, this, [this](bool bOn) { m_KeyCond.m_ReplaceForwardBack = bOn ? 1 : 0; });

    auto* line = new QHBoxLayout;
    line->addWidget(m_PressMin);
    line->addWidget(new QLabel(Text("～"), times));
    line->addWidget(m_PressMax);
    line->addWidget(new QLabel(Text("(1/60秒)"), times));
    line->addWidget(m_AnyLength);
    line->addStretch();
    auto* form = new QFormLayout(times);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(Text("押す時間"), line);
    form->addRow(Text("判定タイプ"), m_Mode);
    form->addRow(m_Replace);
    return times;
}

void cKeyCondDialog::Show(const cValueBox* typing) {
    for (int key = 0; key < kKeyCount; ++key) {
        m_Keys[static_cast<std::size_t>(key)]->setCurrentIndex(m_KeyCond.m_Keys[static_cast<std::size_t>(key)]);
    }
    const cond::cValueRange maxRange = keycond::PressMaxRange(m_KeyCond);
    if (m_PressMax->Range().min != maxRange.min) {
        m_PressMax->SetRange(ctl::RangeFor<int16_t>(maxRange.min, maxRange.max));
    }
    if (typing != m_PressMin) m_PressMin->ShowValue(m_KeyCond.m_PressMin);
    if (typing != m_PressMax) m_PressMax->ShowValue(m_KeyCond.m_PressMax);
    const bool bTimes = keycond::PressTimesEnabled(m_KeyCond);
    m_PressMin->setEnabled(bTimes);
    m_PressMax->setEnabled(bTimes);
    m_AnyLength->setChecked(m_KeyCond.m_AnyLength != 0);
    m_Mode->setCurrentIndex(m_KeyCond.m_KeyMode);
    m_Replace->setChecked(m_KeyCond.m_ReplaceForwardBack != 0);
}

bool EditKeyCond(QWidget* parent, cEdKeyCond& keyCond) {
    cEdKeyCond copy = keyCond;
    cKeyCondDialog dialog(copy, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    keyCond = copy;
    return true;
}

}  // namespace ui
