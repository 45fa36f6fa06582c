/*
 * Offers one button per condition kind and closes as soon as one is pressed. ChooseCondKind runs
 * it modally and turns a cancel into 0.
 */
#include "ui/flow/CondKindChooser.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/DialogButtons.h"
#include "flow/CondRecord.h"
#include "flow/CondTables.h"
#include "ui/platform/SjisText.h"

namespace ui {

cCondKindChooser::cCondKindChooser(eCondOwner owner, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CondKindChooser"));
    setWindowTitle(Text("条件"));
    auto* layout = new QVBoxLayout(this);
    for (int kind = kCondCommonVar; kind < kCondKindCount; ++kind) {
        auto* button = new QPushButton(FromSjis(CondKindTexts()[kind]), this);
        button->setAutoDefault(false);
        // A distance condition that is not allowed is disabled and not left out, so the positions
        // in m_Buttons still match the kinds.
        button->setEnabled(kind != kCondDistance || DistanceCondAllowed(owner));
        // `kind` is captured by value because the loop has ended by the time a button is pressed.
        connect(button, &QPushButton::clicked, this, [this, kind] {
            m_Kind = kind;
            accept();
        });
        layout->addWidget(button);
        m_Buttons.push_back(button);
    }
    auto* cancel = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    cancel->button(QDialogButtonBox::Cancel)->setText(FromSjis(ctl::DialogButtonText(ctl::eDialogButton::kCancel)));
    connect(cancel, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(cancel);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Buttons were added in order from kCondCommonVar, which is therefore at index 0; a kind outside
// the list gives null.
QPushButton* cCondKindChooser::KindButton(int kind) const {
    const int at = kind - kCondCommonVar;
    return at >= 0 && at < static_cast<int>(m_Buttons.size()) ? m_Buttons[static_cast<std::size_t>(at)] : nullptr;
}

int ChooseCondKind(QWidget* parent, eCondOwner owner) {
    cCondKindChooser chooser(owner, parent);
    return chooser.exec() == QDialog::Accepted ? chooser.Kind() : 0;
}

}  // namespace ui
