/*
 * Asks for one line of text in a modal dialog built around a single-row page. The page edits a
 * local copy of the stored text, and that copy is returned only when the dialog is accepted.
 */
#include "ui/controls/TextInputDialog.h"

#include <QDialog>
#include <QVBoxLayout>

#include "ui/controls/DialogButtons.h"
#include "ui/controls/RowsPage.h"
#include "ui/controls/TextBox.h"

namespace ui {

std::optional<std::string> AskText(QWidget* parent, const QString& caption, const std::string& stored,
                                   const ctl::cTextLimits& limits) {
    QDialog dialog(parent);
    dialog.setWindowTitle(caption);
    ctl::cOneText answer{stored};
    auto* page = new cRowsPage<ctl::cOneText>({ctl::OneTextRow(limits).Sized(20)}, answer, &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(page);
    layout->addWidget(OkCancelButtons(&dialog));
    // The whole text is selected, so that typing replaces it.
    auto* line = qobject_cast<cTextLine*>(page->RowControl(ctl::kAnswerRow));
    line->setFocus();
    line->selectAll();
    // Cancelling drops the local copy; the caller's text is const and stays as it was.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return answer.text;
}

}  // namespace ui
