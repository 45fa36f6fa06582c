#pragma once
// OK and Cancel at the foot of a small dialog, with the editor's texts.
#include <QDialogButtonBox>

namespace ui {

// Buttons that accept and reject `dialog`.
QDialogButtonBox* OkCancelButtons(QDialog* dialog);

}  // namespace ui
