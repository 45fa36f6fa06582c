#include "ui/controls/TextInputDialog.h"

#include <QDialog>
#include <QVBoxLayout>

#include "ui/controls/DialogButtons.h"
#include "ui/controls/TextBox.h"

namespace ui {

std::optional<std::string> AskText(QWidget* parent, const QString& caption, const std::string& stored,
                                   const ctl::cTextLimits& limits) {
    QDialog dialog(parent);
    dialog.setWindowTitle(caption);
    auto* line = new cTextLine(&dialog);
    line->SetLimits(limits);
    line->Open(stored);
    line->setMinimumWidth(240);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(line);
    layout->addWidget(OkCancelButtons(&dialog));
    // The whole text is selected, so that typing replaces it.
    line->setFocus();
    line->selectAll();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return line->Stored();
}

}  // namespace ui
