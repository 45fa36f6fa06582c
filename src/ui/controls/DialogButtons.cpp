/*
 * Makes a dialog's button pair, owned by the dialog, and replaces Qt's standard captions with the
 * core's texts.
 */
#include "ui/controls/DialogButtons.h"

#include <QDialog>
#include <QPushButton>

#include "controls/DialogButtons.h"
#include "ui/platform/SjisText.h"

namespace ui {

QDialogButtonBox* OkCancelButtons(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(FromSjis(ctl::DialogButtonText(ctl::eDialogButton::kOk)));
    buttons->button(QDialogButtonBox::Cancel)->setText(FromSjis(ctl::DialogButtonText(ctl::eDialogButton::kCancel)));
    // QDialog::accept is virtual, so an override such as cCountDialog's runs on OK, before the
    // dialog closes.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace ui
